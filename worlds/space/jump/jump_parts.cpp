/*
 * Plays the moon jump by scrolling the road under an astronaut who stays at x 100 once he has
 * walked in. Craters and road tiles move by global.road_speed while the controller's move_enable
 * is set. A tap reaches obj_jump_mask, which starts "jump_start"; the end of that animation picks
 * a single or double jump and fits the road's speed to the crater ahead. The astronaut's step then
 * tests his feet against the crater and drops, tackles, falls or pushes the road back, and user
 * event 2 restores speed 5 and the tap flags.
 */
#include "worlds/space/jump/jump_parts.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_mask.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/sound_api.h"
#include "worlds/space/jump/obj_jump_controller.h"

obj_jump_astronaut* jump_astronaut() { return instance_find<obj_jump_astronaut>(); }
obj_jump_mask* jump_mask() { return instance_find<obj_jump_mask>(); }

namespace {
bool road_moves() {
    auto* c = jump_ctrl();
    return c && c->move_enable;
}
void set_road(double speed, bool moving) {
    global.road_speed = speed;
    if (auto* c = jump_ctrl()) c->move_enable = moving;
}
// The fall's own end brings the astronaut back to running through event 2, so nothing else has to
// be reset here.
void stumble() {
    if (auto* a = jump_astronaut()) a->set_anim("fall");
    fsnd_play("space/ph_help_jump_high_2");
}
} // namespace

// ---- the astronaut ----

void obj_jump_astronaut::on_create() {
    sprite_index =
        loadSprite("games/space/minigames/jump_mini_game/jump_mini_game_astronaut.json", "spr_astronaut");
    image_xscale = image_yscale = 0.4;
    depth = -100;
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_mix("jump_end", "jump_drop", 0.4);
        sk->set_mix("jump_drop", "run", 0.3);
        sk->set_mix("jump_double", "jump_drop", 0.4);
    }
    set_anim("run");
}

std::string obj_jump_astronaut::animation() {
    SkeletonInstance* sk = skeleton();
    return sk ? sk->animation() : "";
}

// Every animation is set to loop, even the one-off jumps. What moves the astronaut on is
// on_animation_end, which ignores "run" and "waving", so those two repeat.
void obj_jump_astronaut::set_anim(const std::string& name) {
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_animation(name);
        sk->set_loop(true);
    }
}

// If several craters are marked solid the last one visited wins; null when none is marked.
obj_jump_crater* obj_jump_astronaut::current_crater() {
    obj_jump_crater* found = nullptr;
    with<obj_jump_crater>([&](obj_jump_crater& c) {
        if (c.solid_crater) found = &c;
    });
    return found;
}

