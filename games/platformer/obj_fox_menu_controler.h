#pragma once
// The platformer's front page: a tablet with a column of ten stage panels, a done mark on every
// stage finished, a frame on the current one, the fox medic beside it and the play button. Entered
// with a newly finished stage, the fox gives a thumbs-up, a check mark is stroked onto the finished
// panel and the column scrolls on to the next stage; only then is "stgmenu" saved.
#include <array>

#include "engine/runtime/instance.h"
#include "shell/obj_btn.h"

struct obj_fox_menu_controler : Instance {
    double scroll_val_y = 0;
    double scroll_next_enemy = 0; // the scroll's target while it runs, 0 when none
    int all_enemy_game = 11;
    double counter = 0;   // check-mark stroke, 1 down to 0
    int surf = -1;        // 110 x 118, the stroke drawn into it
    int newpath = -1;     // the check mark's stroke
    int scroll_state = 0; // 0 none, 1 starts next frame, 2 running, 3 done (saved)
    int fox = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0: the finish sequence
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;

    // Where the column rests for the stage: as for a new finish, or as for a plain visit.
    static double scroll_for(int stage, bool new_finish);

  private:
    int tablet = -1, done_game = -1, activity = -1, circle = -1;
    std::array<int, 10> panels{};
    double stroke_to = -1; // the last stroke position to draw into the surface, -1 none
    void scroll_step();
    void stop_scroll();
    void draw_stroke();
    void free_stroke();
};

// The fox beside the tablet: "idle_up", and "thumbs_up" once at a finish.
struct obj_fox_menu : Instance {
    void on_create() override;
    void on_animation_end(const std::string& anim) override;
    void thumbs_up();
};

// The play button: into the level at the saved stage and level.
struct obj_start_game : obj_btn {
    void on_create() override;
    void on_user(int n) override;
};
