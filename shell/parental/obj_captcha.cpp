/*
 * Asks a sum and reports a right answer to the requester. captcha_open creates the gate, sets the
 * requester and then builds the window and its parts. A tapped answer stores its number in otvet
 * and fires event 3, which goes on to event 2 for a match or event 1 for a miss. Both end in
 * finish, which removes the parts, sends the result and destroys the gate; the locker and the
 * close button are given event 1 as well.
 */
#include "shell/parental/obj_captcha.h"

#include <algorithm>

#include "core/back_key.h"
#include "core/expected_size.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "services/captcha_task.h"
#include "shell/answer_depth.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_btn_close.h"
#include "shell/obj_screen_locker.h"

namespace {
const int text_col = make_colour_rgb(162, 96, 41);
constexpr int window_size[] = {600, 380}; // what the answers and the close button are placed by
double window_w(int spr) { return sprite_width_or(spr, window_size[0]); }
double window_h(int spr) { return sprite_height_or(spr, window_size[1]); }
} // namespace

obj_captcha* captcha_open(int requester, int ev) {
    auto* c = instance_create<obj_captcha>(room_width / 2.0, room_height / 2.0, answer_window_depth);
    c->obj = requester;
    c->ev = ev;
    c->build();
    return c;
}

bool captcha_is_open() { return instance_exists<obj_captcha>(); }

void obj_captcha::on_create() {
    mtObj::on_create();
    sprite_index = builtin_sprite("spr_captcha_window");
    // A tap on the window, not on the dimmed screen around it, leaves the gate open.
    expect_sprite_size(*this, window_size[0], window_size[1]);
    track_back_key = true;
    image_xscale = image_yscale = 1;
}

void obj_captcha::build() {
    x = room_width / 2.0;
    y = room_height / 2.0;
    depth = answer_window_depth;
    auto* locker = instance_create<obj_screen_locker>(0, 0);
    locker->obj = id;
    locker->ev = 1;
    // One deeper than the window, so the locker lies behind it, while the close and answer buttons
    // at depth - 1 lie in front.
    locker->depth = depth + 1;
    ist = locker->id;
    const double w = window_w(sprite_index), h = window_h(sprite_index);
    // For a window of 600 by 380 this is 278 right of the centre and 160 above it.
    auto* close = instance_create<obj_btn_close>(x + w / 2 - 22, y - h / 2 + 30, depth - 1);
    close->obj = id;
    close->ev = 1;
    istt = close->id;

    const CaptchaTask task = captcha_task_draw();
    num1 = task.num1;
    num2 = task.num2;
    num3 = task.num3;
    task_string = captcha_task_string(task);
    // Fractions of the window's width: at 600 the answers stand at -180, -60, 60 and 180 from the
    // centre. With four places, task.answers may hold at most four numbers.
    static const double place[] = {-0.3, -0.1, 0.1, 0.3};
    for (size_t i = 0; i < task.answers.size(); ++i) {
        auto* b = instance_create<obj_captcha_answer>(x + place[i] * w, y + 80, depth - 1);
        b->sprite_index = builtin_sprite("spr_captcha_answer");
        b->gate = id;
        b->num = task.answers[i];
        b->ind = std::to_string(task.answers[i]);
        answers.push_back(b->id);
    }
    otvet = -1;
}

void obj_captcha::close_parts() {
    for (int a : answers)
        instance_destroy(a);
    answers.clear();
    instance_destroy(ist);
    instance_destroy(istt);
}

void obj_captcha::finish(const char* result) {
    // A second call does nothing, so the parts are removed and the result is sent once per gate.
    if (done) return;
    done = true;
    close_parts();
    // The requester may be gone by now; the name sent is then "noone".
    Instance* req = instance_get(obj);
    metrica_send("capcha", "solve_capcha", req ? req->object_name() : std::string("noone"), result);
    instance_destroy_all<obj_captcha>();
}

void obj_captcha::on_user(int n) {
    if (n == 3) {
        // With num3 at 7, an otvet of 7 leads to event 2, while 5 leads to event 1 and closes the
        // gate.
        event_user(*this, otvet == num3 ? 2 : 1);
    } else if (n == 2) {
        // Checked here as well as in finish, which runs too late to keep the requester from being
        // called a second time.
        if (done) return;
        // The requester is called before finish, so the gate still exists while that handler runs.
        if (Instance* req = instance_get(obj)) event_user(*req, ev);
        finish("1");
    } else if (n == 1) {
        finish("0");
    }
}

void obj_captcha::on_key_press(int key) {
    if (key == vk_backspace) event_user(*this, 1);
}

void obj_captcha::on_draw() {
    draw_self();
    const double w = window_w(sprite_index), h = window_h(sprite_index);
    static int font = font_add("Noto Sans", 64, true, false);
    draw_set_font(font);
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    // At least 1, so that an empty text cannot cause a division by zero below.
    const double tw = std::max(1.0, string_width(task_string)),
                 th = std::max(1.0, string_height(task_string));
    // Shrinks a long text but never enlarges a short one: at a window width of 600, a text 1120
    // wide gets 560 / 1120 = 0.5, if its height allows that.
    const double s = std::min({1.0, (w - 40) / tw, (h - 40) / th});
    draw_set_colour(text_col);
    draw_text_transformed(x + 30, y - 60, task_string, s, s, 0);
    // The draw settings are shared, so they are put back for whatever is drawn next.
    draw_set_colour(0xFFFFFF);
    draw_set_font(-1);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
}

void obj_captcha_answer::on_user(int n) {
    if (n != 15) return;
    auto* g = instance_get_as<obj_captcha>(gate);
    if (!g) return;
    // Set before event 3 is fired, because that event compares it with num3.
    g->otvet = num;
    event_user(*g, 3);
}

void obj_captcha_answer::on_draw() {
    obj_btn::on_draw();
    static int font = font_add("Noto Sans", 44, true, false);
    draw_set_font(font);
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    draw_set_colour(text_col);
    draw_text_transformed(x, y, ind, scl, scl, 0);
    draw_set_colour(0xFFFFFF);
    draw_set_font(-1);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
}
