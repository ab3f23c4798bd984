/*
 * Handles a tap on a ground block: it crumbles, the finds with the same numb are told, and the
 * scene answers with action_2. Lying finds are counted at the tap, flying ones at landing, and
 * each then calls the controller's end_check through its alarm 1. A flying find starts only when
 * its block has been removed, which happens at the end of the block's animation.
 */
#include "worlds/dino/dig/obj_action_click.h"

#include "core/global.h"
#include "core/skeleton_slots.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/arc_flight.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/dig/obj_action_click_controll.h"

namespace {
obj_action_click_controll* controller() { return instance_find<obj_action_click_controll>(); }
obj_action_clic_anim* first_scene() {
    obj_action_clic_anim* s = nullptr;
    with<obj_action_clic_anim>([&](obj_action_clic_anim& a) {
        if (a.snd_control) s = &a;
    });
    return s;
}
} // namespace

void obj_action_click::crumble() {
    tapped = true;
    mt_enable = false;
    // A block its skeleton cannot crumble counts as crumbled on the next frame.
    play_or_end(*this, anim_name(), false);
    // The controller froze the block at rate 0, so it needs a rate again to move.
    if (SkeletonInstance* sk = skeleton()) sk->set_rate(0.4);
}

void obj_action_click::on_mt_press(int dev) {
    auto* c = controller();
    if (!c || tapped) return;
    // A press on the back button does not dig, unless the tap icon is up; the icon's own tap skips
    // this test.
    if (dev >= 0 && !instance_exists<action_tap_help>() && on_back_button(mt_mouse_x, mt_mouse_y)) return;
    // In the tutorial only the icon's tap gets past this, because tap_help_tap clears active
    // first.
    if (c->active) return;
    if (++c->metric_click_cnt == 1) dino_send("2_first_tap", c->hint_shown ? "after_hint" : "before_hint");
    dino_send("4_tap_action_" + std::to_string(c->metric_click_cnt));
    c->alarm[0] = dino_seconds(global.help_timer);
    instance_destroy_all<action_tap_help>();
    // A hint voice still playing now ends without bringing an icon.
    global.help_destr = true;
    crumble();
    if (!click_snd.empty()) snd(sound_asset(click_snd));
    with<obj_action_click_collectable>([&](obj_action_click_collectable& f) {
        if (f.numb != numb) return;
        // A flying find counts when it lands, so the finale waits for the last one to show.
        if (!f.do_move) ++c->click_cnt;
        event_user(f, 0);
    });
    if (auto* s = first_scene()) play_or_end(*s, "action_2", false);
}

void obj_action_click::on_animation_end(const std::string& anim) {
    if (anim != anim_name()) return;
    instance_destroy(this);
    auto* s = first_scene();
    // Once the finale has put the scene into action_3, the blocks it disabled must stay disabled.
    if (!s || s->animation() != "action_2") return;
    play_or_end(*s, "idle_1", true);
    with<obj_action_click>([](obj_action_click& b) { b.mt_enable = !b.tapped; });
}

// The first find lands at x 206, the second at 256; lying finds use up a place too.
void obj_action_click_collectable::on_create() {
    // Its landing place in the row counts the finds made so far, itself included.
    end_x = 156 + 50.0 * instance_number<obj_action_click_collectable>();
    end_y = 295;
}

void obj_action_click_collectable::on_user(int n) {
    if (n != 0) return;
    // A lying find waits 25 frames before the end check, a flying one starts looking for its block
    // on the next.
    if (do_move)
        alarm[2] = 1;
    else
        alarm[1] = 25;
}

void obj_action_click_collectable::on_alarm(int n) {
    if (n == 1) {
        if (auto* c = controller()) c->end_check();
    } else if (n == 2) {
        bool block_left = false;
        with<obj_action_click>([&](obj_action_click& b) { block_left |= b.numb == numb; });
        if (block_left) {
            // Looks again every 2 frames until no block with this numb exists.
            alarm[2] = 2;
            return;
        }
        depth -= 1;
        flight = arc_flight(*this, end_x, end_y);
    }
}

void obj_action_click_collectable::on_path_end() {
    // The find owns its path and frees it here, or in on_destroy if it goes in mid-flight.
    if (path_exists(flight)) path_delete(flight);
    flight = -1;
    if (auto* c = controller()) ++c->click_cnt;
    alarm[1] = 1;
}

void obj_action_click_collectable::on_draw() {
    if (sprite_exists(spr_contour)) draw_sprite(spr_contour, 0, x, y);
    if (sprite_exists(sprite_index)) draw_sprite(sprite_index, 0, x, y);
}

void obj_action_click_collectable::on_destroy() {
    if (path_exists(flight)) path_delete(flight);
    flight = -1;
}
