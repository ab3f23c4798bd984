#pragma once
// The action-list hand of the train games: fades in, presses, moves, releases and fades out as
// its list says, then goes. Drawn above everything in the draw-end event.
#include <deque>
#include <functional>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_hand : Instance {
    double scale_def = 0.9;
    int destroy_type = 0;
    double alpha_spd = 0.1, scale_spd = 0.02, scale_val = 0.1;
    double scale_release = 0.85;
    double spd_var_for_move = 1, svfm_step = 0.5;
    double start_x = 0, start_y = 0, target_x = 0, target_y = 0;
    std::deque<int> action_list;
    int id_hand_act = -4;
    bool run_hand = false;
    bool ready = true;
    bool zakonchiv_path = false;
    // The ship cabin's hints: the instance to point at, and where a drag to it starts (-4 none).
    int to = -4, from = -4;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override;
    void on_room_end() override;

    enum Action { fade_out = 0, fade_in = 1, press = 2, release = 3, move = 4, appear = 5 };

  private:
    bool run_action(); // one frame of the current action; true when it has ended
    bool repeat_cabin_hint();
};

// Carrying variants; they carry id_item when help is set (no caller sets it).
struct obj_hand_autoclicker : obj_hand {
    int id_item = -4;
    bool help = false;
    bool hides_item = true; // the first variant makes an idle item transparent
    void on_create() override;
    void on_alarm(int n) override;
    void on_begin_step() override;
    void on_destroy() override;
};
struct obj_hand_autoclicker_stock : obj_hand_autoclicker {
    obj_hand_autoclicker_stock() { hides_item = false; }
};

// The passenger ride tells the hand how many zoomed track segments are in view, so that the hand
// keeps its apparent size while the camera is zoomed in; unset elsewhere.
extern std::function<int()> hand_zoomed_segments_in_view;

// The hint calls; each returns the hand's id (helper_custom with no actions still makes one).
int helper_custom(double x, double y, const std::vector<int>& actions, double tx = 0, double ty = 0);
int helper_click(double x, double y);
int helper_click_ms(double x, double y);
int helper_dnd(double x, double y, double tx, double ty);
int helper_ac_custom(double x, double y, const std::vector<int>& actions, double tx = 0, double ty = 0);
int helper_ac_stock_custom(double x, double y, const std::vector<int>& actions, double tx = 0, double ty = 0);
int helper_ac_dnd(double x, double y, double tx, double ty);
int helper_ac_stock_dnd(double x, double y, double tx, double ty);
// Removes every hand (variants too) of the group.
void helper_destroy(int type = 0);
