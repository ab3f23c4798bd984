// The preload rows of the rooms that load their whole set at creation, and the names that
// scr_resource_init resets.
#include <string>

#include "engine/io/json.h"
#include <utility>
#include <vector>

#include "engine/runtime/globals.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "worlds/island/chain/island_loader.h"

namespace {
using Row = std::pair<const char*, const char*>;

// Each row pairs the global's name with a path under "games/island/". The name is the key the
// picture is found by later, so two rows must not share one. The ".json" rows go through the same
// scr_load_sprite call and give skeletons.
const std::vector<Row> cabin_pictures = {
    {"spr_sea", "boats/background/sea_back.png"},
    {"spr_sea_wave", "boats/background/BG_sea.json"},
    {"spr_hand_0", "menu/help/spr_hand_0.png"},
    {"spr_hand_1", "menu/help/spr_hand_1.png"},
    {"spr_port", "boats/background/port.json"},
    {"spr_horizont_fog", "boats/background/horizont_fog.png"},
    {"spr_target_fog", "boats/background/barrier_corall_1_fog.png"},
};

// Paths here count from "games/island/sound/" and carry their own ".ogg", unlike the voice rows
// below, which get it at load. A name does not tell the folder: "snd_sea" comes from "music/" and
// "snd_pick" from "option/".
const std::vector<Row> cabin_sounds = {
    {"snd_cabin_noize", "game/gc_cabin_noize.ogg"},
    {"snd_engine", "game/gc_engine.ogg"},
    {"snd_cabin_turn", "game/gc_cabin_turn.ogg"},
    {"snd_cabin_stoping", "game/gc_cabin_stoping.ogg"},
    {"snd_cabin_start", "game/gc_cabin_start.ogg"},
    {"snd_signal_1", "game/gc_signal_1.ogg"},
    {"snd_signal_2", "game/gc_signal_2.ogg"},
    {"snd_cabin_2_turn", "game/gc_cabin_2_turn.ogg"},
    {"snd_computer_1", "game/gc_computer_1.ogg"},
    {"snd_computer_2", "game/gc_computer_2.ogg"},
    {"snd_radio", "game/gc_radio.ogg"},
    {"snd_sea", "music/snd_menu_ambient.ogg"},
    {"snd_final", "game/gc_final.ogg"},
    {"snd_pick", "option/gc_drag_start.ogg"},
};

// A variant count above 1: the file ends in "_" + one of 1..n, chosen at each load.
struct VoiceRow {
    const char* name;
    // Path below the language folder's "island/sound/", without the ".ogg" and without the variant
    // number, because the number has to go between the two.
    const char* file;
    // 0 marks a single file with no number. A 1 would be read the same way, since the test is for
    // more than 1.
    int variants;
};
// A row with variants needs a file for each number: a count of 3 needs "_1", "_2" and "_3". If the
// drawn file is missing, that name gets -1 for this load and the rows after it still load.
const std::vector<VoiceRow> cabin_voices = {
    {"snd_navigation_start", "voice/ph_navigation_start", 3},
    {"snd_island_ahead_1", "voice/ph_navigation_barrier_1", 0},
    {"snd_island_ahead_2", "voice/ph_navigation_barrier_8", 0},
    {"snd_reef_ahead_1", "voice/ph_navigation_barrier_2", 0},
    {"snd_reef_ahead_2", "voice/ph_navigation_barrier_3", 0},
    {"snd_rock_ahead_1", "voice/ph_navigation_barrier_4", 0},
    {"snd_rock_ahead_2", "voice/ph_navigation_barrier_5", 0},
    {"snd_boat_ahead_1", "voice/ph_navigation_barrier_6", 0},
    {"snd_boat_ahead_2", "voice/ph_navigation_barrier_7", 0},
    {"snd_turn_right_1", "voice/ph_navigation_wheel_1", 0},
    {"snd_turn_right_2", "voice/ph_navigation_wheel_4", 0},
    {"snd_help_turn_right_1", "voice/ph_navigation_wheel_5", 0},
    {"snd_help_turn_right_2", "voice/ph_navigation_wheel_7", 0},
    {"snd_turn_left_1", "voice/ph_navigation_wheel_2", 0},
    {"snd_turn_left_2", "voice/ph_navigation_wheel_3", 0},
    {"snd_help_turn_left_1", "voice/ph_navigation_wheel_6", 0},
    {"snd_help_turn_left_2", "voice/ph_navigation_wheel_8", 0},
    {"snd_signal_him_1", "voice/ph_navigation_signal_1", 0},
    {"snd_signal_him_2", "voice/ph_navigation_signal_2", 0},
    {"snd_signal_him_3", "voice/ph_navigation_signal_3", 0},
    {"snd_move_to_port", "voice/ph_navigation_end", 2},
    {"snd_lt_turn_right", "voice/ph_navigation_auto_light_tutor_wheel_1", 0},
    {"snd_lt_turn_left", "voice/ph_navigation_auto_light_tutor_wheel_2", 0},
    {"snd_lt_signal", "voice/ph_navigation_auto_light_tutor_signal", 2},
};

// This list is kept by hand, apart from the rows above: "snd_click" and "spr_cab_wheel" are in no
// cabin row and are still reset, and a new row above does not add its name here.
const char* const known_names[] = {"spr_boat_animation",
                                   "spr_boat_contour",
                                   "spr_cab_beep",
                                   "spr_cab_lever",
                                   "spr_cab_wheel",
                                   "spr_cabina",
                                   "spr_dock_lift",
                                   "spr_hand_0",
                                   "spr_hand_1",
                                   "spr_horizont_fog",
                                   "spr_port",
                                   "spr_sea",
                                   "spr_sea_wave",
                                   "snd_cabin_2_turn",
                                   "snd_cabin_noize",
                                   "snd_cabin_start",
                                   "snd_cabin_stoping",
                                   "snd_cabin_turn",
                                   "snd_click",
                                   "snd_computer_1",
                                   "snd_computer_2",
                                   "snd_engine",
                                   "snd_fail",
                                   "snd_final",
                                   "snd_help_turn_left_1",
                                   "snd_help_turn_left_2",
                                   "snd_help_turn_right_1",
                                   "snd_help_turn_right_2",
                                   "snd_lift_down",
                                   "snd_lt_signal",
                                   "snd_lt_turn_left",
                                   "snd_lt_turn_right",
                                   "snd_move_to_port",
                                   "snd_navigation_start",
                                   "snd_pick",
                                   "snd_place",
                                   "snd_radio",
                                   "snd_sea",
                                   "snd_signal_1",
                                   "snd_signal_2",
                                   "snd_signal_him_1",
                                   "snd_signal_him_2",
                                   "snd_signal_him_3",
                                   "snd_turn_left_1",
                                   "snd_turn_left_2",
                                   "snd_turn_right_1",
                                   "snd_turn_right_2"};
} // namespace

