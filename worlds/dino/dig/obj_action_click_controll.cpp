/*
 * Sets up the dig, gives the hints and decides when it is finished. The blocks stay closed until
 * the scene's action_1 ends, then taps uncover finds, and end_check starts the finale when
 * click_cnt reaches col_cnt. The finale plays action_3, whose end sets alarm 1, and that raises
 * event 1 to save the tutorial flag and move on. Hints run from alarm 0 through event 14, with
 * global.help_destr as the sign that a tap has made the current one needless.
 */
#include "worlds/dino/dig/obj_action_click_controll.h"

#include <algorithm>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/saved_maps.h"
#include "core/skeleton_slots.h"
#include "core/sprite_loading.h"
#include "engine/platform/platform.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/praise.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/dig/obj_action_click.h"
#include "worlds/dino/scene/obj_action_controll.h"

namespace {
obj_action_clic_anim* dig_scene() {
    obj_action_clic_anim* s = nullptr;
    with<obj_action_clic_anim>([&](obj_action_clic_anim& a) {
        if (a.snd_control) s = &a;
    });
    return s;
}
} // namespace

std::string obj_action_clic_anim::animation() {
    SkeletonInstance* sk = skeleton();
    return sk ? sk->animation() : "";
}

void obj_action_clic_anim::on_animation_end(const std::string& anim) {
    auto* c = instance_find<obj_action_click_controll>();
    // Just the layer with snd_control acts, so several layers ending the same animation do not
    // open the blocks or finish the game more than once.
    if (!snd_control || !c) return;
    if (anim == "action_1" && cnn == 1 && !c->fin_mg) {
        // The blocks were created closed, and this is where they open for the first time.
        with<obj_action_click>([](obj_action_click& b) { b.mt_enable = !b.tapped; });
        play_or_end(*this, "idle_1", true);
        snd_idle = sndPlay(dino_sfx_folder() + "idle_1", true);
        return;
    }
    if (anim == "action_3" && cnn == anim_kill) {
        c->alarm[0] = -1;
        c->alarm[1] = 1;
        instance_destroy(this);
    }
}

void obj_action_click_controll::on_create() {
    fin_mg = false;
    anim_arr = get_dino_stage_anim(*this);
    if (!struct_mg) struct_mg.emplace(); // not a dig stage: nothing to dig, the back button leaves
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index = spr_bg;
        bg->image_xscale = bg->image_yscale = 1;
    }
    sound_session_open();
    active = tutor_flag("tutor_action_click") == 0;
    const std::string folder = "games/dino/action_lvl/" + dino_name() + "/";
    for (size_t i = 0; i < anim_arr.size(); ++i) {
        auto* s = instance_create<obj_action_clic_anim>(room_width / 2, room_height / 2, -1.0 - double(i));
        // The first layer speaks for the whole scene: the tap answer and the finale look it up by
        // this flag.
        s->snd_control = i == 0;
        s->sprite_index = loadSprite(folder + anim_arr[i], "spr_bg" + std::to_string(i));
        SkeletonInstance* sk = s->skeleton();
        // Half the number of animations plus one, so 6 give 4; a layer without a skeleton gets 0.
        s->anim_kill = sk ? static_cast<int>(sk->data().animations.size()) / 2 + 1 : 0;
        play_or_end(*s, "action_1", false);
    }
    sndPlay(dino_sfx_folder() + "action_1");
    click_cnt = 0;
    click_obj = static_cast<int>(struct_mg->click_anims.size());
    for (int n = 1; n <= click_obj; ++n) {
        auto* b = instance_create<obj_action_click>(room_width / 2, room_height / 2, -5);
        b->click_snd = struct_mg->snd_ground;
        // Blocks are numbered from 1, while click_anims is indexed from 0.
        b->numb = n;
        b->mt_enable = false;
        b->sprite_index = loadSprite(struct_mg->click_anims[n - 1], "spr_action_click_" + std::to_string(n));
        stand_in_if_unreadable(*b);
        if (SkeletonInstance* sk = b->skeleton()) {
            // The block stands still at the start of its own animation until crumble gives it a
            // rate.
            sk->set_animation(b->anim_name());
            sk->set_loop(false);
            sk->set_rate(0);
        }
    }
    col_cnt = static_cast<int>(struct_mg->colectable.size());
    for (size_t i = 0; i < struct_mg->colectable.size(); ++i) {
        const DigFind& f = struct_mg->colectable[i];
        // Just behind the blocks, so that a find shows as its block crumbles.
        auto* o = instance_create<obj_action_click_collectable>(f.x, f.y, -4.5);
        o->sprite_index = loadSprite(folder + f.spr, "spr_action_click_coll_" + std::to_string(i));
        if (!f.cont.empty())
            o->spr_contour = loadSprite(folder + f.cont, "spr_action_click_coll_cont_" + std::to_string(i));
        o->numb = f.numb;
        o->do_move = f.do_move;
    }
    const std::string intro = "dino/action/" + dino_name() + "/st3_action_1";
    // In the tutorial the end of the intro raises event 15, which plays another voice and sets
    // alarm 0 to bring the icon on the next frame. Otherwise the hint wait runs from now,
    // alongside the intro.
    if (active) {
        fsnd_play(intro, id, 15);
    } else {
        fsnd_play(intro);
        alarm[0] = dino_seconds(global.help_timer);
    }
    metric_click_cnt = 0;
    hint_shown = false;
    dino_send("1_enter");
}

