#pragma once
// The passenger ride's controller (rm_wagons_mech): the speed and the per-frame movement of the
// world, the current theme, the train and its four seats, and the progress bar between stations.
// At its creation it lays the first stretch of the world, the train, the pedal and the horn
// handle; from then on the stations run the cycle and the controller answers them.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

using SeatRecord = std::array<int, 2>; // [theme, skin]; [-1, -1] for a free seat
inline constexpr SeatRecord seat_free_record{-1, -1};

struct obj_vagons_controller : Instance {
    double speed_move = 7; // pixels the world moves left per frame (rounded when applied)
    double need_speed = 7; // the speed it eases towards
    double max_speed = 15;
    int build = 0; // the theme of the world being laid
    std::vector<int> bld_list{0, 1, 2};
    std::array<SeatRecord, 4> ds_cleliki{seat_free_record, seat_free_record, seat_free_record,
                                         seat_free_record};
    std::vector<int> vagons; // [locomotive, wagon 1, wagon 2]
    int pasagirs_spawn = 4;  // passengers of the station laid next; the most clouds shown at a stop
    double tutorial = 1;     // the ride tutorial is on (the first ride of an installation)
    int count_finished_stations = -1;
    int active_chell = noone; // the passenger being dragged
    bool magnetic_mode = true;
    int snd_whistle = -1, snd_bormot = -1; // the passenger voices of a drag
    int smoke_ind = 1;                     // the locomotive's steam burst "action_<n>"
    int img_blnd = 16777215;               // tint of the chimney puffs
    int loco_smoke = -1;

    // The progress bar.
    bool show_progress = false;
    double y_pos_progress = 0;
    int progress_bar_line = -1, spr_train_progress = -1;
    double world_dist = 0;
    int end_obj_progress = noone; // the station the bar leads to
    int bld_prog_start = -1, bld_prog_end = -1;
    std::array<int, 2> spr_builds_progress{-1, -1};

    double anal_tutor = 1, anal_tutor_boarding = 0, anal_tutor_drop = 0;
    double anal_dist = 0; // x of the newest station one frame after it was laid

    // The ride's other controls, made by the controller.
    int helper = noone, pedal = noone, tros = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 1: exit clouds
    void on_user(int n) override;  // 1: seats redrawn, 2: the world built
    void on_draw() override {}
    void on_draw_end() override; // the progress bar, over everything
    void on_room_end() override;

    // The vehicle in a place of the chosen train (a place never chosen takes the first in the
    // catalogue).
    std::string vehicle(int place) const;
    // Starts the progress bar's next leg towards the station.
    void progress_leg(double dist, int target, int start_theme, int end_theme);

  private:
    void build_world();
    void exit_clouds();
    void seats_redrawn();
    void desktop_keys();
};

// Goes to the assembly room with the blurred slide (a developers' way back in).
void scr_mg_passagers_new_content();