void obj_jump_astronaut::on_step() {
    if (!start_run) {
        x += global.road_speed;
        // The walk-in ends at x 100; a fitted speed during it must not walk past that.
        if (x >= 100) {
            x = 100;
            start_run = true;
            if (auto* c = jump_ctrl()) c->move_enable = true;
        }
    }
    auto* ctrl = jump_ctrl();
    if (!ctrl || ctrl->end_game) return;
    obj_jump_crater* c = current_crater();
    crater = c ? c->id : noone;
    const BBox me = bbox();
    // The box and the animation are read once for the branches below, although these may change
    // the animation; it is read again further down.
    const std::string anim = animation();
    if (c) {
        const BBox cb = c->bbox();
        if (anim == "run") {
            // The road stops when the astronaut's front edge, at the height of his feet, is inside
            // the crater's outline.
            if (instance_holds_point(*c, me.right, y)) ctrl->move_enable = false;
            // While his front is past the crater's left edge and its origin is still ahead, taps
            // count only with the road stopped. A tap in the short stretch before the stop is
            // dropped.
            if (cb.left < me.right && x < c->x)
                if (auto* m = jump_mask()) m->jump_allow = !ctrl->move_enable;
        } else if (anim == "jump_end") {
            bool done = false;
            // The foot line is drawn in by 50 px at the back and 30 at the front, so a toe or heel
            // over the edge is not a hit.
            if (instance_meets_line(*c, me.left + 50, me.bottom, me.right - 30, me.bottom)) {
                if (c->crater_type == "big") stumble();
                // y grows downwards, so this means feet no more than 10 px below the crater's top:
                // a landing on the rim. With the top at 500, a bottom of 508 lands and 515 does
                // not.
                if (me.bottom <= cb.top + 10) {
                    global.road_speed = 5;
                    set_anim("jump_drop");
                    done = true;
                } else if (me.right > cb.left) {
                    // Too low and already over the left edge: a negative speed scrolls the crater
                    // back to the right, away from the astronaut.
                    set_road(-4, true);
                } else {
                    set_road(0, false);
                }
            }
            // A single jump at a big crater leaves the road stopped, since the mask restarts it
            // there only for a double jump, and so it ends in a fall.
            if (!done && c->crater_type == "big" && !ctrl->move_enable) stumble();
            if (done) return;
        } else if (anim == "jump_double") {
            // The same foot test for the double jump, with the front drawn in by 40. On the rim a
            // small crater gives a plain drop and a big one the tackle.
            if (instance_meets_line(*c, me.left + 50, me.bottom, me.right - 40, me.bottom)) {
                if (me.bottom <= cb.top + 10)
                    set_anim(c->crater_type == "small" ? "jump_drop" : "tackle");
                else if (me.right > cb.left)
                    set_road(-5, true);
                else
                    set_road(5, false);
            }
        } else if (anim == "jump_drop") {
            if (x == c->x) global.road_speed = 5;
        }
    }
    const std::string now = animation();
    // The fresh read matters: a "fall" or "tackle" set above leaves here, and the overlap test
    // below cannot replace it with "jump_drop".
    if (now != "run" && now != "jump_end" && now != "jump_double") return;
    bool meets = false;
    with<obj_jump_crater>([&](obj_jump_crater& k) { meets |= instances_meet(*this, k); });
    if (!meets) return;
    if (now == "run")
        ctrl->move_enable = false;
    else
        set_anim("jump_drop");
}

void obj_jump_astronaut::on_user(int n) {
    if (n == 0) {
        // Without a live crater the road keeps its speed.
        auto* c = instance_get_as<obj_jump_crater>(crater);
        if (!c) return;
        const double d = std::fabs(x - c->x);
        const std::string anim = animation();
        if (anim == "jump_end") {
            // Spreads the distance to the crater's origin over 12 steps, less 50 px when it is
            // farther than that: d 290 gives (290 - 50) / 12 = 20, d 36 gives 3. An animation
            // missing from jump_length reads as 0, so the speed stays as it is.
            if (d < jump_length["jump_end"]) global.road_speed = d > 50 ? (d - 50) / 12 : d / 12;
        } else if (anim == "jump_double") {
            const double reach = jump_length["jump_double"];
            // Fitted only when the jump at the normal speed would not carry past the crater's
            // right edge plus 5 px. A small crater at d 285 gives (285 - 50) / 47 = 5, a big one
            // at d 195 gives (195 + 40) / 47 = 5.
            if (d < reach && !(x + reach > c->bbox().right + 5))
                global.road_speed = c->crater_type == "small" ? (d - 50) / 47 : (d + 40) / 47;
        }
    } else if (n == 2) {
        set_anim("run");
        global.road_speed = 5;
        if (auto* m = jump_mask()) {
            m->double_jump = m->first_jump = false;
            m->jump_allow = true;
        }
    }
}

