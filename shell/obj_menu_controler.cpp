/*
 * Builds the main menu and keeps its tiles shaking in turn. The room's creation code either
 * diverts to the age room or creates the controller, whose on_create runs init_menu at once or
 * leaves that to the promotion window. init_menu places the tiles, arms the poll for the sibling
 * app and starts the first shake. After that a tile whose shake ends calls shake_next with its own
 * index, which picks the next one from shake_arr.
 */
#include "shell/obj_menu_controler.h"

#include <algorithm>

#include "core/get_min_depth.h"
#include "core/global.h"
#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/platform/platform.h"
#include "engine/video/video.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/service_settings.h"
#include "shell/builtin_sprites.h"
#include "shell/menu_tiles.h"
#include "shell/obj_btnParental.h"
#include "shell/obj_menu_game_button.h"
#include "shell/room_persistence.h"
#include "shell/shell_hooks.h"

namespace {
bool sibling_installed() { return platform().device().app_installed(service_settings().sibling_package_id); }
} // namespace

void rm_menu_create() {
    setup_view();
    if (global.show_age_window == 1) {
        // Set before leaving, so a later entry that still finds 2 falls through and builds the
        // menu.
        global.show_age_window = 2;
        room_goto(room_id("rm_age_input"));
        return;
    }
    instance_create<obj_menu_controler>(0, 0, 0);
}

void rm_menu_register() {
    RoomDef def = layout_room("rm_menu");
    def.creation_code = rm_menu_create;
    room_register(std::move(def));
}

void obj_menu_controler::on_create() {
    // The promotion and the offer wall play a clip; the menu's frames should not open its decoder.
    video_preload();
    if (global.menu_first_enter) {
        global.menu_first_enter = false;
        auto& promo = shell_hooks().promo_window;
        if (promo && global.promo_Z2 == 1 && !sibling_installed()) {
            // The window builds the menu when it closes.
            promo(room_width / 2.0, room_height / 2.0, get_min_depth() - 1);
            // init_menu passes this on to the downloader, so it has to be set before the window
            // can call it.
            built_late = true;
            return;
        }
    }
    init_menu();
}

void obj_menu_controler::init_menu() {
    global.is_z2_installed = sibling_installed();
    alarm[0] = room_speed;
    spr_text_get = menu_badge_text_create();
    menu_downloader_create(built_late);
    btn_parental = instance_create<obj_btnParental>(global.view_x + 60, global.view_y + 60)->id;
    button_arr.clear();
    for (int i = 0; i < static_cast<int>(menu_tiles.size()); ++i)
        button_arr.push_back(i);
    shake_arr.clear();
    const int mask = builtin_sprite("spr_menu_btn_mask");
    for (int i = 0; i < static_cast<int>(menu_tiles.size()); ++i) {
        const MenuTile& t = menu_tiles[i];
        auto* b = instance_create<obj_menu_game_button>(t.x, t.y, -1);
        // These fields are set after creation because the tile's on_create has just reset them to
        // defaults.
        b->ind = i;
        const std::string key = t.key;
        b->sprite_index = loadSprite("UI/menu/" + key + ".json", "spr_menu_" + key);
        b->set_anim("idle");
        b->mask_index = mask;
        b->game_room = room_id(t.room);
        // Locked only while all three hold: the tile is marked promo_lock, the app is absent and
        // promo_Z2 is 1.
        b->is_offerwall_locked = t.promo_lock && !global.is_z2_installed && global.promo_Z2 == 1;
        // The pack check compares game_room, so it can run only once that is assigned.
        event_user(*b, 1);
    }
    shake_next(-1);
}

void obj_menu_controler::on_alarm(int n) {
    if (n != 0) return;
    // The alarm rearms itself until the app is found, then stays off; the tiles are unlocked in
    // place, without rebuilding the menu.
    if (!sibling_installed()) {
        alarm[0] = room_speed;
        return;
    }
    global.is_z2_installed = true;
    with<obj_menu_game_button>([](obj_menu_game_button& b) { b.is_offerwall_locked = false; });
    if (auto& close = shell_hooks().offerwall_close) close();
}

void obj_menu_controler::shake_next(int last) {
    if (shake_arr.empty()) {
        shake_arr = button_arr;
        array_shuffle(shake_arr);
        const int n = static_cast<int>(shake_arr.size());
        // The one that shook last is neither first nor last of the new cycle.
        if (n >= 3 && shake_arr.front() == last) {
            // With 11 tiles, removing the front one leaves 10, and reinserting it at 1 to 9 keeps
            // it off both index 0 and index 10. Below three tiles no such middle position exists,
            // hence the size test.
            shake_arr.erase(shake_arr.begin());
            shake_arr.insert(shake_arr.begin() + irandom_range(1, n - 2), last);
        }
    }
    if (shake_arr.empty()) return;
    const int next = shake_arr.front();
    shake_arr.erase(shake_arr.begin());
    with<obj_menu_game_button>([next](obj_menu_game_button& b) {
        if (b.ind == next) b.set_anim("action");
    });
}

void obj_menu_controler::on_room_end() {
    // A room kept for a return needs its controller when it is entered again.
    if (!room_is_persistent_now(room)) instance_destroy(this);
}

void obj_menu_controler::on_destroy() { spr_text_get.reset(); }
