#pragma once
// The revival's pieces: the bones (later the living dinosaur), the robot arm, the pad with its
// screen worn away by the stylus, the stylus in its box, and the folding screen.
#include <string>
#include <vector>

#include "core/mtObj.h"
#include "shell/hand_carried.h"
#include "worlds/dino/chain/dot_grid.h"

struct obj_dino_revive : Instance {
    alpha_shape shape;
    dot_grid grid; // 20-px cells on the bones' solid pixels
    int dino_dots_count = 0;
    int slitus_released_count = 0;
    int metric_lock = 0; // progress events sent, 0 to 3
    bool contour_on = false, end_round = false;
    int spr_bones = -1, spr_anim = -1, spr_contour = -1;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end(const std::string& anim) override;
    void come_alive();
};

struct obj_robo_hand : Instance {
    int up_snd = -4;
    bool riding = false; // "move_down" has started
    void on_create() override;
    void on_step() override;
    void on_animation_end(const std::string& anim) override;
    void play(const std::string& anim);
};

struct obj_revive_pen;

struct obj_revive_pad : mtObj {
    static constexpr int mask_w = 773, mask_h = 511;
    bool lvl_start = false, lvl_end = false;
    int mask_surf = -1;
    double alpha = 1;
    bool clean_stop = false;
    bool clean_check = true; // cleared only when the rubbing is done, or the screen fades at once
    int spr_frame = -1, spr_screen = -1;
    int pen = noone;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_cleanup() override;

  private:
    std::vector<std::pair<double, double>> rubs; // stylus tips laid on the mask by this frame's drawing
};

struct obj_revive_pen : mtObj, hand_carried {
    bool md = false, amd = false;
    double base_x = 0, base_y = 0;
    bool free = false; // the box has arrived: in front of the pad, rubbing
    int stilus_snd = -4;
    bool anl_first_taken = false;
    int spr_box = -1;
    double last_x = 0, last_y = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_destroy() override;

    void tip(double& tx, double& ty) const;
    bool rubbing() const;
    void follow_pad(const obj_revive_pad& pad);
};

struct obj_revive_cover : mtObj, hand_carried {
    bool md = false;
    double md_x = 0;
    bool start = true;
    bool tick = false; // a nudge is running
    double nudge = 0;  // its position, 0 to 1
    int shirm_snd = -4;
    double last_x = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_alarm(int n) override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_room_end() override;
    void on_destroy() override;

  private:
    void come_alive();
};
