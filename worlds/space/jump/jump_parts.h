#pragma once
// The moon jump's pieces: the astronaut, the craters, the road tiles, the tap input over the room,
// the pulsing tap icon and the moving background.
#include <map>
#include <string>

#include "core/mtObj.h"
#include "engine/runtime/instance.h"

struct obj_jump_crater;

struct obj_jump_astronaut : Instance {
    bool start_run = false;
    int crater = noone;
    std::map<std::string, double> jump_length; // animation → px the road covers at 5 a step
    int snd_sfx = noone;
    std::string snd_anm_prev;
    void on_create() override;
    void on_step() override;
    void on_user(int n) override; // 0 the road's speed fitted to a jump, 2 the landing
    void on_animation_end(const std::string& anim) override;
    void on_skeleton_update() override;
    std::string animation();
    void set_anim(const std::string& name);
    obj_jump_crater* current_crater();
};

struct obj_jump_crater : Instance {
    std::string crater_type = "small";
    int ind = 0;
    bool solid_crater = false;
    void on_create() override;
    void on_alarm(int n) override; // 0 takes its picture
    void on_step() override;
    void on_draw() override;
};

struct obj_jump_road : Instance {
    int ind = 1;
    bool road_destr = false;
    void on_step() override;
};

struct obj_jump_mask : mtObj {
    bool jump_allow = true, first_jump = false, double_jump = false;
    void on_create() override;
    void on_mt_press(int dev) override;
    void on_mt_release(int dev) override;
    void on_alarm(int n) override; // 0 the road moves again
    void on_draw() override {}
};

struct obj_jump_help : Instance {
    int controller = noone, tap_mask = noone, player = noone;
    int cnt_tap = 1;
    bool tap = false, auto_t = false, j_init = false;
    double koef_scale = 0;
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
};

struct obj_space_bg : Instance {
    void on_create() override;
};

obj_jump_astronaut* jump_astronaut();
// The built-in crater frames with their outlines as masks, ready to test.
int jump_crater_sprite();
obj_jump_mask* jump_mask();
