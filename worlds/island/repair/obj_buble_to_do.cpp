/*
 * Runs a task bubble from its delayed appearance to the opening of its window. Alarm 0 picks the
 * picture and alarm 1 starts the growth; a tap then starts the pop, whose last step opens the
 * window.
 */
#include "worlds/island/repair/obj_buble_to_do.h"

#include "engine/runtime/world.h"
#include "shell/obj_hnd.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/repair_curves.h"
#include "worlds/island/repair/repair_window.h"

bool repair_window_exists() { return instance_exists<repair_window>(); }

// The picture waits for alarm 0 because the creator sets mg_name only after this has run. The
// second alarm grows by 5 frames with the number of bubbles, so they appear one after another.
void obj_buble_to_do::on_create() {
    mtObj::on_create();
    mt_enable = false;
    visible = false;
    image_xscale = image_yscale = 0;
    alarm[0] = 1;
    alarm[1] = 5 * instance_number<obj_buble_to_do>();
}

void obj_buble_to_do::on_alarm(int n) {
    if (n == 0) {
        if (mg_name == "cleaning")
            sprite_index = scr_load_sprite("spr_btn_repair_yak", "repair/spr_btn_yak.png");
        else if (mg_name == "vint")
            sprite_index = scr_load_sprite("spr_spr_btn_repair_vint", "repair/spr_btn_vint.png");
        else
            sprite_index = scr_load_sprite("spr_btn_repair_tresh", "repair/spr_btn_tresh.png");
    } else if (n == 1) {
        inited = visible = true;
        appearing = true;
        appear_t = 0;
        snd_attent = sndPlay("games/island/sound/game/repair/gc_attention");
    }
}

void obj_buble_to_do::on_step() {
    if (appearing) {
        image_xscale = image_yscale = 1 + 0.3 * repair_appear_curve(appear_t);
        appear_t += 0.07;
        // Fifteen steps of 0.07 end the growth. The small tolerance absorbs rounding: ten
        // additions of 0.1, as in the pop below, fall just short of 1 and would cost an extra
        // step.
        if (appear_t >= 15 * 0.07 - 1e-9) {
            appearing = false;
            image_xscale = image_yscale = 1;
        }
    }
    if (popping) {
        image_xscale = image_yscale = 1 + repair_bob_curve(pop_t) / 3;
        pop_t += 0.1;
        if (pop_t >= 1 - 1e-9) {
            popping = false;
            image_xscale = image_yscale = 1;
            event_user(*this, 13);
        }
    }
}

void obj_buble_to_do::on_user(int n) {
    if (n == 15) {
        bool other_pops = false;
        // The loop includes this bubble, so a second tap during its own pop is ignored too and
        // just one window opens.
        with<obj_buble_to_do>([&](obj_buble_to_do& b) { other_pops = other_pops || b.popping; });
        if (repair_window_exists() || other_pops) return;
        popping = true;
        pop_t = 0;
        snd(island_resource("snd_click"));
    } else if (n == 13) {
        with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
        if (Instance* s = instance_get(snd_attent)) event_user(*s, 0);
        repair_open_window(mg_name, x, y);
    }
}

void obj_buble_to_do::on_draw() {
    if (inited) draw_self();
}

void obj_buble_to_do::on_mt_press(int dev) { event_user(*this, 15); }
