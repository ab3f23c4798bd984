#pragma once
// The in-house promo banner on the menu and its scheduler: a check 1 s after entry (then every
// 5 s while it cannot show), the banner for the promo's life, its leave, a pause, again.
#include <vector>

#include "core/mtObj.h"

struct obj_ipromo_control : Instance {
    bool initialize = false; // the promotion service is ready (at once on Windows)
    std::vector<int> room_list;

    void on_create() override;
    void on_async(const nlohmann::json& map) override;
    void on_room_start() override;
    void on_alarm(int n) override; // 0: the check
    void on_draw() override {}
};

struct obj_ipromo : mtObj {
    double time_life = 0, time_pause = 0; // frames
    std::string url;
    int spr_asset = -1;
    bool leaving = false;

    void on_create() override;
    void on_alarm(int n) override; // 0: the life has passed
    void on_animation_end(const std::string& anim) override;
    void on_mt_press(int dev) override;
    void on_room_end() override;
    void on_destroy() override;

  private:
    void play(const char* anim, bool loop);
};