void obj_jump_astronaut::on_animation_end(const std::string& anim) {
    if (anim == "jump_start") {
        auto* m = jump_mask();
        // The second tap has to come before "jump_start" ends to give a double jump. The new
        // animation is set before event 0, which reads it to choose the formula.
        set_anim(m && m->double_jump ? "jump_double" : "jump_end");
        event_user(*this, 0);
    } else if (anim == "jump_drop" || anim == "tackle" || anim == "jump_double" || anim == "jump_end") {
        event_user(*this, 2);
    } else if (anim == "fall") {
        event_user(*this, 2);
        // With help cleared the controller may schedule a hint again for the same crater.
        if (auto* c = jump_ctrl()) c->help = false;
    }
}

void obj_jump_astronaut::on_skeleton_update() {
    const std::string anim = animation();
    const bool changed = anim != snd_anm_prev;
    // "run", "jump_start" and "jump_end" get their sound again whenever the last one has stopped.
    // The sounds in the table play just once, on the step where the animation changes.
    if (snd_sfx == noone || !audio_is_playing(snd_sfx) || changed) {
        const char* sound = nullptr;
        if (anim == "run")
            sound = "gc_run";
        else if (anim == "jump_start")
            sound = "gc_jump_start";
        else if (anim == "jump_end")
            sound = "gc_jump_end";
        else if (changed) {
            static const std::pair<const char*, const char*> once[] = {{"jump_double", "gc_double_jump"},
                                                                       {"jump_drop", "gc_drop"},
                                                                       {"tackle", "gc_tackle"},
                                                                       {"fall", "gc_fall"},
                                                                       {"waving", "gc_waving"}};
            for (const auto& [a, s] : once)
                if (anim == a) sound = s;
        }
        if (sound) snd_sfx = snd(sound_asset(sound));
    }
    snd_anm_prev = anim;
}

// ---- craters and the road ----

void obj_jump_crater::on_create() {
    image_xscale = image_yscale = 0.45;
    sprite_index = -1;
    // The controller sets crater_type after instance_create returns, so the picture has to wait.
    // Until then sprite_index is -1, which the step and the drawing both check.
    alarm[0] = 3;
}

int jump_crater_sprite() {
    const int spr = builtin_sprite("spr_craters", 4);
    // Later calls find the mask already precise and return here, so each crater's alarm can call
    // this cheaply.
    if (spr == spr_gear || sprite_mask_kind(spr) == SpriteMask::precise) return spr;
    // The astronaut's feet test the crater's own outline, not its picture's box; the outlines are
    // read now, at the room's start, rather than in the middle of the run.
    sprite_collision_mask(spr, SpriteMask::precise);
    for (int f = 0; f < sprite_get_number(spr); ++f)
        sprite_mask_pixel(spr, f, 0, 0);
    return spr;
}

void obj_jump_crater::on_alarm(int n) {
    if (n != 0) return;
    const int spr = jump_crater_sprite();
    sprite_index = spr;
    image_speed = 0;
    const bool small = crater_type == "small";
    // Half the time either size takes frame 3; otherwise a small crater takes frame 0 and a big
    // one frame 1.
    image_index = irandom(1) ? 3 : (small ? 0 : 1);
    image_xscale = image_yscale = small ? 0.35 : 0.6;
}

void obj_jump_crater::on_step() {
    if (road_moves()) x -= global.road_speed;
    if (sprite_index >= 0 && bbox().right < -100) {
        instance_destroy(this);
        return;
    }
    // Once set the mark stays until the crater is destroyed, also while it slides off the left
    // edge. The controller keeps old road tiles as long as any crater has it.
    if (x > 0 && x < room_width) solid_crater = true;
}

void obj_jump_crater::on_draw() {
    if (sprite_index >= 0) draw_self();
}

void obj_jump_road::on_step() {
    if (road_moves()) x -= global.road_speed;
}

// ---- the tap input ----

void obj_jump_mask::on_create() {
    mtObj::on_create();
    const int m = builtin_sprite("spr_mask_scr");
    if (m != spr_gear) sprite_set_offset(m, 0, 0);
    mask_index = m;
    image_xscale = room_width;
    image_yscale = room_height;
    image_alpha = 0;
    depth = -200;
    mt_enable = true;
}

