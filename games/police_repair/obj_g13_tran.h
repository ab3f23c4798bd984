#pragma once
// The police vehicle: a skeleton at the room centre that plays the introduction, the idles, the
// step results and the finale. A three-tap result pauses at each third of img_cnt frames.
#include <string>

#include "engine/runtime/instance.h"

struct obj_g13_tran : Instance {
    int action = -1;
    int click_cnt = -1, click_cur = -1;
    int img_cnt = -1;
    int action_sound = noone;

    void on_animation_end(const std::string& anim) override;
    void on_animation_event(const std::string& name, const nlohmann::json& data) override;
    void on_skeleton_update() override;
    void on_destroy() override;
    void on_draw() override;

    // Starts an animation at speed 1; results and the finale hold their last frame.
    void play(const std::string& anim, bool loop);
    std::string animation();

  private:
    bool at_end();
    void pause_here();
    void result_end();
};
