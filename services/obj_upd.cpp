/*
 * Loads the update record into a global map and writes it back at once, then checks that map
 * shortly after each start of the menu room to decide whether to offer the flexible update.
 */
#include "services/obj_upd.h"

#include "core/global.h"
#include "core/saved_maps.h"
#include "engine/io/date_time.h"
#include "engine/io/debug.h"
#include "engine/platform/platform.h"
#include "engine/platform/update_prompt.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/async_fields.h"
#include "services/obj_app_services.h"
#include "services/update_map.h"

void obj_upd::on_create() {
    persistent = true;
    global.updMap = load_upd_map();
    if (!global.updMap.save("upd.map")) show_debug_message("update: upd.map not saved");
}

void obj_upd::on_room_start() {
    if (room == room_id("rm_menu")) alarm[0] = 10;
}

void obj_upd::on_alarm(int n) {
    if (n != 0) return;
    const SavedMap& m = global.updMap;
    double last = m.get_datetime("last_showFlex", upd_default_show_flex());
    // Dates count in days, so the last prompt must be over 48 hours old. A stored count of 0 or 1
    // passes; 2 stops the prompt.
    if (date_current_datetime() - last > 2 && m.get_number("flexible_start", 0) < 2)
        platform().update().show_flexible();
}

void obj_upd::on_async(const nlohmann::json& map) {
    // The app services record every answer; this object does so only when they are missing,
    // so one closed prompt counts once.
    if (async_text(map, "id") != "Update" || instance_exists<obj_app_services>()) return;
    upd_record_answer(async_text(map, "event"));
}
