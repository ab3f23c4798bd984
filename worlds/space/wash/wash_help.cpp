/*
 * Glides a hint hand to a target with a tool in tow. Alarm 1 raises user event 1, which starts the
 * glide; the path's end sets alarm 2, which sends the tool back and destroys the hand. When
 * showing, on_step writes the tool's position directly. When demonstrating, it passes the hand's
 * position to the tool as the pointer, so the tool's own step code does the washing.
 */
#include "worlds/space/wash/wash_help.h"

#include "core/global.h"
#include "engine/audio/audio_plays.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/sound_api.h"
#include "worlds/space/wash/obj_wash_controll.h"

namespace {
// The held flag of the tool, gun or brush; null for anything else.
bool* held_flag(Instance* tool) {
    if (auto* g = dynamic_cast<obj_gwash_pistol*>(tool)) return &g->md;
    if (auto* b = dynamic_cast<obj_shetka*>(tool)) return &b->md;
    return nullptr;
}
bool tool_busy(Instance* tool) {
    if (auto* g = dynamic_cast<obj_gwash_pistol*>(tool)) return g->busy;
    if (auto* b = dynamic_cast<obj_shetka*>(tool)) return b->busy;
    return false;
}
void toggle(double& frame) { frame = frame < 0.5 ? 1 : 0; }
} // namespace

void wash_help::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_index = 0;
    image_speed = 0;
    depth = -400;
    drag_item = false;
    mode = 0;
    // idd, the target and a demonstration mode must be set after this call and before the alarm,
    // 15 steps on; a hand whose tool isn't found by then destroys itself.
    alarm[1] = 15;
    if (auto* gun = instance_find<obj_gwash_pistol>(); gun && gun->md) {
        instance_destroy_all<wash_help>();
        wash_hint_timer(-1);
    }
    if (auto* brush = instance_find<obj_shetka>()) {
        // A brush made on a tutorial run ignores presses until init is set here.
        brush->init = true;
        if (brush->md) {
            instance_destroy_all<wash_help>();
            wash_hint_timer(-1);
        }
    }
    if (global.help_destr) instance_destroy(this);
}

void wash_help::on_alarm(int n) {
    if (n == 1) {
        event_user(*this, 1);
        return;
    }
    if (n != 2) return;
    if (mode == 0) drag_item = false;
    Instance* tool = instance_get(idd);
    if (tool) {
        if (!tool_busy(tool)) {
            // xstart and ystart are the hand's own starting place, so that is where the tool
            // returns to.
            if (auto* m = dynamic_cast<wash_mover*>(tool)) m->glide(*tool, xstart, ystart, 150, 10);
        }
        if (bool* md = held_flag(tool)) *md = false;
        // md is already false, so this stops the loops and idles the brushes but returns before
        // restarting the hint timer.
        if (auto* b = dynamic_cast<obj_shetka*>(tool)) b->on_mt_global_release(-1);
    }
    instance_destroy(this);
}

void wash_help::on_user(int n) {
    if (n != 1) return;
    Instance* tool = instance_get(idd);
    if (!tool) {
        instance_destroy(this);
        return;
    }
    if (mode == 1) {
        if (bool* md = held_flag(tool)) *md = true;
        if (dynamic_cast<obj_gwash_pistol*>(tool)) {
            sound = snd(sound_asset("gc_wash_soapspray"));
        } else if (auto* b = dynamic_cast<obj_shetka*>(tool)) {
            // Running loops are stopped before their handles are overwritten; afterwards nothing
            // here could reach them.
            b->stop_rotation();
            b->rotate_s = snd(sound_asset("gc_wash_brushrotation"), true);
            b->rotate_so = snd(sound_asset("gc_wash_brushrotation_over"), true);
        }
    }
    tool->depth = -110;
    drag_item = true;
    toggle(image_index);
    glide(*this, tar_x, tar_y, 150, 10);
}

void wash_help::on_step() {
    if (!drag_item) return;
    auto* tool = dynamic_cast<mtObj*>(instance_get(idd));
    if (!tool) return;
    if (mode == 1) {
        tool->mt_mouse_xprev = tool->mt_mouse_x;
        tool->mt_mouse_yprev = tool->mt_mouse_y;
        tool->mt_mouse_x = x;
        tool->mt_mouse_y = y;
    } else {
        tool->x = x;
        tool->y = y;
    }
}

void wash_help::on_path_end() {
    toggle(image_index);
    alarm[2] = 15;
}

void wash_help::on_draw_end() {
    if (sprite_exists(sprite_index)) draw_self();
}

void wash_help::on_destroy() {
    forget();
    // A hand that worked its tool lets go of it; one that only showed never held it.
    if (mode == 1 && drag_item)
        if (bool* md = held_flag(instance_get(idd))) *md = false;
    // Touch comes back on both tools however the hand ended, early or at its goal.
    with<obj_gwash_pistol>([](obj_gwash_pistol& g) { g.mt_enable = true; });
    with<obj_shetka>([](obj_shetka& b) { b.mt_enable = true; });
    if (sound >= 0) audio_stop_sound(sound);
}
