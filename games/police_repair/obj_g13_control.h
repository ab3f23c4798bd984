#pragma once
// The repair controller: sets up the vehicle of "action_repair", drives the chain of voices and
// result animations, takes the taps of tap steps anywhere on the screen and saves the next
// vehicle after the finale. Timers: 0 set-up, 1 reminder, 2 finale, 3 next vehicle, 4 next step
// after the voice, 5 vehicle 11's fuse comment after the voice. User events: 0 step begin, 1 and 2
// the introduction, 3 finale check, 4 fuse comment, 5 give back the preloaded streams.
#include <array>
#include <string>
#include <vector>

#include "core/mtObj.h"

// The vehicle being repaired while the room runs (a copy of "action_repair").
inline int tran_ind = 0;

struct obj_g13_control : mtObj {
    int repair_num = 0;
    std::string rep_name;
    int actions_count = 0;
    int action_num = 0;
    std::string action_cur; // "click", "set", or "" for none
    int click_cnt = -1, click_cur = 0;
    double tar_x = 0, tar_y = 0, tar_w = 5, tar_h = 5;
    double pos_sc = 1.2;
    double scale = 1;
    double click_x = 0, click_y = 0;
    bool md = false;
    bool busy = false;
    int playing_voice = noone;
    std::array<int, 12> bg_arr;
    bool set_bg = true;
    int loaded_enter = noone, loaded_exit = noone, loaded_first = noone;
    std::vector<int> loaded_one, loaded_two, loaded_fuse, loaded_action;

    obj_g13_control() { bg_arr.fill(-1); }
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_mt_global_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}

    // The room centre, where the vehicle stands.
    double cx() const;
    double cy() const;
    // A table offset from the vehicle's centre, scaled.
    double px(double dx) const { return cx() + dx * pos_sc; }
    double py(double dy) const { return cy() + dy * pos_sc; }
    // Plays the step sound of loaded_action entry k and returns its player; -4 for none.
    int play_step_sound(int k);

  private:
    void set_up();
    void refresh_background();
    void speak_step();
    void remind();
    void show_bg(int i);
    void load_bg(int i);
    void vehicle_to_idle();
    void release_streams();
    friend struct obj_g13_tran;
};

// The vehicle's background picture (0..11) before any animation event changes it.
int repair_bg_of(int vehicle);
// The picture an animation event "bg_" + i names, or -1.
int repair_bg_event(const std::string& name);
