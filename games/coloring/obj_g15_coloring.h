#pragma once
// The picture the child paints: regions from the skeleton's "slot" names, a hit test by hidden
// code colours, fills, undo fades, the idle hint and the picture coming alive.
// User events: 0 build, 1 save, 2 start or stop, 4 undo. Timers: 0 completion, 1 hint.
#include <array>
#include <string>
#include <vector>

#include "core/mtObj.h"
#include "games/coloring/coloring_tables.h"

struct obj_g15_coloring : mtObj {
    int numb = 0;
    std::array<int, coloring_regions> colors{};
    std::vector<float> col_tar = std::vector<float>(3 * coloring_regions, 1.f);
    std::vector<float> col_mix = std::vector<float>(coloring_regions, 0.f);
    std::array<bool, coloring_regions> slots_active{}, slots_tap_flag{};
    int slots_cnt = 0, slots_tap_cnt = 0;
    std::vector<int> tap_history;

    bool fade = false;
    int fade_idx = 255;
    std::array<float, 3> fade_col{1, 1, 1};
    double fade_rad = 8, fade_posx = 0, fade_posy = 0;

    std::vector<int> clean_count, clean_color, clean_targ;
    bool help_show = false;
    int help_targ = 0, help_count = 0;

    int current_color = 0;
    bool live = false;
    int cur_sound = noone, sound = noone;
    bool built = false;

    static constexpr int near_size = 50, mix_size = 20;
    static constexpr double spr_w = 664, spr_h = 364;
    std::array<int, coloring_regions> colors_count{}, mix_col_idxs{};

    void on_create() override;
    void on_user(int n) override;
    void on_alarm(int n) override;
    void on_mt_global_press(int dev) override;
    void on_animation_end(const std::string& anim) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    // The region a touch at (tx, ty) means, or -1 (the hit test).
    int hit_region(double tx, double ty);
    void colour_region(int w, double tx, double ty);

  private:
    int hit_ = -1, near_ = -1, mix_ = -1;
    std::vector<uint8_t> near_buf_, mix_buf_;
    std::vector<std::string> slot_names_;
    void build();
    void save();
    void undo();
    void start_stop();
    void hint();
    void ensure_surfaces();
    void count_window(int surf, int size, double tx, double ty, std::vector<uint8_t>& buf,
                      std::array<int, coloring_regions>& counts);
    void set_target(int i, int col);
    void end_hint();
    void draw_picture(int shd, bool with_mix, const std::array<double, 4>& rect);
};
