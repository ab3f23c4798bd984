/*
 * Translates seat numbers 0 to 3 into wagons and places, and reads whether a seat is taken from
 * the controller's ds_cleliki, which holds one record per seat. Without a controller there is no
 * wagon and no seat counts as free. The voice helpers turn a skin name into a kind and the kind
 * into a sound.
 */
#include "trains/assembly_ride/ride_seats.h"

#include <algorithm>
#include <array>

#include "engine/runtime/world.h"
#include "trains/assembly_ride/obj_train_car.h"
#include "trains/assembly_ride/ride_controller.h"
#include "trains/assembly_ride/ride_world.h"

obj_vagon* pasagir_pos_get_vagon(int seat) {
    obj_vagons_controller* c = ride_ctrl();
    if (!c || seat < 0 || seat > 3) return nullptr;
    // Seat 3 gives car 2, so the train list needs at least three entries for it.
    const size_t car = seat < 2 ? 1 : 2;
    if (c->vagons.size() <= car) return nullptr;
    return instance_get_as<obj_vagon>(c->vagons[car]);
}

std::string seat_slot(int seat) { return seat % 2 == 0 ? "chel_0" : "chel_1"; }

bool seat_is_free(int seat) {
    obj_vagons_controller* c = ride_ctrl();
    return c && seat >= 0 && seat < 4 && c->ds_cleliki[static_cast<size_t>(seat)] == seat_free_record;
}

// The order of nm_in_list decides which seat is offered first.
int wagon_free_seat(const obj_vagon& w) {
    for (int s : w.nm_in_list)
        if (seat_is_free(s)) return s;
    return -1;
}

// A skin that is not listed, even an unknown one, gives false.
bool scr_get_chel_pol(const std::string& skin) {
    static const std::array<const char*, 10> names{"sk0_2", "sk1_3", "sk1_4", "sk1_5", "sk2_2",
                                                   "sk2_4", "sk2_5", "sk3_1", "sk3_2", "sk3_5"};
    return std::find(names.begin(), names.end(), skin) != names.end();
}

std::string chel_murmur(bool kind) {
    return kind ? "games/mg_passagers/sound/passenger_voice_3" : "games/mg_passagers/sound/passenger_voice_1";
}
std::string chel_whistle(bool kind) {
    return kind ? "games/mg_passagers/sound/passenger_voice_4" : "games/mg_passagers/sound/passenger_voice_2";
}
