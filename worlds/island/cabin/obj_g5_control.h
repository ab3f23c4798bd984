#pragma once
// The cabin stage's controller: the targets of the visit one after another, swipe steering, the
// voices, the hints and the two tutorials, and docking in the port, which moves the chain on.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mtObj.h"

struct cabin_target;
struct obj_g5_ship;
struct obj_g5_wheel;
struct obj_g5_beep;

// The target string of a barge ("p" a barrier, any other letter a boat).
std::string kabina_get_lvl_setting(int ship);

struct obj_g5_control : mtObj {
    static constexpr double default_distance_to_target = 0.42;
    struct Help {
        bool show = false;
        double start = 0.42 / 3;
    } help;
    struct LightTutor {
        int help_barrier_count = 0, help_boat_count = 0;
    } light_tutor;
    struct ShipPosition {
        double l = 0, m = 0, r = 0, rr = 0;
    } ship_position;
    bool wheel_tutor = false, horn_tutor = false;
    std::string targets_arr; // the kinds still to come
    int target = noone, port = noone, sea_1 = noone, ship = noone;
    int target_count = 0, target_side = 0;
    double target_start_left = 350, target_start_rigth = 650, target_y_position = 210;
    double target_screen_out_dlt = 760;
    std::vector<std::string> barr_list;
    std::vector<int> ships_sprites_list;
    std::map<std::string, int> barriers_sprites_map;
    std::optional<double> pressed_mouse_x;
    int pressed_dev = -1;
    double help_time = 5;
    bool docked = false;
    int marker_wheel = noone, marker_side = noone, marker_horn = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 0 show the first target, 1 start voices, 2 automatic turn,
                                   // 3 automatic horn, 10 the hint
    void on_mt_global_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_room_end() override;
    void on_draw() override {}

    static std::string get_targets_arr();
    int barriers_value() const;
    double ship_start_position_x();
    double create_target_x_position();
    int get_target_side() const;
    bool is_target_ahead(const Instance& t) const;
    void change_target();
    int voice_target_ahead() const;
    int voice_to_do() const;
    void stop_voice_();
    void show_hlp();
    void hide_hlp();

    cabin_target* current() const;
    obj_g5_ship* ship_obj() const;
    obj_g5_wheel* wheel_obj() const;

  private:
    void load_ships_sprites();
    void load_barriers_sprites();
    void create_target();
    void swipe(double finger_x);
    void dock();
    void say(std::vector<int> sounds);
};
