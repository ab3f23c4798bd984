/*
 * Counts frames for the whole run and for the current room, and turns them into analytics events.
 * Two ten-second alarms send heartbeats, one for the session and one naming the room. Room start
 * resets the room's clock, and room end reports the stay before the next start clears it.
 */
#include "services/obj_metrica_ctrl.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "engine/io/debug.h"
#include "engine/io/saved_map.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "services/analytics.h"

namespace {
int ten_secs() { return 10 * room_speed; }
std::string run_text() { return std::to_string(global.run_count); }
std::string room_name() { return room_get_name(room); }

// Rooms already reported in this run, written whole after each addition.
void save_discovered() {
    SavedMap m;
    for (const auto& [name, value] : global.discovered)
        m.set_number(name, value);
    if (!m.save("discovered.json")) show_debug_message("metrica: discovered.json not saved");
}
} // namespace

// Whole minutes plus one: 90 seconds of frames give 1 + 1 = 2.
int obj_metrica_ctrl::session_minute() const { return static_cast<int>(time_cntr / (60L * room_speed)) + 1; }

int obj_metrica_ctrl::room_time() const {
    // A stay of 25 seconds gives 2.5, rounded up to 3; no frames give 0.
    return static_cast<int>(std::ceil(static_cast<double>(room_time_cntr) / room_speed / 10.0));
}

void obj_metrica_ctrl::on_create() {
    persistent = true;
    room_time_cntr = 0;
    room_cntr = 1;
    time_cntr = 0;
    alarm[0] = ten_secs();
    alarm[1] = ten_secs();
    metrica_send("session_numb", run_text());
    metrica_send("new_session");
}

void obj_metrica_ctrl::on_step() {
    ++time_cntr;
    ++room_time_cntr;
}

void obj_metrica_ctrl::on_alarm(int n) {
    if (n == 0) {
        metrica_send("session");
        alarm[0] = ten_secs();
    } else if (n == 1) {
        metrica_send("10_counter", room_name());
        alarm[1] = ten_secs();
    }
}

void obj_metrica_ctrl::on_room_start() {
    // The wait starts afresh in each room, so a stay shorter than ten seconds sends no room
    // heartbeat.
    alarm[1] = ten_secs();
    room_time_cntr = 0;
    ++room_cntr;
    std::string name = room_name();
    metrica_send("funnel", name, "enter", session_minute());
    if (!global.discovered.contains(name)) {
        metrica_send("Discovered", name);
        // Added before saving, so the file includes this room.
        global.discovered[name] = 1;
        save_discovered();
    }
}

void obj_metrica_ctrl::on_room_end() {
    alarm[1] = -1;
    std::string name = room_name();
    metrica_send("user_flow", run_text(), room_cntr, name, room_time());
    metrica_send("funnel", name, "end", session_minute());
}
