/*
 * Shows the sibling app's promotion and holds the menu back until it is over. The window makes an
 * invisible locker and two buttons, then checks once a second whether the sibling has been
 * installed. The play button, a successful check and the end of the room each destroy the window,
 * and its on_destroy removes the helpers and starts the menu. The new-version button runs the
 * clip, the pulse and the countdown by itself, and promo_draw_clip also serves the install-offer
 * window.
 */
#include "shell/promo/obj_z2_promo_window.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/clock.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/video/video.h"
#include "services/analytics.h"
#include "services/promo_rules.h"
#include "shell/answer_depth.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_menu_controler.h"
#include "shell/obj_screen_locker.h"

namespace {
// The static makes the font once, on the first draw that needs it, and later buttons reuse it.
int fnt_z2_promo_numbers() {
    static int f = font_add("Noto Sans", 40, true, false);
    return f;
}

// Folder "play_text" with code "en" loads "UI/z2_promo/play_text/en.png" under the name
// "play_text_spr_en". The folder in the name keeps the three texts of one language apart.
int promo_text(const std::string& folder, const std::string& code) {
    return loadSprite("UI/z2_promo/" + folder + "/" + code + ".png", folder + "_spr_" + code);
}
} // namespace

// An ended clip is still tried, and a failed video_draw falls through to the icon, so the box is
// filled in each case.
void promo_draw_clip(int video, double x, double y, double w, double h) {
    if (video_status(video) == VideoStatus::frame_ready || video_status(video) == VideoStatus::ended)
        if (video_draw(video, x, y, w, h)) return;
    draw_sprite_stretched(builtin_sprite("spr_z2_icon_big"), 0, x, y, w, h);
}

void obj_z2_promo_window::on_create() {
    sprite_index = builtin_sprite("spr_z2_promo_window");
    depth = std::min(depth, answer_window_depth);
    auto* l = instance_create<obj_screen_locker>(0, 0);
    l->depth = depth + 1;
    l->visible = false; // swallows touches, shows nothing
    locker = l->id;
    btn_new = instance_create<obj_z2_promo_new_version_btn>(x - 224, y, depth - 1)->id;
    auto* play = instance_create<obj_z2_promo_play_btn>(x + 224, y, depth - 1);
    play->window = id;
    btn_play = play->id;
    // room_speed steps make one second. The alarm fires once, so on_alarm sets it again while the
    // app is not installed.
    alarm[0] = room_speed;
}

void obj_z2_promo_window::on_alarm(int n) {
    if (n != 0) return;
    if (sibling_app_installed())
        instance_destroy(this);
    else
        alarm[0] = room_speed;
}

void obj_z2_promo_window::on_room_end() { instance_destroy(this); }

// The menu is started here and not in the buttons, so each way of closing leads to it. Without a
// menu controller in the room nothing is built.
void obj_z2_promo_window::on_destroy() {
    instance_destroy(btn_new);
    instance_destroy(btn_play);
    instance_destroy(locker);
    if (auto* menu = instance_find<obj_menu_controler>()) menu->init_menu();
}

void obj_z2_promo_new_version_btn::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_z2_promo_new_version");
    video = video_open("z2_promo_video.mp4", true);
    spr_new_version = promo_text("new_version_text", global.current_mod);
    spr_get_free = promo_text("get_free_text", promo_get_free_code(global.current_mod));
    timer_span_seconds = 600;
}

void obj_z2_promo_new_version_btn::on_step() {
    obj_btn::on_step();
    // Swings the scale between 0.98 and 1.02, one cycle taking about 1.9 seconds (2 pi times 300
    // ms). It follows the base step so that it overrides the scale left there while btn_pos is 0.
    if (btn_pos == 0) scl = 1 + 0.02 * std::sin(clock_ms() / 300);
}

void obj_z2_promo_new_version_btn::on_draw() {
    // The button's picture goes under the clip: the stand-in art has no window for it.
    draw_pressed();
    // Offsets and sizes are multiplied by scl so that the clip moves with the pulsing button: at
    // 1.02 the width of 326 becomes 332.52.
    promo_draw_clip(video, x - 165 * scl, y - 151 * scl, 326 * scl, 271 * scl);
    if (sprite_exists(spr_new_version))
        draw_sprite_ext(spr_new_version, 0, x, y - 140 * scl, scl, scl, 0, 0xFFFFFF, 1);
    if (sprite_exists(spr_get_free))
        draw_sprite_ext(spr_get_free, 0, x - 65 * scl, y + 137 * scl, scl, scl, 0, 0xFFFFFF, 1);
    // The first draw takes nothing off, so the time spent before it is not counted and 600 is
    // shown in full. After that each draw subtracts its frame time, stopping at 0.
    if (counting) timer_span_seconds = std::max(0.0, timer_span_seconds - clock_delta_seconds());
    counting = true;
    draw_set_font(fnt_z2_promo_numbers());
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    draw_set_colour(make_colour_rgb(11, 96, 33));
    draw_text_transformed(x + 107 * scl, y + 142 * scl, promo_countdown_text(timer_span_seconds), scl, scl,
                          0);
    // Puts the drawing state back, since colour, font and alignment would carry over to whatever
    // is drawn next.
    draw_set_colour(0xFFFFFF);
    draw_set_font(-1);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
}

void obj_z2_promo_new_version_btn::on_user(int n) {
    if (n != 15) return;
    event_analytics("tap_promoZ2");
    // Does not close the window; the once-a-second check does that when the app is found.
    sibling_store_open();
}

void obj_z2_promo_new_version_btn::on_destroy() {
    obj_btn::on_destroy();
    sprite_delete_safe(spr_new_version);
    sprite_delete_safe(spr_get_free);
    video_close(video);
}

void obj_z2_promo_play_btn::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_z2_promo_play");
    spr_play = promo_text("play_text", global.current_mod);
}

void obj_z2_promo_play_btn::on_draw() {
    draw_pressed();
    if (sprite_exists(spr_play)) draw_sprite_ext(spr_play, 0, x, y + 150 * scl, scl, scl, 0, 0xFFFFFF, 1);
}

void obj_z2_promo_play_btn::on_user(int n) {
    if (n != 15) return;
    event_analytics("tap_play");
    // The window's on_destroy destroys this button as well, so nothing of the button may be used
    // after this call.
    instance_destroy(window);
}

void obj_z2_promo_play_btn::on_destroy() {
    obj_btn::on_destroy();
    sprite_delete_safe(spr_play);
}