void obj_jump_mask::on_mt_press(int) {
    if (!jump_allow) return;
    auto* ctrl = jump_ctrl();
    if (ctrl) {
        // A tap, even one ignored below, cancels the waiting hint voice.
        ctrl->alarm[0] = -1;
        ctrl->auto_tutor = false;
    }
    auto* astro = jump_astronaut();
    const std::string anim = astro ? astro->animation() : "";
    if (anim == "fall" || anim == "tackle" || anim == "jump_double") return;
    // The first tap starts the jump; a second one only marks it as double and shuts out further
    // taps until event 2.
    if (!first_jump) {
        first_jump = true;
        if (astro) astro->set_anim("jump_start");
    } else {
        double_jump = true;
        jump_allow = false;
    }
    // With the road stopped, the jump gets 20 steps before the road restarts. One tap is enough at
    // a small crater; a big one needs double_jump, so after a single tap the alarm stays unset and
    // the astronaut falls.
    if (ctrl && !ctrl->move_enable)
        with<obj_jump_crater>([&](obj_jump_crater& c) {
            if (!c.solid_crater) return;
            if (c.crater_type == "small" || double_jump) alarm[0] = 20;
        });
}

void obj_jump_mask::on_mt_release(int) { instance_destroy_all<obj_jump_help>(); }

void obj_jump_mask::on_alarm(int n) {
    if (n != 0) return;
    if (auto* c = jump_ctrl()) {
        c->move_enable = true;
        c->help = false;
    }
}

// ---- the tap icon ----

void obj_jump_help::on_create() {
    sprite_index = builtin_sprite("space_action_tap_help", 2);
    image_speed = 0;
    depth = -300;
}

void obj_jump_help::on_step() {
    // Set up on the first step instead of in on_create. auto_t is a copy because the first
    // automatic press clears the controller's auto_tutor, and a double jump still needs the second
    // press.
    if (!j_init) {
        image_xscale = image_yscale = 1;
        tap = false;
        koef_scale = 0;
        auto* c = jump_ctrl();
        controller = c ? c->id : noone;
        auto* m = jump_mask();
        tap_mask = m ? m->id : noone;
        auto_t = c && c->auto_tutor;
        auto* a = jump_astronaut();
        player = a ? a->id : noone;
        j_init = true;
        return;
    }
    // The change grows by 0.005 a step, so the icon speeds up: from 1 it passes 0.995, 0.985 and
    // 0.97 and reaches 0.7 on the 11th step.
    koef_scale += 0.005;
    if (!tap) {
        image_xscale = image_yscale = std::clamp(image_xscale - koef_scale, 0.7, 1.0);
        if (image_xscale <= 0.7) {
            tap = true;
            koef_scale = 0;
            image_index = 1;
            // In the automatic tutorial the icon does the tapping itself, once at the bottom of
            // each pulse.
            if (auto_t)
                if (auto* m = instance_get_as<obj_jump_mask>(tap_mask)) m->on_mt_press(-1);
        }
    } else {
        image_xscale = image_yscale = std::clamp(image_xscale + koef_scale, 0.7, 0.8);
        if (image_xscale >= 0.8) {
            image_index = 0;
            // A count of 2 is lowered to 1 for one more pulse, which gives the two taps of a
            // double jump; a count of 1 ends here.
            if (cnt_tap <= 1) {
                instance_destroy(this);
                return;
            }
            tap = false;
            cnt_tap = 1;
        }
    }
}

void obj_jump_help::on_destroy() {
    // However the icon goes, by its last pulse or a released tap, help stays set for another 180
    // steps before alarm 3 clears it.
    if (auto* c = jump_ctrl()) c->alarm[3] = 3 * 60;
}

// ---- the moving background ----

void obj_space_bg::on_create() {
    sprite_index = loadSprite("games/space/background/animation_bg/main_menu.json", "anm_bg");
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("idle_sun");
}
