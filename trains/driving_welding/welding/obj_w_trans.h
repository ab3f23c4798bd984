#pragma once
// The vehicle in the garage: frozen on the first frame of its drive-off until the paint is done;
// the end of its drive-off leads back to the station building.
#include "engine/runtime/instance.h"

struct obj_w_trans : Instance {
    bool finished = false;
    void freeze(); // "wash_action" set and stopped on its first frame
    void resume(); // the drive-off at normal speed
    void on_animation_end(const std::string& anim) override;
};
