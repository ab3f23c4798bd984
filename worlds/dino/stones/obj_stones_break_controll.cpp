/*
 * Lays out the stones, hides three fossils among them and counts the fossils as they arrive. The
 * paleontologist's "start" animation unlocks the stones; from there a press leads through pickaxe
 * and fossil flight to fossil_arrived. The third arrival plays "end", whose finish raises user
 * event 15, which saves the tutorial flag and moves on. Alongside this, alarm 0 leads to a hint
 * voice or straight to user event 14, which points an icon at a stone that still holds a fossil.
 */
#include "worlds/dino/stones/obj_stones_break_controll.h"

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/platform/platform.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/praise.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/stones/stone_pieces.h"

// Besides returning kind and height, this changes the background, so it has to run once the obj_bg
// exists. Any name other than "masiak" takes the "boy" values.
std::pair<std::string, double> get_pal_type() {
    const bool girl = dino_name() == "masiak";
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index = loadSprite(girl ? "games/dino/background/bg_masiak_stage_1.png"
                                           : "games/dino/background/bg_trex_stage_1.png",
                                      "spr_bg_stones_break");
        bg->image_xscale = bg->image_yscale = 1;
    }
    return girl ? std::pair<std::string, double>{"girl", 386} : std::pair<std::string, double>{"boy", 504};
}

// The length of this list sets the number of stones, and entry i uses the pictures numbered i + 1.
// It needs at least three entries: a shorter one would cut fossils off l_item_drop, and the count
// of three could not be reached.
std::vector<std::array<double, 2>> get_pal_stone_pos() {
    if (dino_name() == "masiak")
        return {{{569, 344}}, {{323, 495}}, {{808, 218}}, {{833, 468}}, {{307, 260}}};
    return {{{280, 220}}, {{404, 396}}, {{850, 210}}, {{880, 400}}, {{550, 190}}};
}

void obj_stones_break_controll::on_create() {
    sound_session_open();
    active = tutor_flag("tutor_stones_break") == 0;
    cnt = 0;
    global.before_after_hint = "before_hint";
    const auto [kind, py] = get_pal_type();
    // The x of 90 is repeated as the end of the fossil's flight in obj_drop::on_alarm; change both
    // together.
    auto* pal = instance_create<obj_paleontologist>(90, py, -2);
    pal->kind = kind;
    pal->sprite_index = loadSprite(kind == "boy" ? "games/dino/action_lvl/tric/tric_stage_1.json"
                                                 : "games/dino/action_lvl/trex/stage_1.json",
                                   "spr_paleontologist");
    pal->play("start");
    paleontologist = pal->id;

    const auto pos = get_pal_stone_pos();
    l_item_drop = {1, 2, 3};
    // Pads the three fossils with zeros for empty stones: five positions give {1, 2, 3, 0, 0}
    // before the shuffle.
    l_item_drop.resize(pos.size(), 0);
    array_shuffle(l_item_drop);
    const std::string folder = "games/dino/game_stones_break/";
    for (size_t i = 0; i < pos.size(); ++i) {
        const std::string n = std::to_string(i + 1), k = std::to_string(i);
        auto* s = instance_create<obj_stone>(pos[i][0], pos[i][1], -1);
        s->stn_numb = static_cast<int>(i) + 1;
        s->drop = l_item_drop[i];
        s->spr_whole = loadSprite(folder + "stones_" + n + ".png", "spr_stones_" + k);
        s->spr_broken = loadSprite(folder + "broken_stones_" + n + ".png", "spr_broken_stones_" + k);
        s->spr_shadow = loadSprite(folder + "stones_" + n + "sh.png", "spr_stones_sh_" + k);
        s->spr_cont = loadSprite(folder + "stones_" + n + "_cont.png", "spr_stones_" + k + "_cont");
        s->sprite_index = s->spr_whole;
    }
    // Loaded ahead under fixed names, because the pickaxe finds the fossil's picture by name when
    // a stone breaks.
    for (int j = 1; j <= 3; ++j)
        loadSprite(folder + dino_name() + "/fossil_" + std::to_string(j) + ".png",
                   "spr_fossil_" + std::to_string(j));
    // The end of this voice raises user event 0, which arms the first hint.
    fsnd_play("dino/action/" + dino_name() + "/st1_action_1", id, 0);
    tap_action = 0;
    dino_send("1_enter");
}

void obj_stones_break_controll::on_step() { dino_pause_release(); }

void obj_stones_break_controll::on_alarm(int n) {
    if (n != 0) return;
    // Looks again every two steps while a voice is playing, so the hint does not talk over it.
    if (instance_exists<obj_fsnd>()) {
        alarm[0] = 2;
        return;
    }
    global.help_destr = false;
    // Set as soon as a hint falls due, before any icon shows; the first tap on a stone reports
    // this value.
    global.before_after_hint = "after_hint";
    if (tutor_flag("tutor_stones_break") == 0 && active)
        event_user(*this, 14);
    else
        fsnd_play("dino/helper/stones_break/ph_seek_help_" + std::to_string(irandom_range(1, 2)), id, 14);
}

void obj_stones_break_controll::on_user(int n) {
    if (n == 0) {
        if (active) {
            fsnd_play("dino/helper/stones_break/ph_seek_auto_hand");
            alarm[0] = 10;
        } else {
            alarm[0] = dino_seconds(global.help_timer);
        }
    } else if (n == 14) {
        // Returning without rearming is fine here: the press that made the pickaxe already set the
        // alarm, and an arriving fossil sets it again.
        if (global.help_destr || instance_exists<obj_pickaxe>() || instance_exists<obj_drop>()) return;
        alarm[0] = dino_seconds(global.help_timer);
        obj_stone* target = nullptr;
        // Picks the highest-numbered stone that still has a fossil. With drops {0, 2, 0, 1, 3}
        // that is stone 5, and once it is broken, stone 4.
        with<obj_stone>([&](obj_stone& s) {
            if (s.drop > 0 && (!target || s.stn_numb > target->stn_numb)) target = &s;
        });
        if (!target) return;
        auto* icon = instance_create<action_tap_help>(target->x, target->y, -400);
        // The stone's id travels with the icon and comes back as the argument of tap_help_tap.
        icon->idd = target->id;
        icon->mode = active ? 1 : 0;
    } else if (n == 15) {
        if (tutor_flag("tutor_stones_break") == 0) {
            global.setting.set_number("tutor_stones_break", 1);
            save_map(global.setting, setting_file);
        }
        next_dino_game();
    }
}

void obj_stones_break_controll::tap_help_tap(int idd) {
    active = false;
    // Calls the stone directly, past mt_enable, so the checks inside on_mt_press decide whether
    // the tap counts.
    if (auto* s = instance_get_as<obj_stone>(idd)) s->on_mt_press(-1);
}

void obj_stones_break_controll::fossil_arrived() {
    alarm[0] = dino_seconds(global.help_timer);
    // The first two arrivals make cnt 1 and 2 and stop here; the third makes it 3 and ends the
    // stage.
    if (++cnt <= 2) return;
    alarm[0] = -1;
    // The two empty stones may still be whole, and must not be struck during the closing
    // animation.
    with<obj_stone>([](obj_stone& s) { s.lock = true; });
    rand_insp();
    dino_send("103_exit_success");
    if (auto* pal = instance_get_as<obj_paleontologist>(paleontologist)) pal->play("end");
    snd(sound_asset("h0_action_2"));
}

void obj_stones_break_controll::on_room_end() { dino_room_end(); }
