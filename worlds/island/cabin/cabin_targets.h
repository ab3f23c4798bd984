#pragma once
// What the child sees through the cabin window: the sea with its layers, the barriers, the
// crossing boat and the port, and the two display objects that draw the fog and wave layers.
#include "engine/runtime/instance.h"

// A picture with blend and scale; it frees the picture only when it owns it.
struct obj_game_static : Instance {
    bool destroyed_sprite = true;
    int spr_text = -1;
    int col_text = 0xFFFFFF;
    double y_correction = 0;

    // Shows a picture it does not own (the island loader's); returns 0.
    int f_static_sprite_set(int spr, int blend);
    void on_draw() override;
    void on_destroy() override;
};

// The same for skeleton pictures, which play their default animation.
struct obj_game_static_anim : obj_game_static {};

// What the ship's approach and the controller read of a target. type: 1..6 barriers, 7 boat,
// 8 port.
struct cabin_target : Instance {
    int type = 0;
    double move_out_speed_y = 0;
};

struct obj_g5_barrier : cabin_target {
    int barrier_fog = noone;
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
};

struct obj_g5_boat : cabin_target {
    double start_x = 0;
    int move_direction = 1;
    double line_speed = 0;
    bool v_move_out = false;
    void on_create() override;
    void on_step() override;
    // Sent away by the horn; a boat further than 710 px from the centre does not hear it.
    void move_out();
};

struct obj_g5_port : cabin_target {
    void on_create() override;
};

struct obj_g5_sea : Instance {
    int sea_wave = noone, sea_fog = noone;
    int ambience = noone;
    void on_create() override;
    void on_destroy() override;
    // A sideways shift of the sea with its layers (the ship's turn).
    void shift(double dx);
};
