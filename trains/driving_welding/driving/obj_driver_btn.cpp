/*
 * Handles a press on a turn button: the press feedback, a half-second lock on both buttons, and
 * the start of the turn animation on the controller's scene. The shared active flag lets one turn
 * run at a time; the controller clears it once a wrong turn has swung back.
 */
#include "trains/driving_welding/driving/obj_driver_btn.h"

#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/driving/obj_driver_controller.h"
#include "trains/driving_welding/driving/obj_driver_entity.h"

void driver_buttons_enable(bool on) {
    with<obj_driver_btn>([on](obj_driver_btn& b) { b.mt_enable = on; });
}

void driver_buttons_active(bool on) {
    with<obj_driver_btn>([on](obj_driver_btn& b) { b.active = on; });
}

void obj_driver_btn::on_alarm(int n) {
    if (n != 0) return;
    sprite_index = spr_idle;
    driver_buttons_enable(true);
}

void obj_driver_btn::on_mt_press(int dev) {
    // Read and cleared before any return, so the mark covers this press alone.
    const bool by_helper = click_by_helper;
    click_by_helper = false;
    first_click = true;
    sprite_index = spr_pressed;
    alarm[0] = driver_seconds(0.5);
    sndPlay("fx_button");
    driver_buttons_enable(false);
    if (active) return;
    auto* c = instance_find<obj_driver_controller>();
    if (!c) return;
    c->pointer_can_show = false;
    if (!by_helper)
        with<obj_snd>([](obj_snd& s) {
            if (s.voice) event_user(s, 0);
        });
    // Cancels the tutorial's own pending press.
    c->alarm[6] = -1;
    if (auto* scene = instance_get_as<obj_driver_entity>(c->depo_obj)) {
        scene->play(anim_action);
        // The depot's end left the rate at 0 and the scene out of follow_speed, so the turn needs
        // its own rate.
        scene->image_speed = 1;
    }
    sndPlay(driver_sound("driver_rotation"));
    driver_buttons_active(true);
}
