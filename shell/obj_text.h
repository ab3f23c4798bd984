#pragma once
// A plain label (not touchable) whose picture is a rendered text it owns.
#include "engine/runtime/instance.h"

struct obj_text : Instance {
    void on_room_end() override;
    void on_destroy() override;
};
