#pragma once
// The delivery controller: colour table, the game's sprites and sounds, the office and its props,
// and rounds of three drones and nine parcels.
#include <vector>

#include "engine/runtime/instance.h"

struct obj_mail_controller : Instance {
    std::vector<int> all_colors;     // 0..11, shuffled once
    std::vector<int> session_colors; // the round's colours, drones top to bottom

    int spr_bg_clouds = -1, spr_cloud = -1, spr_drone = -1, spr_helipad = -1, spr_lane = -1, spr_mail = -1,
        spr_mail_bg = -1, spr_box_0 = -1, spr_box_1 = -1, spr_box_2 = -1, spr_box_top_0 = -1,
        spr_box_top_1 = -1, spr_box_top_2 = -1, spr_mail_arrow = -1;
    int snd_drone_fly = -1, snd_drone_box_pickup = -1, snd_drone_box_unload = -1,
        snd_drone_phantom_box_pickup = -1, snd_drone_phantom_fail = -1;

    void on_create() override;
    void on_user(int ev) override; // 0 set up a round, 1 end-of-round check
    void on_alarm(int n) override; // 0 clouds, 1 next round
    void on_room_end() override;
    void on_cleanup() override;
    void on_draw() override {}

    int box_sprite(int type) const;
    int box_top_sprite(int type) const;

  private:
    void setup_round();
    void end_of_round_check();
};

// The room's controller, or null.
obj_mail_controller* mail_controller();
// Plays one of the controller's streams as an effect.
void delivery_effect(int stream);

// The lowest parcel centre a round may use: 540, or above the banner while ads are on, but never
// above 65 (a tall banner must not invert the range).
double parcel_lowest_y();
