/*
 * Asks for the player's age before the menu. The window creates the confirm button and the privacy
 * link, and opens the wheel when the year box is pressed. start stays true until the wheel's OK
 * stores an age and clears it; confirm reads that flag to choose between opening the wheel and
 * finishing. Finishing passes the age on, resumes the sound, changes room and destroys the window,
 * which takes its helpers with it.
 */
#include "shell/age_gate/obj_age_input_window.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/age_wheel.h"
#include "services/analytics.h"
#include "services/obj_age_input_controller.h"
#include "services/parents_corner.h"
#include "shell/age_gate/obj_age_input_list.h"
#include "shell/builtin_sprites.h"
#include "shell/text_link.h"

void obj_age_input_window::on_create() {
    mtObj::on_create();
    sprite_index = builtin_sprite("spr_age_input_window");
    // The pause lasts until the confirm button's event resumes the sound with an age chosen.
    audio_pause_all();
    metrica_send("ads_counter", "age_gate", "age_request");
    start = true;
    age = 0;
    const AgeGateTexts& t = age_gate_texts(global.current_mod);
    text = shell_text_to_sprite(t.explanation, 30, 6, 800);

    auto* c = instance_create<obj_age_input_confirm>(x, y + 140, depth - 1);
    c->sprite_index = builtin_sprite("spr_age_input_confirm");
    c->window = id;
    c->text = shell_text_to_sprite(t.confirm, 30, 6, 300);
    confirm = c->id;

    auto* l = instance_create<obj_age_input_link>(0, 0, depth - 1);
    l->text = shell_text_to_sprite(t.privacy, 20, 22, 300);
    l->sprite_index = l->text; // the link is its text
    const double w = sprite_exists(l->text) ? sprite_get_width(l->text) : 0;
    const double h = sprite_exists(l->text) ? sprite_get_height(l->text) : 0;
    // A text 200 wide puts x 120 units from the view's left edge, so a picture centred there
    // starts 20 units in. Without a sprite both sizes count as 0.
    l->x = global.view_x + 20 + w / 2;
    l->y = global.view_y + 20 + h / 2;
    link = l->id;
}

// Searches by window id instead of keeping the wheel's id, because the wheel destroys itself on
// Cancel or OK and a kept id would go stale.
int obj_age_input_window::wheel() const {
    int found = noone;
    with<obj_age_input_list>([&](obj_age_input_list& l) {
        if (l.window == id) found = l.id;
    });
    return found;
}

void obj_age_input_window::open_wheel() {
    // With the window at depth -1 the wheel gets -11 and its buttons -12, in front of the confirm
    // button and the link at -2.
    auto* l = instance_create<obj_age_input_list>(x, y, depth - 10);
    // Needed by both sides: wheel() finds the wheel through this id, and the wheel's OK stores the
    // age through it.
    l->window = id;
    // -1 asks for the first choice with its placeholder row; later openings start at the age
    // already picked.
    l->open(start ? -1 : age);
}

void obj_age_input_window::on_mt_press(int dev) {
    if (press || std::fabs(mt_mouse_x - x) > 150 || std::fabs(mt_mouse_y - y) > 100) return;
    press = true;
    // The wheel lies over the box but is narrower: a press beside it opens no second wheel.
    if (wheel() == noone) open_wheel();
}

void obj_age_input_window::on_draw() {
    draw_self();
    draw_set_colour(0);
    draw_line_width(x - 79, y - 51, x + 79, y - 51, 5);
    draw_line_width(x - 79, y + 50, x + 79, y + 50, 5);
    // Until a year is picked the frame fades between 0 and 1. blink_c grows by 0.2 a step, so one
    // cycle takes about 31 steps.
    const double mark = start ? 0.5 + 0.5 * std::sin(blink_c) : 1;
    draw_set_alpha(mark);
    draw_set_colour(make_colour_rgb(70, 179, 243));
    draw_rectangle(x - 150, y - 100, x + 150, y + 100, true);
    // Alpha is shared draw state; without this the explanation and the year would blink too.
    draw_set_alpha(1);
    if (sprite_exists(text)) draw_sprite_ext(text, 0, x, y - 180, 1, 1, 0, 0, 1);
    static int font = font_add("Noto Sans", 48, true, false);
    draw_set_font(font);
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    draw_set_colour(0);
    // The window stores an age but shows a year: in 2020, age 20 reads 2000.
    draw_text(x, y, start ? "----" : std::to_string(current_year() - age));
    draw_set_font(-1);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    draw_set_colour(0xFFFFFF);
}

void obj_age_input_window::on_destroy() {
    sprite_delete_safe(text);
    text = -1;
    instance_destroy(wheel());
    instance_destroy(confirm);
    instance_destroy(link);
}

// The text shrinks half as much as the press scale: 0.9 gives 0.95, and 1 gives 1.
void obj_age_input_confirm::apply_press_scale(double s) { scl = 0.95 + (s - 0.9) / 2; }

void obj_age_input_confirm::on_user(int n) {
    if (n != 15) return;
    auto* w = instance_get_as<obj_age_input_window>(window);
    if (!w) return;
    if (!w->start) {
        platform().ads().set_age(w->age);
        metrica_send("ads_counter", "age_gate", "age_input", w->age);
        // The flag is true from 13 on: 13 sends true, 12 sends false.
        metrica_send("ads_counter", "age_gate", "adult", w->age >= 13);
        audio_resume_all();
        // rm_menu is the fallback when no controller exists to name the menu room.
        int menu = room_id("rm_menu");
        if (auto* c = instance_find<obj_age_input_controller>()) menu = c->NameRoomMenu;
        room_goto(menu);
        // Stays last: the window's on_destroy also destroys this button, and w->age has been read
        // by now.
        instance_destroy(w);
    } else if (w->wheel() == noone) {
        // No year yet, so confirm leads to the wheel instead of on to the menu; an open wheel is
        // left alone.
        w->open_wheel();
    }
}

void obj_age_input_confirm::on_draw() {
    obj_btn::on_draw();
    if (sprite_exists(text)) draw_sprite_ext(text, 0, x, y, scl, scl, 0, 0xFFFFFF, image_alpha);
}

void obj_age_input_confirm::on_destroy() {
    obj_btn::on_destroy();
    sprite_delete_safe(text);
    text = -1;
}

void obj_age_input_link::on_mt_press(int dev) {
    if (md) return;
    md = true;
    metrica_send("ads_counter", "age_gate", "policy_link");
    scr_privacy();
}

void obj_age_input_link::on_draw() {
    if (sprite_exists(text)) draw_sprite_ext(text, 0, x, y, 1, 1, 0, make_colour_rgb(110, 199, 255), 1);
}

void obj_age_input_link::on_destroy() {
    sprite_delete_safe(text);
    text = -1;
    // sprite_index held the same sprite as text, so it is cleared too and does not name a deleted
    // one.
    sprite_index = -1;
}

void rm_age_input_register() {
    RoomDef def = registered_or_layout_room("rm_age_input");
    def.creation_code = [] {
        // The window's on_create places the link by global.view_x and global.view_y, so the view
        // is set up first.
        setup_view();
        instance_create<obj_age_input_window>(512, 287, -1);
    };
    room_register(std::move(def));
}
