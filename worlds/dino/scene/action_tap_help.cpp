/*
 * When an icon in mode 1 is destroyed, passes idd to the first dino_tap_target found among the
 * instances.
 */
#include "worlds/dino/scene/action_tap_help.h"

#include "engine/runtime/world.h"

void action_tap_help::on_destroy() {
    if (mode != 1) return;
    dino_tap_target* target = nullptr;
    with<Instance>([&](Instance& i) {
        if (!target) target = dynamic_cast<dino_tap_target*>(&i);
    });
    if (target) target->tap_help_tap(idd);
}
