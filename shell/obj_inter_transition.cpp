#include "shell/obj_inter_transition.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/room_goto_ext.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/mediation_child.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_screen_locker.h"

namespace {
// The view of the room the transition left, which the holding room keeps showing.
View& held_view() {
    static View v;
    return v;
}

// An interstitial is on screen: the curtain waits for it however long it takes.
bool inter_on_screen() {
    mediation_child* m = mediation_get();
    return m && m->inter_shown;
}
} // namespace

int rm_universal_inter() { return room_id("rm_universal_inter"); }

void rm_universal_inter_register() {
    RoomDef def = layout_room("rm_universal_inter");
    // Nothing of its own; it only goes on showing the view of the room it was entered from.
    def.creation_code = [] { view0() = held_view(); };
    room_register(std::move(def));
}

void obj_inter_transition::on_create() {
    persistent = true;
    depth = -15999;
    x = global.view_x + global.game_width / 2;
    y = global.view_y + global.game_height / 2;
    sprite_index = builtin_skeleton("spr_transition");
    play("start");

    mediation_event(0);

    auto* lock = instance_create<obj_screen_locker>(0, 0);
    lock->visible = false;
    lock->persistent = true;
    lock->depth = -15999;
    lock->obj = noone;
    scr_lock = lock->id;

    if (surface_exists(application_surface)) {
        const int w = surface_get_width(application_surface), h = surface_get_height(application_surface);
        spr_bg = sprite_create_from_surface(application_surface, 0, 0, w, h, w / 2.0, h / 2.0);
        if (spr_bg < 0) spr_bg = noone;
    }
    scl = global.display_w > 0 ? global.game_width / global.display_w : 1;

    held_view() = view0();
    global.room_next = rm_universal_inter();
    room_goto(rm_universal_inter());
}

void obj_inter_transition::init(int rm) {
    if (rm < 0) {
        mode = 0;
        goto_room = room;
        room_set_persistent(room, true);
    } else {
        mode = 1;
        goto_room = rm;
    }
}

void obj_inter_transition::play(const std::string& anim) {
    phase = anim;
    image_speed = 1;
    // A curtain that cannot play the phase reports its end at the next step all the same.
    SkeletonInstance* sk = skeleton();
    if (!sk) return;
    if (sk->set_animation(anim)) sk->set_loop(false);
    sk->set_rate(1);
}

// The fallback timer stands still while the ad is on screen, so the curtain never opens (and the
// room never changes) under it; it runs again if the ad goes without calling back, or when the ad
// controller gives up an ad that does not answer.
void obj_inter_transition::on_begin_step() {
    if (waiting && !opened && alarm[0] > 0 && inter_on_screen()) ++alarm[0];
}

void obj_inter_transition::on_animation_end(const std::string& anim) {
    if (anim != phase || destroyed()) return;
    if (anim == "start") {
        play("idle");
    } else if (anim == "idle" && !waiting) {
        waiting = true;
        if (mediation_child* m = mediation_get()) {
            m->cb_obj = id;
            m->cb_ev = 1;
            event_user(*m, 10);
        }
        image_speed = 0;
        if (SkeletonInstance* sk = skeleton()) sk->set_rate(0);
        // The ad controller may have called back at once (a failed show): then the curtain is
        // already opening.
        if (!opened) alarm[0] = 5;
    } else if (anim == "end") {
        if (mode == 0)
            room_goto(goto_room);
        else
            instance_destroy(this);
    }
}

void obj_inter_transition::on_alarm(int n) {
    if (n == 0) event_user(*this, 1);
}

void obj_inter_transition::on_user(int n) {
    // One opening only: a late call back after the fallback opened the curtain changes nothing.
    if (n != 1 || opened) return;
    opened = true;
    alarm[0] = -1;
    play("end");
    if (sprite_exists(spr_bg)) sprite_delete(spr_bg);
    spr_bg = noone;
    if (mode == 1) room_goto_ext(goto_room, 0, true);
}

void obj_inter_transition::on_room_end() {
    // Leaving the room it was opened in, for another room than the holding one: a change asked for
    // after this one won. The curtain gives way, and the room is left as any room is, not kept.
    if (!opened && room != rm_universal_inter() && room_leaving_for() != rm_universal_inter()) {
        if (mode == 0) room_set_persistent(goto_room, false);
        instance_destroy(this);
    }
}

void obj_inter_transition::on_room_start() {
    if (mode == 0 && room != rm_universal_inter()) {
        room_set_persistent(goto_room, false);
        instance_destroy(this);
        return;
    }
    x = global.view_x + global.game_width / 2;
    y = global.view_y + global.game_height / 2;
}

void obj_inter_transition::on_destroy() {
    if (instance_exists(scr_lock)) instance_destroy(scr_lock);
    scr_lock = noone;
    if (sprite_exists(spr_bg)) sprite_delete(spr_bg);
    spr_bg = noone;
}

void obj_inter_transition::on_draw() {
    if (sprite_exists(spr_bg))
        for (int i = 0; i < 3; ++i)
            draw_sprite_ext(spr_bg, 0, x, y, scl, scl, 0, 0xFFFFFF, 1);
    draw_self();
}
