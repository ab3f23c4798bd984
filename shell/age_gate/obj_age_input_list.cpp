/*
 * Runs the year wheel as one scroll position: offset grows by space (80) per row, and the row at
 * the centre becomes age. A press starts a drag, each step turns finger movement into speed, and
 * the release passes that speed to age_wheel, which works on offset and scr_spd. The two buttons
 * report back through the wheel's user events. OK writes the result into the age window, and both
 * events end with the wheel destroying itself, its title and its buttons.
 */
#include "shell/age_gate/obj_age_input_list.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/world.h"
#include "services/age_wheel.h"
#include "shell/age_gate/obj_age_input_window.h"
#include "shell/builtin_sprites.h"
#include "shell/text_link.h"

namespace {
const int label_col = make_colour_rgb(70, 179, 243);

// The button takes its place and depth from the wheel at this moment, so the wheel must already
// have both. The text sprite belongs to the button, which deletes it when destroyed.
obj_age_input_btn* make_btn(obj_age_input_list& w, int type, double dx, const char* label, int style) {
    auto* b = instance_create<obj_age_input_btn>(w.x + dx, w.y + 155, w.depth - 1);
    b->sprite_index = builtin_sprite("spr_age_input_btn");
    b->type = type;
    b->wheel = w.id;
    b->text = shell_text_to_sprite(label, 30, style, 300);
    return b;
}
} // namespace

void obj_age_input_list::open(int start_age) {
    sprite_index = builtin_sprite("spr_age_input_list");
    first_choose = start_age < 0;
    // Rows run from 0 to total_years inclusive; the first choice has one more because the
    // placeholder takes a row.
    total_years = first_choose ? 121 : 120;
    age = first_choose ? age_wheel::placeholder : start_age;
    // Row 20 gives offset 1600, which on_draw subtracts again, so that row lands exactly on y.
    offset = age * space;
    min_offset = 0;
    max_offset = total_years * space;
    const AgeGateTexts& t = age_gate_texts(global.current_mod);
    title = shell_text_to_sprite(t.title, 60, 5, 300);
    btn_cancel = make_btn(*this, 0, -85, t.cancel, 4)->id;
    btn_ok = make_btn(*this, 1, 85, t.ok, 5)->id;
}

void obj_age_input_list::on_mt_press(int dev) {
    // While md is set a second finger is ignored and cannot move the start point of the running
    // drag.
    if (md || std::fabs(mt_mouse_x - x) > 90 || std::fabs(mt_mouse_y - y) > 100) return;
    md = true;
    prev_y = start_y = mt_mouse_y;
    start_x = mt_mouse_x;
    scroll = false;
}

void obj_age_input_list::on_mt_global_release(int dev) {
    if (!md) return;
    md = false;
    if (scroll)
        age_wheel::release_drag(offset, scr_spd);
    else
        age_wheel::release_tap(offset, scr_spd, mt_mouse_y - y);
}

void obj_age_input_list::on_step() {
    if (md) {
        // Moving the finger up gives a positive speed: from 300 to 290 it is 20. At either end,
        // speed that points further outward is dropped.
        scr_spd = 2 * (prev_y - mt_mouse_y);
        if ((offset <= min_offset && scr_spd < 0) || (offset >= max_offset && scr_spd > 0)) scr_spd = 0;
        prev_y = mt_mouse_y;
        // Once set, scroll stays set until the next press, so a finger that returns to its start
        // still ends as a drag, not a tap.
        if (point_distance(start_x, start_y, mt_mouse_x, mt_mouse_y) > 10) scroll = true;
    }
    age_wheel::run_step(offset, scr_spd, max_offset);
    // Taken after run_step, so the row that OK reads matches the offset that is drawn.
    age = age_wheel::row_at(offset);
}

void obj_age_input_list::on_draw() {
    draw_self();
    // Static, so the font is added once and not again for every wheel or frame.
    static int font = font_add("Noto Sans", 44, true, false);
    const double cy = y + 15;
    shader_set(shd_rectCutOutSmooth);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "v_rect"), static_cast<float>(x - 90),
                         static_cast<float>(cy - 90), static_cast<float>(x + 90),
                         static_cast<float>(cy + 90));
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "f_border"), 20.f);
    draw_set_font(font);
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    const int year = current_year();
    // Two rows either side of the centre are enough: they lie up to about 160 units away. Rows
    // outside the range are skipped, which leaves gaps at both ends.
    for (int row = age - 2; row <= age + 2; ++row) {
        if (row < 0 || row > total_years) continue;
        const int shown = age_wheel::row_year(row, first_choose, year);
        draw_set_colour(row == age ? 0 : make_colour_rgb(128, 128, 128));
        draw_text(x, y + row * space - offset, shown < 0 ? "----" : std::to_string(shown));
    }
    shader_reset();
    draw_set_font(-1);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    draw_set_colour(0);
    draw_line_width(x - 69, y - 41, x + 69, y - 41, 4);
    draw_line_width(x - 69, y + 40, x + 69, y + 40, 4);
    draw_set_colour(0xFFFFFF);
    if (sprite_exists(title)) draw_sprite_ext(title, 0, x, y - 180, 1, 1, 0, 0xFFFFFF, 1);
}

void obj_age_input_list::on_user(int n) {
    if (n == 1) {
        // OK does nothing while a finger holds the wheel, while it still moves, or while the
        // placeholder is at the centre.
        if (md || scr_spd != 0 || (first_choose && age == age_wheel::placeholder)) return;
        int picked = age;
        // Rows after the placeholder are shifted by one: with the placeholder in row p, row p + 1
        // stands for age p. Rows before it need no change.
        if (first_choose && picked > age_wheel::placeholder) --picked;
        if (auto* w = instance_get_as<obj_age_input_window>(window)) {
            w->age = picked;
            w->start = false;
        }
    } else if (n != 0) {
        return;
    }
    instance_destroy(this);
}

void obj_age_input_list::on_destroy() {
    sprite_delete_safe(title);
    title = -1;
    instance_destroy(btn_cancel);
    instance_destroy(btn_ok);
}

void obj_age_input_btn::on_mt_press(int dev) {
    if (age_frames < 5 || md) return;
    md = true;
    // The event can destroy the wheel and with it this button, so md is set before it and nothing
    // follows it.
    if (auto* w = instance_get(wheel)) event_user(*w, type);
}

void obj_age_input_btn::on_mt_global_release(int dev) { md = false; }

void obj_age_input_btn::on_draw() {
    draw_self();
    if (!sprite_exists(text)) return;
    // OK sits right in its button, Cancel left.
    const double half = (sprite_get_width(text)) / 2.0;
    // An OK text 100 wide gets tx = x + 15, so a picture centred there ends at x + 65; Cancel
    // mirrors this from x - 65.
    const double tx = type == 1 ? x + 65 - half : x - 65 + half;
    draw_sprite_ext(text, 0, tx, y, 1, 1, 0, label_col, image_alpha);
}

void obj_age_input_btn::on_destroy() {
    sprite_delete_safe(text);
    text = -1;
}
