/*
 * Turns the ad service's "cmp" events into game state: an age gate request raises a global flag,
 * and a consent answer goes to analytics once, with an ini entry remembering that it was sent.
 */
#include "services/obj_age_input_controller.h"

#include "core/global.h"
#include "engine/io/ini_file.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "services/analytics.h"
#include "services/async_fields.h"

void obj_age_input_controller::on_create() {
    persistent = true;
    NameRoomMenu = room_id("rm_menu");
    global.show_age_window = 0;
}

void obj_age_input_controller::on_async(const nlohmann::json& map) {
    if (async_text(map, "id") != "ads" || async_text(map, "type") != "cmp") return;
    std::string action = async_text(map, "action");
    if (action == "age_gate") {
        // Only 0 becomes 1, so a repeated request leaves a later value alone.
        if (global.show_age_window == 0) global.show_age_window = 1;
    } else if (action == "consent_get") {
        // Reported once per installation.
        ini_open("consent_info");
        if (ini_read_real("consent", "init", 0) == 0) {
            nlohmann::json state = platform().ads().consent_state();
            // Null, arrays and objects are sent as their JSON text.
            if (!state.is_string() && !state.is_number() && !state.is_boolean()) state = state.dump();
            metrica_send("ads_counter", "consent", state);
            ini_write_real("consent", "init", 1);
        }
        ini_close();
    }
}
