/*
 * Polls debug keys and the right mouse button once per step and acts straight on global state,
 * live instances and the room. A language change goes through cycle_language, which walks langs by
 * cur_lang_ind, reloads texts and restarts the room. The right click shows what dbg_objects_at
 * finds under the pointer, a read-only search of the world's instance list.
 */
#include "app/obj_dbg.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/global.h"
#include "core/values.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/platform/platform.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/obj_app_services.h"
#include "services/ui_hooks.h"
#include "shell/obj_dlg.h"
#include "shell/obj_menu_controler.h"
#include "shell/obj_menu_game_button.h"
#include "shell/shell_hooks.h"

namespace {
constexpr int vk_numpad0 = 96, vk_numpad9 = 105, vk_o = 79, vk_r = 82, vk_shift = 16, vk_control = 17;

bool control_shift() { return keyboard_check(vk_control) && keyboard_check(vk_shift); }
} // namespace

void obj_dbg::on_create() { cur_lang_ind = array_find(langs, global.current_mod); }

void obj_dbg::on_step() {
    if (keyboard_check_pressed(vk_numpad9)) {
        global.is_z2_installed = true;
        with<obj_menu_game_button>([](obj_menu_game_button& b) { b.is_offerwall_locked = false; });
        if (auto& close = shell_hooks().offerwall_close) close();
        // Its once-a-second check would put the lock back.
        with<obj_menu_controler>([](obj_menu_controler& c) { c.alarm[0] = -1; });
    }
    if (keyboard_check_pressed(vk_numpad0)) dlg_open("start_lang", room_width / 2.0, room_height / 2.0);
    if (keyboard_check_pressed(vk_o)) platform().device().message(room_get_name(room));
    if (keyboard_check_pressed(vk_r)) room_restart();
    if (keyboard_check_pressed(vk_left) && control_shift()) cycle_language(-1);
    if (keyboard_check_pressed(vk_right) && control_shift()) cycle_language(1);
    // The one aid that checks the system itself.
    if (device_mouse_check_button_pressed(0, mb_right) && global.os_type == OS::Windows && control_shift())
        platform().device().message(nlohmann::json(dbg_objects_at(mouse_x(), mouse_y())).dump());
}

void obj_dbg::cycle_language(int dir) {
    const int n = static_cast<int>(langs.size());
    // An index of -1 needs no special case: a step on gives 0, the first language, and a step back
    // gives -2, which wraps to the last one, n - 1.
    cur_lang_ind += dir;
    if (cur_lang_ind < 0) cur_lang_ind = n - 1;
    if (cur_lang_ind >= n) cur_lang_ind = 0;
    // Must be set before the calls below, since ssd takes its value from here.
    global.current_mod = langs[cur_lang_ind];
    ServiceUiHooks& ui = service_ui();
    // The dialog texts follow the cycled language, the table as well as the sprites.
    if (auto* app = instance_find<obj_app_services>(); app && ui.change_loc)
        ui.change_loc(app->loc_key, app->loc_val);
    if (ui.free_spr_text) ui.free_spr_text();
    if (ui.render_spr_text) ui.render_spr_text();
    ssd(global.current_mod, 5);
    room_restart();
}

std::vector<std::string> dbg_objects_at(double px, double py) {
    std::vector<std::pair<double, const Instance*>> hits;
    for (auto& p : world().list) {
        // Destroyed instances can still be in the list, so they are dropped before their mask is
        // tested.
        if (p->destroyed() || !instance_point_hit(*p, px, py, true)) continue;
        // The distance is to the instance's x and y, not to the edge of its mask, so a big sprite
        // hit far from that point ranks behind a small one.
        hits.emplace_back(point_distance(px, py, p->x, p->y), p.get());
    }
    // The stable sort keeps instances at equal distance in the order of the world's list.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.second->object_name());
    return names;
}
