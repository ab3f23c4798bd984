/*
 * Carries out the breaking of one stone as a chain of animation ends and alarms. A press on a
 * stone creates the pickaxe; its second strike opens the stone and releases the fossil, if there
 * is one, which waits, flies and reports to the controller. While a pickaxe or fossil exists,
 * further presses are refused. The paleontologist reacts to both and, by the ends of its own
 * animations, unlocks the stones and closes the stage.
 */
#include "worlds/dino/stones/stone_pieces.h"

#include "core/global.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/arc_flight.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/stones/obj_stones_break_controll.h"

namespace {
obj_stones_break_controll* controller() { return instance_find<obj_stones_break_controll>(); }
obj_paleontologist* paleontologist() { return instance_find<obj_paleontologist>(); }
void play_sound(const char* name) { snd(sound_asset(name)); }
} // namespace

void obj_paleontologist::on_create() { play_sound("h0_action_1"); }

// An animation its skeleton lacks counts as ended on the next frame, so the stones still unlock
// and the stage still ends.
void obj_paleontologist::play(const std::string& what) {
    // Builds names such as "paleontol_girl_left". Only "idle" loops; the others must end, because
    // on_animation_end picks the next step from them.
    play_or_end(*this, "paleontol_" + kind + "_" + what, what == "idle");
}

void obj_paleontologist::on_animation_end(const std::string& anim) {
    const std::string p = "paleontol_" + kind + "_";
    if (anim == p + "start") {
        with<obj_stone>([](obj_stone& s) { s.lock = false; });
        play("idle");
    } else if (anim == p + "left" || anim == p + "right") {
        play("idle");
    } else if (anim == p + "end") {
        if (auto* c = controller()) event_user(*c, 15);
    }
}

void obj_stone::on_mt_press(int) {
    auto* c = controller();
    if (!c || lock || instance_exists<obj_pickaxe>() || instance_exists<obj_drop>()) return;
    c->alarm[0] = dino_seconds(global.help_timer);
    // Switches off all the stones until the pickaxe has broken this one and turns the whole ones
    // back on.
    with<obj_stone>([](obj_stone& s) { s.mt_enable = false; });
    auto* axe = instance_create<obj_pickaxe>(x, y + 20, -5);
    axe->tarid = id;
    if (c->tap_action == 0) dino_send("2_first_tap", global.before_after_hint);
    // Incremented after use, so the first tap is sent as "4_tap_action_0".
    dino_send("4_tap_action_" + std::to_string(c->tap_action++));
    // Nothing unlocks the stones after the "start" animation, so a struck stone cannot be struck
    // again.
    lock = true;
}

void obj_stone::on_draw() {
    if (broken) {
        if (sprite_exists(spr_broken)) draw_sprite(spr_broken, 0, x, y);
        return;
    }
    if (sprite_exists(spr_shadow)) draw_sprite(spr_shadow, 0, x - 10, y);
    // Four copies shifted by 5 pixels each way leave an outline around the whole stone drawn over
    // them.
    if (sprite_exists(spr_cont)) {
        draw_sprite(spr_cont, 0, x - 5, y);
        draw_sprite(spr_cont, 0, x + 5, y);
        draw_sprite(spr_cont, 0, x, y - 5);
        draw_sprite(spr_cont, 0, x, y + 5);
    }
    if (sprite_exists(spr_whole)) draw_sprite(spr_whole, 0, x, y);
}

void obj_pickaxe::on_create() {
    sprite_index = loadSprite("games/dino/game_stones_break/kamni.json", "spr_pickaxe");
    play_or_end(*this, "peckaxe_work", false);
    play_sound("gc_labyrinth_st");
    if (auto* p = paleontologist()) p->play("left");
}

void obj_pickaxe::on_animation_end(const std::string& anim) {
    // Tested before the strikes, since the end of the breaking animation only removes the pickaxe.
    if (anim.rfind("break_", 0) == 0) {
        instance_destroy(this);
        return;
    }
    if (anim != "peckaxe_work") return;
    play_sound("gc_labyrinth_st");
    // The first strike's end makes hit_cnt 1 and repeats the strike; the second makes it 2 and
    // goes on to the break.
    if (++hit_cnt < 2) {
        play_or_end(*this, "peckaxe_work", false);
        return;
    }
    play_or_end(*this, "break_" + std::to_string(irandom_range(1, 3)), false);
    play_sound("gc_labyrinth_break");
    // The stone opens as the breaking animation starts, not when it ends.
    if (auto* s = instance_get_as<obj_stone>(tarid)) {
        s->broken = true;
        s->sprite_index = s->spr_broken;
        if (s->drop > 0) {
            auto* f = instance_create<obj_drop>(s->x, s->y, -4);
            f->sprite_index = named_sprite("spr_fossil_" + std::to_string(s->drop));
            // Zeroed so the hint no longer chooses this stone.
            s->drop = 0;
        }
    }
    // The pickaxe still exists at this point, and perhaps a fossil, so on_mt_press goes on
    // refusing presses until both are gone.
    with<obj_stone>([](obj_stone& s) { s.mt_enable = !s.broken; });
}

void obj_drop::on_create() {
    image_xscale = image_yscale = 0.5;
    depth = -4;
    if (auto* p = paleontologist()) p->play("right");
    alarm[0] = dino_seconds(1);
}

void obj_drop::on_alarm(int n) {
    if (n != 0) return;
    // Aims 50 above the paleontologist's y: 386 gives 336. Without one, the "boy" height of 504 is
    // used.
    const double py = paleontologist() ? paleontologist()->y : 504;
    flight = arc_flight(*this, 90, py - 50);
    play_sound("gc_labyrinth_fly");
}

void obj_drop::on_path_end() {
    instance_destroy(this);
    if (auto* c = controller()) c->fossil_arrived();
}

// The fossil owns its path. flight stays -1 until the alarm starts the arc, hence the check for
// one destroyed while still waiting.
void obj_drop::on_destroy() {
    if (path_exists(flight)) path_delete(flight);
    flight = -1;
}
