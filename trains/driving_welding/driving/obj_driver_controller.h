#pragma once
// The driving game: the doors' shapes, the train's speed and engine sounds, the phases of the
// scene, the lever and door hints and the cab's shape panel. User events: 0 the tutorial's drag
// hand is gone (lever hints again in 5 s), 1 the start sound has ended (the low engine loop), 5
// the intro voice has ended.
#include <array>
#include <string>

#include "engine/runtime/instance.h"
#include "trains/driving_welding/driving/driver_shapes.h"

struct obj_driver_entity;
struct obj_driver_btn;

inline constexpr double driver_stop_frame = 220;
int driver_seconds(double s);
// A sound of the game's own folder.
std::string driver_sound(const std::string& name);

struct obj_driver_controller : Instance {
    std::array<int, 2> doors{0, 1}; // left, right
    int true_way_index = 0;
    int true_figure = 0;
    std::string true_anim_action;
    double traveled_distance = 0, max_distance = 204;
    double lever_percent = 0, lever_length = 250;
    double current_speed = 0, max_speed = 1;
    int engine_sound = noone;
    bool engine_high_speed = false;
    bool need_stop = false, door_choosed = false;
    int panel_figure_index = 0;
    double figure_scale = 1;
    bool figure_can_blink = false;
    int figure_blink_way = -1;
    bool pointer_can_show = false;
    double pointer_y = 390;
    bool anim_down = false;
    int depo_obj = noone, lever_obj = noone;
    std::array<int, 2> buttons{noone, noone};
    bool tutor = false; // the record's driver_tutor was set at the start

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_draw() override;

    // Called by the scene.
    void reach_stop();
    void scene_animation_ended(obj_driver_entity& scene, const std::string& anim);

  private:
    std::array<int, driver_shape_count> figure_sprites{};
    int pointer_sprite = -1;
    double rate_before = 0; // the scene's rate in the previous step

    void build_scene();
    void follow_speed();
    void step_panel();
    void depot_reached_end(obj_driver_entity& scene);
    void turn_ended(obj_driver_entity& scene, const std::string& anim);
    obj_driver_btn* right_button();
    void lever_hint(bool carry);
};
