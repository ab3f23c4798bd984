/*
 * A menu tile's tap, shake and drawing. User event 1 works out whether the tile's pack is still
 * pending and leaves its name in load_name, which then decides both what a tap does and how the
 * tile is drawn. User event 15 tries the lock first, then the download, then opens the game.
 * Shakes run through set_anim and on_animation_end, which hands the turn back to the controller.
 */
#include "shell/obj_menu_game_button.h"

#include "core/get_min_depth.h"
#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/analytics.h"
#include "shell/builtin_sprites.h"
#include "shell/menu_link.h"
#include "shell/menu_tiles.h"
#include "shell/obj_dlg.h"
#include "shell/obj_menu_controler.h"
#include "shell/shell_hooks.h"

namespace {
// An index outside the table gives an empty key, which open_game treats as a game without a chain.
std::string key_of(int ind) {
    return ind >= 0 && ind < static_cast<int>(menu_tiles.size()) ? menu_tiles[ind].key : "";
}

// A world's chain reopens its saved stage; before the world is in, its first room.
void chain(std::function<void(int)> ShellHooks::*hook, int first_room) {
    // The hook is picked by member pointer, so one function serves the three worlds.
    if (auto& f = shell_hooks().*hook)
        f(0);
    else
        room_goto_ext(first_room, 0, true);
}
} // namespace

// Only defaults: the controller overwrites them right after creating the tile.
void obj_menu_game_button::on_create() {
    obj_btn::on_create();
    ind = 0;
    game_room = room_id("rm_menu");
    load_name.clear();
    is_offerwall_locked = false;
    sprite_index = spr_gear;
}

void obj_menu_game_button::set_anim(const std::string& name) {
    anim = name;
    SkeletonInstance* sk = skeleton();
    // A skeleton reports the end of an animation it cannot play by itself; a tile shown as a plain
    // picture (its file failed) still passes the shake on, at the next step.
    if (sk && sk->set_animation(name)) sk->set_loop(name != "action");
    // Assigned on each call, so going back to "idle" also cancels a pending end.
    end_pending_ = !sk && name == "action";
}

void obj_menu_game_button::on_step() {
    obj_btn::on_step();
    if (end_pending_ && !destroyed()) {
        // Cleared before the call, because the handler may start a new shake on this same tile and
        // set the flag again.
        end_pending_ = false;
        on_animation_end(anim);
    }
}

void obj_menu_game_button::on_animation_end(const std::string& name) {
    // Both tests are needed: a late end of "action" must not pass the turn on once the tile has
    // moved to another animation.
    if (name != "action" || anim != "action") return;
    // Back to idle before asking for the next shake; the other way round, a new shake given to
    // this tile would be overwritten.
    set_anim("idle");
    if (auto* c = instance_find<obj_menu_controler>()) c->shake_next(ind);
}

void obj_menu_game_button::on_pack_ready() { event_user(*this, 1); }

void obj_menu_game_button::on_user(int n) {
    if (n == 1) {
        // Starts from empty, so a pack that is no longer pending turns the tile back into one that
        // opens its game.
        load_name.clear();
        auto& packs = global.for_load;
        if (game_room == room_id("rm_puzzle") && packs.size() > 1 && packs[1].pending)
            load_name = packs[1].name;
        if (game_room == room_id("rm_map_puzzle") && !packs.empty() && packs[0].pending)
            load_name = packs[0].name;
        return;
    }
    if (n != 15) return;
    // The lock wins over a pending pack: a locked tile shows the offer and neither downloads nor
    // opens.
    if (is_offerwall_locked) {
        event_analytics("tap_get");
        if (auto& f = shell_hooks().offerwall_window)
            f(room_width / 2.0, room_height / 2.0, get_min_depth() - 1);
        return;
    }
    if (load_name.empty()) {
        open_game();
        return;
    }
    if (platform().device().online()) {
        // The tap only moves this pack forward; the room is not entered here. When the pack is
        // ready, on_pack_ready repeats the check, and a further tap can open the game.
        global.res_load = load_name;
        menu_downloader_prefer(load_name);
        return;
    }
    auto* d = dlg_open("no_inet", 512, 287, -100);
    event_user(*d, 1);
}

void obj_menu_game_button::open_game() {
    const std::string key = key_of(ind);
    if (key == "dino")
        chain(&ShellHooks::next_dino_game, game_room);
    else if (key == "space")
        chain(&ShellHooks::next_space_game, game_room);
    else if (key == "ship")
        chain(&ShellHooks::next_island_game, game_room);
    else
        room_goto_ext(game_room, 0, true);
}

void obj_menu_game_button::on_draw() {
    if (load_name.empty()) {
        draw_pressed();
    } else {
        shader_set(shd_desaturateL);
        draw_pressed();
        // The shader is reset first so that the bar or the load icon keeps its colours.
        shader_reset();
        double progress = 0;
        if (menu_downloader_fetching(load_name, progress)) {
            draw_sprite(builtin_sprite("spr_load_game_bar"), 0, x, y);
            // The fill is cropped, not scaled: progress 0.5 draws the left 41.5 of its 83 pixels,
            // starting at x - 41.
            draw_sprite_part(builtin_sprite("spr_load_game_bar_fill"), 0, 0, 0, 83 * progress, 17, x - 41,
                             y - 17);
        } else {
            draw_sprite_ext(builtin_sprite("spr_load"), 0, x, y, image_xscale, image_yscale, 0, 0xFFFFFF,
                            image_alpha);
        }
    }
    if (!is_offerwall_locked) return;
    const double by = y + 70 * scl;
    draw_sprite_ext(builtin_sprite("spr_btn_get_offerwall"), 0, x, by, scl, scl, 0, 0xFFFFFF, image_alpha);
    // The text is created by init_menu and released in the controller's on_destroy, so both
    // pointers are tested.
    if (auto* c = instance_find<obj_menu_controler>(); c && c->spr_text_get)
        c->spr_text_get->draw(x - 10 * scl, by, scl, image_alpha);
    draw_sprite_ext(builtin_sprite("spr_z2_icon"), 0, x + 90 * scl, by, scl, scl, 0, 0xFFFFFF, image_alpha);
}
