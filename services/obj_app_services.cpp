/*
 * Starts the app-wide services and carries their answers on. A remote fetch that succeeds arms an
 * alarm that reads and reports the value; one that fails starts a frame countdown, after which the
 * default is reported unless a success came meanwhile. Room events keep the previous room, offer
 * the rating prompt and rebuild the dialog texts after a language choice.
 */
#include "services/obj_app_services.h"

#include "core/dlog.h"
#include "core/global.h"
#include "engine/gfx/text_render.h"
#include "engine/io/debug.h"
#include "engine/platform/platform.h"
#include "engine/platform/remote_config.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "services/async_fields.h"
#include "services/obj_upd.h"
#include "services/ui_hooks.h"
#include "services/update_map.h"

namespace {
constexpr int t_network = 0, t_read_remote = 1;
} // namespace

void obj_app_services::on_create() {
    persistent = true;
    first_start = true;
    global.room_pre = no_room;
    if (global.os_type == OS::Android) text_select_family("Roboto");
    if (auto& f = service_ui().loc_text) f(loc_key, loc_val);
    if (auto& f = service_ui().render_spr_text) f();
    global.priority = 0;
    global.rm_main_menu = room_id("rm_menu");
    fail_flag = false;
    // A hundred seconds in frames. The count is never refilled, so the wait runs at most once in
    // the object's life.
    fail_tm = 100 * room_speed;
    check_network();
    platform().remote().init("promo_Z2;1", 0);
    // The update prompt on the menu lives beside the other services.
    if (!instance_exists<obj_upd>()) instance_create<obj_upd>(0, 0);
}

void obj_app_services::check_network() {
    online = platform().device().online();
    // While offline the check repeats every five seconds; once online the alarm is off and no
    // further check is scheduled.
    alarm[t_network] = online ? -1 : 5 * room_speed;
}

void obj_app_services::on_step() {
    if (!fail_flag) return;
    if (--fail_tm > 0) return;
    fail_tm = 0;
    fail_flag = false;
    if (!global.remote_init) report_remote("default_" + value_to_text(global.promo_Z2));
}

void obj_app_services::on_alarm(int n) {
    if (n == t_network) check_network();
    if (n == t_read_remote) read_remote();
}

void obj_app_services::report_remote(const std::string& value) {
    // The fetched value goes to "Received_remote" on iOS only; the defaults on every system.
    bool fetched = value.rfind("default_", 0) != 0;
    if (!fetched || global.os_type == OS::iOS) metrica_send("Received_remote", "promo_Z2", value);
    if (global.run_count == 1) metrica_send("Received_remote_first_launch", "promo_Z2", value);
}

void obj_app_services::read_remote() {
    nlohmann::json v = platform().remote().value("promo_Z2");
    if (v.is_null()) return;
    if (!v.is_number()) {
        show_debug_message("remote: promo_Z2 is not a number; kept " + value_to_text(global.promo_Z2));
        return;
    }
    // Reported before the adjustment below, so a fetched 0 reaches analytics as 0 while the global
    // becomes 1.
    report_remote(value_to_text(v));
    double z = v.get<double>();
    global.promo_Z2 = z == 0 ? 1 : z;
}

void obj_app_services::on_room_start() {
    // Runs 3, 6, 9 and so on qualify. The flag drops even when the rating was already given, so
    // later visits in this run skip the check.
    if (room == room_id("rm_parental") && global.run_count > 0 && global.run_count % 3 == 0 && first_start) {
        first_start = false;
        if (global.os_type == OS::iOS)
            platform().device().request_review();
        else if (global.setting.get_number("rate", 0) == 0)
            if (auto& f = service_ui().dialog_open) f("rate_us");
    }
    if (global.room_pre == room_id("rm_langSel")) {
        // The table is rebuilt first, then the old sprites are freed before new ones are rendered,
        // because freeing drops every dialog text sprite.
        if (auto& f = service_ui().change_loc) f(loc_key, loc_val);
        if (auto& f = service_ui().free_spr_text) f();
        if (auto& f = service_ui().render_spr_text) f();
    }
}

void obj_app_services::on_room_end() {
    // These rooms are only passed through: going from the menu through one of them to another room
    // leaves the menu as the previous room.
    if (room == room_id("rm_free_res") || room == room_id("rm_universal_inter")) return;
    global.room_pre = room;
}

void obj_app_services::on_async(const nlohmann::json& map) {
    std::string id = async_text(map, "id");
    if (id == "remote_config") {
        if (async_number(map, "fetch") != 0) {
            global.remote_init = true;
            alarm[t_read_remote] = 1;
        } else if (!fail_flag && fail_tm > 0) {
            // A second failure during the wait does not restart it.
            fail_flag = true;
        }
    } else if (id == "Update") {
        upd_record_answer(async_text(map, "event"));
    }
}
