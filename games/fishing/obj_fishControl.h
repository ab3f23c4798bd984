#pragma once
// The fishing controller: the scene, the asked colours and their queue, both lanes of fish, the
// wave surface everything in the water reads, bubbles and the fairy's hint timer.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_fish;

struct Splash {
    double x, sign, phase;
};

struct obj_fishControl : Instance {
    std::vector<std::string> colors;
    std::string prev_col, next_col;
    std::vector<std::string> col_list, list;
    int next_fish = 0;
    std::vector<int> fish_arr_top, fish_arr_bot;
    double dist_0 = 0, dist_1 = 0;
    int min_d = 30, max_d = 40;
    double spr_step = 8;
    int wave_n = 180;
    std::array<double, 181> wave_arr{};
    double timer = 0;
    std::vector<Splash> epic_arr;
    int bub_cnt = 0;
    int water_drop = -1, water_drop_type = -1, water_drop_type_2 = -1;
    int fisher = noone, hook = noone, basket = noone, bucket = noone, fairy = noone;
    int music = -4, ambient = -4;
    int spr_stone[4] = {-1, -1, -1, -1};
    int spr_basket_2 = -1, spr_wave_top = -1;
    std::array<int, 26> spr_fish{};

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_draw() override;
    void on_alarm(int n) override; // 0 the hint
    void on_user(int ev) override; // 0 next colour, 1 fill the lanes, 15 intro over
    void on_room_start() override;
    void on_room_end() override;

    // W at a wave point, held within the 181 points.
    double wave_at(double x) const;
    int fish_colour_sprite(const std::string& col) const;

  private:
    void next_colour();
    void fill();
    void refill();
    double gap() const;
    obj_fish* make_fish(bool top, double fx, const std::string& col);
    std::string pick(int& a, int& n);
};

obj_fishControl* fish_control();
int g4_sound(const std::string& name); // a built-in sound of the game, -1 when missing
