/*
 * Puts the install offer together from a window and three helper instances: a screen locker one
 * depth step behind it and two buttons one step in front. Closing goes through the window's user
 * event 0, which the close button fires and the locker is given. The window owns its clip, caption
 * and helpers, and gives them up in on_destroy, however it ends.
 */
#include "shell/promo/obj_offerwall_window.h"

#include <algorithm>

#include "engine/gfx/draw_text.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "engine/video/video.h"
#include "services/analytics.h"
#include "services/promo_rules.h"
#include "shell/answer_depth.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_screen_locker.h"
#include "shell/promo/obj_z2_promo_window.h"
#include "shell/text_link.h"

namespace {
void centred_text(const CustomText& t, double x, double y, double scale) {
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    customText_draw(t, x, y, scale, -1, scale);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
}
} // namespace

void obj_offerwall_window::on_create() {
    mtObj::on_create(); // its face takes the taps that would reach the locker behind it
    sprite_index = builtin_sprite("spr_offerwall_window");
    // Keeps a depth already below answer_window_depth and lowers a larger one to it. This comes
    // before the helpers are made, because their depths are counted from the result.
    depth = std::min(depth, answer_window_depth);
    auto* l = instance_create<obj_screen_locker>(0, 0);
    l->depth = depth + 1;
    // The same target and event number as the close button uses, so both ways out run on_user(0).
    l->obj = id;
    l->ev = 0;
    locker = l->id;
    auto* c = instance_create<obj_offerwall_close>(x + 300, y - 234, depth - 1);
    c->window = id;
    btn_close = c->id;
    btn_install = instance_create<obj_offerwall_install>(x, y + 180, depth - 1)->id;
    caption = customText_create(shell_get_text("install_to_play"), 400, std::nullopt, 6,
                                make_colour_rgb(161, 96, 45));
    video = video_open("z2_promo_video.mp4", true);
}

void obj_offerwall_window::on_draw() {
    // The window's picture goes under the clip: the stand-in art has no window for it.
    draw_self();
    // The box reaches from x - 111 to x + 123 and from y - 93 to y + 104, so its middle lies
    // slightly right of and below the window's origin.
    promo_draw_clip(video, x - 111, y - 93, 234, 197);
    centred_text(caption, x, y - 175, 1);
}

void obj_offerwall_window::on_user(int n) {
    if (n != 0) return;
    event_analytics("tap_close");
    instance_destroy(this);
}

void obj_offerwall_window::on_destroy() {
    video_close(video);
    video = -1;
    customText_destroy(caption);
    instance_destroy(locker);
    instance_destroy(btn_close);
    instance_destroy(btn_install);
}

void obj_offerwall_close::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btnClose");
    track_back_key = true;
}

void obj_offerwall_close::on_user(int n) {
    if (n != 15) return;
    // Closing the window destroys this button too, so use none of its members after the call. A
    // window already gone is passed over.
    if (Instance* w = instance_get(window)) event_user(*w, 0);
}

void obj_offerwall_install::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_offerwall_install");
    caption = customText_create(shell_get_text("install"), std::nullopt, std::nullopt, 6,
                                make_colour_rgb(13, 95, 8));
}

void obj_offerwall_install::on_draw() {
    draw_pressed();
    centred_text(caption, x, y, scl);
}

void obj_offerwall_install::on_user(int n) {
    if (n != 15) return;
    event_analytics("tap_install");
    // The window stays open behind the store.
    sibling_store_open();
}

void obj_offerwall_install::on_destroy() {
    obj_btn::on_destroy();
    customText_destroy(caption);
}
