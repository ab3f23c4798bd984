#include "trains/assembly_ride/assembly_record.h"

user_data& assembly_record() { return user_data_get(); }

double assembly_guide_flag() {
    const auto& t = assembly_record().pass_tutor;
    return t.empty() ? 1 : t[0];
}

void assembly_guide_done() {
    auto& t = assembly_record().pass_tutor;
    // The ride's flag keeps its default when the list is short.
    if (t.size() < 2) t.resize(2, 1);
    t[0] = 0;
}