void obj_action_click_controll::on_step() { dino_pause_release(); }

void obj_action_click_controll::on_alarm(int n) {
    if (n == 1) {
        event_user(*this, 1);
        return;
    }
    if (n != 0 || fin_mg) return;
    // Lets this hint through. A tap during its voice sets the flag again, and event 14 then shows
    // nothing.
    global.help_destr = false;
    if (tutor_flag("tutor_action_click") == 0 && active)
        event_user(*this, 14);
    else
        fsnd_play("dino/helper/action/ph_digger_help_" + std::to_string(irandom_range(1, 2)), id, 14);
}

void obj_action_click_controll::on_user(int n) {
    if (n == 1) {
        // Saved before the game is left, so the next visit starts without the tutorial.
        global.setting.set_number("tutor_action_click", 1);
        save_map(global.setting, setting_file);
        dino_send("103_exit_success");
        next_dino_game();
        return;
    }
    if (n == 15) {
        fsnd_play("dino/helper/action/ph_digger_auto_hand");
        alarm[0] = 1;
        return;
    }
    if (n != 14 || global.help_destr) return;
    // The tutorial's icon does not count as a hint, so its first tap is reported as "before_hint".
    if (!active) hint_shown = true;
    // The hint comes round again if nobody taps; a tap starts the wait anew.
    alarm[0] = dino_seconds(global.help_timer);
    obj_action_click* block = nullptr;
    with<obj_action_click>([&](obj_action_click& b) {
        if (!block && !b.tapped) block = &b;
    });
    if (!block) return;
    const BBox box = block->bbox();
    // Keeps the icon at least 90 above the view's bottom. With view_y2 at 768, a block centred at
    // 740 puts it at 678; anything below 622 also tilts it.
    const double y = std::max(0.0, std::min((box.top + box.bottom) / 2, global.view_y2 - 90));
    auto* icon = instance_create<action_tap_help>((box.left + box.right) / 2, y, -400);
    icon->idd = block->id;
    icon->mode = active ? 1 : 0;
    if (y + 146 > global.view_y2) icon->image_angle = 25;
}

void obj_action_click_controll::tap_help_tap(int idd) {
    // Cleared first, because on_mt_press ignores taps while active is set. The block may be gone
    // by now, in which case only the tutorial state ends.
    active = false;
    if (auto* b = instance_get_as<obj_action_click>(idd)) b->on_mt_press(-1);
}

void obj_action_click_controll::end_check() {
    // Each uncovered find calls this, so the early calls stop here, and fin_mg keeps later ones
    // from starting the finale twice.
    if (fin_mg || click_cnt < col_cnt) return;
    fin_mg = true;
    alarm[0] = -1;
    // A hint voice that is still playing must not bring an icon into the finale.
    global.help_destr = true;
    with<obj_action_click>([](obj_action_click& b) {
        b.mt_enable = false;
        // Blocks nobody tapped go as well; calling crumble directly sends no tap metrics and
        // counts no finds.
        if (!b.tapped) b.crumble();
    });
    sndPlay(dino_sfx_folder() + "action_3");
    if (auto* s = dig_scene()) {
        if (s->animation() != "action_3") {
            play_or_end(*s, "action_3", false);
            rand_insp();
        }
        // on_animation_end accepts the end of action_3 only when the two are equal, and the value
        // worked out at creation may differ, as with the 4 from six animations.
        s->cnn = s->anim_kill = 3;
    }
}

void obj_action_click_controll::on_room_end() { dino_room_end(); }
