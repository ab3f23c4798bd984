#pragma once
// The propeller window: five blades of the barge's propeller, three bent; a tap on a bent blade
// sends the hammer there, three strikes straighten it, and when all are straight the hammer
// flies off and the propeller turns once as the window slides away. User events beyond the
// frame's: 2 remake the shadow, 4 the start voice has ended, 5 the next strike. Alarms: 1 taps
// heard again after a room start, 4 the hints.
#include <array>
#include <deque>

#include "worlds/island/repair/repair_window.h"

struct VintBeat {
    int blade = -4;
    double x = 0, y = 0;
};

struct obj_vint_controller : repair_window {
    bool first_beat = true;
    int boat_color = 0xFFFFFF;
    int spr_vint_centr = -1, spr_shadow = -1, spr_blade = -1;
    std::array<int, 5> vint_els{-4, -4, -4, -4, -4};
    int molot = -4;
    double vint_angle = 0;
    std::deque<VintBeat> queque;
    size_t que_limit = 1;
    VintBeat now_beat;

    const char* task() const override { return "vint"; }
    const char* tutor_key() const override { return "island_repair_prop_tutor"; }

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_start() override { alarm[1] = 1; }
    void on_room_end() override;
    void on_destroy() override;
    void on_mt_global_press(int dev) override;

    double heal_sum();
    // The hammer has left: the window praises, saves and closes.
    void finish();
    // A strike on the blade of the strike in progress; whether every blade is straight now.
    bool scr_vint_tuc(double hx, double hy);

  protected:
    void draw_background_at_rest() override;
    void draw_content_at_rest() override;
    void show_content() override;
    void draw_content() override;
    void draw_closing() override;

  private:
    void make_shadow();
    void show_hint();
    void queue_beat(int blade, double px, double py);
    int random_needy_blade();
    void draw_propeller(double py, double angle);
};
