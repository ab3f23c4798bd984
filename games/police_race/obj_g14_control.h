#pragma once
// The race controller: the terrain generator's state, the section timers and their one dispatch a
// frame, the start layout, and the sprites and streams every race object uses.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/runtime/instance.h"

struct obj_g14_ground;

struct obj_g14_control : Instance {
    uint64_t seed = 0;
    int v_format = -1;
    int road_check_counter = 10;
    bool again = false;
    bool house_stop = false;
    bool tramp_help_played = false, flash_help_played = false, byaka_help_played = false,
         repair_help_played = false, tonel_help_played = false;
    int snd_insp = noone, help_voice = noone;

    int count_ground = 0;
    bool bridge = false;
    int bridge_len = 3;
    std::array<int, 2> bridge_timer{15, 20};
    double bridge_counter = 0;

    bool in_tonel = false, tonel = false;
    int tonel_left = 0;
    bool tonel_end = true, tonel_corner = false;
    int tonel_size = 20;
    std::array<int, 2> tonel_timer{30, 40};
    double tonel_counter = 2;

    bool on_platform = false, platform = false, platform_end = true;
    std::array<int, 2> platform_timer{20, 30};
    double platform_counter = 0;

    int wc = 2;
    uint64_t gx = 0;
    double rv = 0;
    int h1 = 15, h2 = 10, h3 = 4;
    double xx = 1536;

    double depth_bg = 0, depth_road = -7, depth_tonel = -9, depth_tramp = -10, depth_luke = -12,
           depth_bridge = -12, depth_tonel_luke = -13, depth_tonel_sign = -13, depth_car = -14,
           depth_platform = -15, depth_work = -15, depth_flash = -16, depth_samokat = -16, depth_robber = -16,
           depth_bankomat = -16, depth_byaka = -17, depth_progressbar = -20;

    // Sprites (user event 11); -4 when a picture failed to load.
    int road_spr = noone, robber_anim = noone, spr_flash = noone, spr_repair = noone, spr_circle = noone,
        spr_bridge_corner = noone, spr_bridge_1 = noone, spr_bridge_2 = noone, spr_ground_corner = noone,
        spr_tonel_wall = noone, spr_tonel_corner = noone, spr_tonel_sign = noone, spr_tonel_gear = noone,
        spr_luke_0 = noone, spr_luke_1 = noone, spr_luke_2 = noone;
    std::array<int, 4> spr_platform{noone, noone, noone, noone};
    int spr_bankomat = noone, spr_luke_anim = noone, spr_house = noone, spr_cuff = noone, spr_chain = noone,
        spr_bar_back = noone, spr_bar_line = noone, spr_bar_icon = noone, spr_star = noone;
    int spr_g14_grass = noone, spr_mask_scr = noone; // built in

    // Streams (user event 0), by field name ("loaded_enter", "loaded_fanfara", ...); -4 when missing.
    std::unordered_map<std::string, int> loaded;
    int stream(const std::string& field) const;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_room_end() override;
    void on_destroy() override;
    void on_user(int ev) override;

    // Track laying (the pieces of the terrain and of the sections).
    obj_g14_ground* lay_terrain_piece(int i, double depth);
    obj_g14_ground* lay_flat_piece(int i, double h, double depth);
    double next_x() const { return xx + 192.0 * count_ground; }
    // The section counters drawn anew and the sections' flags cleared for a new level.
    void new_level();

  private:
    void load_sprites();
    void free_sprites();
    void load_streams();
    void release_streams();
    void lay_start();
    void lay_ten();
    void lay_bridge();
    void lay_tunnel();
    void lay_tunnel_ramp(double from, int first, bool down, double depth);
    void lay_platform();
    void lay_house();
    void timers();
};

obj_g14_control* race_control();
// The terrain seed of the next race, for tests; 0 draws it anew (the default).
void race_fix_seed(uint64_t seed);
