#pragma once
// A stage layer: one picture or skeleton of the stage row, drawn at the scene's centre. Layers
// report the end of each action animation to the building controller (user event 3).
#include <optional>
#include <string>

#include "engine/runtime/instance.h"

struct obj_gbuild_entity : Instance {
    int curr_anim_stage = 0; // N of the last "action_N" that ended here

    void on_create() override;
    void on_alarm(int n) override;
    // An action's end: the layer rests in "idle_N" and reports.
    void on_animation_end(const std::string& anim) override;

    bool is_skeletal();
    // "" for a picture; for a skeleton whose file could not be read, the one last asked for, so
    // the stage reads on as if it played (it ends at once).
    std::string animation();
    void start(const std::string& anim); // nothing for a picture or an animation it lacks
    // Holds the layer on the second-to-last frame of what it plays.
    void hold_near_end();

  protected:
    bool rest_after_action(const std::string& anim);

  private:
    std::string asked_;
};

// The stage layer of the building room: it also stops on the controller's stop animation.
struct obj_gbuild_entity_int : obj_gbuild_entity {
    void on_animation_end(const std::string& anim) override;
};

// The action number of "action_N": every trailing digit, so "action_10" is 10. None without one.
std::optional<int> action_number(const std::string& anim);
