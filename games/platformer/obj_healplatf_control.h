#pragma once
// The platformer level's controller: loads and saves progress, generates the level (user event 0),
// finds the level clear, runs the checkpoint on death, draws the parallax background and the level
// number.
#include <array>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_healplatf_control : Instance {
    int lvl_w = 40, lvl_h = 36;
    std::vector<int> level_grid; // lvl_w x lvl_h, column-major: 0 free, 1 solid, 2 pass-through
    bool go_next = false;
    int lvl_game_platf = 0;
    int bg_spr = -1;
    std::array<int, 11> array_lvl{};
    // The generator's counts, kept for those who read them.
    double m_enemy_num = 0, h_num = 0, r_enemy_num = 0;
    int checkpoints = 0; // checkpoints run in this room

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_user(int n) override;
    void on_room_end() override;

    int cell(int c, int r) const;
    void set_cell(int c, int r, int v);
    // Called by the doc when its HP reaches 0; once per room.
    void checkpoint();

  private:
    int bake_in = -1; // frames until the terrain is baked
    bool restarting = false;
    int lower_shelves_ = 0; // shelves the lower tier received
    void generate();
    void offer_boosts();
    void place_shelf_row(int a, int e, int row, bool upper, double b);
    int shelf_kind(bool upper, double b, int start_col);
    void place_melee(int s, double k);
    void place_ranged(int s, double k);
};

obj_healplatf_control* healplatf_control();
// From the level's room end until the next level begins: what is destroyed then drops nothing.
bool healplatf_level_ending();
