/*
 * Runs the icon as a small state machine on its scale: it fades in over 20 steps, waits for the
 * alarm to set sc, shrinks to 0.8, grows back to full size and destroys itself.
 */
#include "shell/tap_help.h"

#include <algorithm>

#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"

void tap_help_icon::on_create() {
    sprite_index = builtin_sprite(picture(), 2);
    image_speed = 0;
    image_index = 0;
    image_alpha = 0;
    depth = -400;
    alarm[1] = 30;
}

void tap_help_icon::on_alarm(int n) {
    if (n == 1) sc = true;
}

// The pulse runs in the step so that it also runs headless without drawing.
void tap_help_icon::on_step() {
    if (image_alpha < 1 - equal_tolerance) image_alpha = std::min(1.0, image_alpha + 0.05);
    if (sc) {
        if (image_xscale > 0.8 + equal_tolerance) {
            image_xscale -= 0.05;
            image_yscale -= 0.05;
            // From a scale of 1 this is the second shrinking step; busy stays set and later lets
            // the last branch end the icon.
            if (num_equal(image_xscale, 0.9)) {
                image_index = 1;
                busy = true;
            }
        } else {
            sc = false;
        }
    } else if (image_xscale < 1 - equal_tolerance) {
        image_xscale += 0.025;
        image_yscale += 0.025;
    } else if (busy) {
        instance_destroy(this);
    }
}