// Rooms are matched by ids looked up from their names, so a renumbered room list needs no change
// here, but a renamed room does.
int scr_resource_set(int rm) {
    if (rm == room_id("rm_g5_cabine")) {
        for (const auto& [name, file] : cabin_pictures)
            scr_load_sprite(name, file, false, false);
        for (const auto& [name, file] : cabin_sounds)
            scr_load_stream(name, file, false, false);
        for (const VoiceRow& v : cabin_voices) {
            std::string file = v.file;
            // With 3 variants the draw is 1, 2 or 3, both ends included, so a draw of 2 gives
            // "voice/ph_navigation_start_2". The number is drawn before the loader is called, so
            // the random sequence moves on even when the name is already loaded.
            if (v.variants > 1) file += "_" + std::to_string(irandom_range(1, v.variants));
            scr_load_stream_loc(v.name, file + ".ogg", false, false);
        }
    } else if (rm == room_id("rm_gm_repair")) {
        // manual is true here, so the click stays off the queue and scr_resource_clean, which
        // frees what is queued, leaves it loaded.
        scr_load_stream("snd_click", "option/fx_button.ogg", false, true);
    }
    // The result is 0 for every room and says nothing about failed loads; for a stream,
    // island_resource gives -1 when it did not open.
    return 0;
}

int scr_resource_init() {
    // The names get -1, not undefined, so island_resource_undefined can tell a reset name from one
    // that scr_resource_clean freed, while island_resource gives -1 for both. A name that still
    // holds a loaded handle loses it here.
    for (const char* name : known_names)
        variable_global_set(name, -1);
    return 0;
}
