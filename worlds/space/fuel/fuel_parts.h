#pragma once
// The fuel station: the column with its gauge, the pump, the gun and its hose, the pointer over
// the inlet, the invisible vehicle and cap, the hint hand and the first visit's tutorial.
#include <array>
#include <string>

#include "core/mtObj.h"
#include "core/textured_curve.h"
#include "engine/runtime/instance.h"

inline constexpr double gas_inlet_x = 451, gas_inlet_y = 208;
inline constexpr int gas_fuel_colour = 65280;

std::string gas_file(const std::string& name); // below "games/space/minigames/g3_fueling/"

struct obj_g3_station : Instance {
    double fill = 0, f_max = 0;
    bool act = false;
    int spr_kompressor = -1, spr_tablo = -1, spr_mini = -1, spr_pointer = -1, spr_glass = -1;
    void on_create() override;
    void on_end_step() override; // the gauge, drawn or not
    void on_draw() override;
    double mini_angle() const { return 185 - 270 * fill; }
    double big_angle() const { return 90 - 175 * fill; }
};

struct obj_g3_pump : mtObj {
    bool act = false, busy = false, fade = false;
    int pipe = noone;
    void on_create() override;
    void on_end_step() override;
    void on_mt_press(int dev) override;
    void on_animation_end(const std::string& anim) override;
    void on_alarm(int n) override; // 0: the pump hint
    void on_room_end() override;
    void stroke(); // a press, with the press's conditions
};

struct obj_g3_gun : mtObj {
    bool md = false, busy = false;
    int sta = 1;
    int gun_colour = gas_fuel_colour;
    double md_x = 0, md_y = 0;
    int spr_free = -1, spr_busy = -1, spr_overlay = -1;
    int hose = noone;
    void on_create() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_alarm(int n) override; // 0: the gun hint
    void on_draw() override;
    void on_destroy() override;
    // The lower left end of the gun, and where it sits seated.
    std::array<double, 2> nozzle() const;
    std::array<double, 2> docking_point() const;
    void fly(double tx, double ty, double speed);

  private:
    int path_ = -1;
};

struct obj_g3_hose : Instance, TexturedCurve {
    int target = noone;
    bool act = false;
    double sh = 0;
    bool ready = false;
    double p[8] = {};
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;
};

struct obj_g3_pointer : Instance {
    bool show = false;
    double phase = 0;
    void on_create() override;
    void on_step() override;
};

struct obj_g3_cap : Instance {
    void open(); // "action_1", then off and the vehicle leaves
    void on_animation_end(const std::string& anim) override;
};

struct obj_g3_machine : mtObj {
    double tarX = gas_inlet_x, tarY = gas_inlet_y;
    int engine_sound = -1;
    bool leaving = false;
    void on_user(int n) override;  // 0: set-up
    void on_alarm(int n) override; // 0: praise and "action"
    void on_animation_end(const std::string& anim) override;
    void on_room_end() override;
};

struct obj_g2_hand : Instance {
    double tx = 0, ty = 0;
    bool tutorial_fuel = false, pump_tap = false;
    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_path_end() override;
    void on_destroy() override;

  private:
    int path_ = -1;
};
// A hint hand at (x, y) aimed at (tx, ty); none while the pump is gone.
obj_g2_hand* g2_hand_make(double x, double y, double tx, double ty, bool carry = false);

struct obj_g3_tutorial : Instance {
    void on_user(int n) override;
    void on_alarm(int n) override;
};

// [width, height, xoffset, yoffset, left, right, top, bottom] of the animation's first frame drawn
// at (512, 512) on a 1024 x 1024 canvas; all 0 (and offsets 512) when it draws nothing.
std::array<double, 8> get_anim_dim(int sprite, const std::string& anim, int alpha_ref = 0);
// The vehicle's scale from the contour and the pose: 1 for a pose without width or height.
double gas_vehicle_scale(double contour_w, double contour_h, double pose_w, double pose_h);
