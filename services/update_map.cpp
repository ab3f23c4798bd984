/*
 * Keeps the state of the update prompt in global.updMap, as default values plus the change that
 * each known answer makes. Closing the flexible prompt and "Last_ver" write the map to disk at
 * once.
 */
#include "services/update_map.h"

#include "core/global.h"
#include "engine/io/date_time.h"
#include "engine/io/debug.h"

double upd_default_show_flex() { return date_create_datetime(2001, 6, 12, 10, 49, 15); }

void upd_map_defaults(SavedMap& m) {
    m.set_number("flexible_start", 0);
    m.set_number("immediate_start", 0);
    m.set_datetime("last_showFlex", upd_default_show_flex());
}

bool upd_record_answer(const std::string& event) {
    SavedMap& m = global.updMap;
    if (event == "Immediate_close") {
        m.set_number("immediate_start", 1); // kept in memory; written with the next save
        return true;
    }
    if (event == "Flexible_close") {
        m.set_datetime("last_showFlex", date_current_datetime());
        // A missing counter reads as 0, so the first close stores 1.
        m.set_number("flexible_start", m.get_number("flexible_start", 0) + 1);
    } else if (event == "Last_ver") {
        m.set_number("flexible_start", 0);
        m.set_number("immediate_start", 0);
        m.set_datetime("last_showFlex", upd_default_show_flex());
    } else {
        return false;
    }
    // A failed save still returns true: the result says the answer was known, not that it reached
    // the disk.
    if (!m.save("upd.map")) show_debug_message("update: upd.map not saved");
    return true;
}
