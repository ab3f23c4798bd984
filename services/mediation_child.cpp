#include "services/mediation_child.h"

#include "core/global.h"
#include "core/obj_mtPool.h"
#include "core/screen_fit.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/ad_rooms.h"
#include "services/ad_view.h"
#include "services/analytics.h"
#include "services/async_fields.h"
#include "services/service_settings.h"

namespace {
constexpr int t_banner_request = 1, t_banner_place = 3, t_banner_free = 4, t_inter_load = 5,
              t_inter_silent = 6, t_cooldown = 10;
// A requested interstitial that the service has not answered for this long is given up.
constexpr double inter_silence_secs = 30;

int secs(double s) { return static_cast<int>(s * room_speed); }

// The freeing room and the ad holding room are passed through without changing the banner.
bool pass_through(int rm) { return rm == room_id("rm_free_res") || rm == room_id("rm_universal_inter"); }

// A finger went down this frame; the touch pool reads the devices first and keeps what it saw.
bool tapped() {
    if (auto* pool = instance_find<obj_mtPool>()) {
        for (bool p : pool->mt_left_pressed)
            if (p) return true;
        return false;
    }
    for (int d = 0; d < 5; ++d)
        if (device_mouse_check_button_pressed(d)) return true;
    return false;
}
} // namespace

mediation_child* mediation_get() {
    if (auto* m = instance_get_as<mediation_child>(global.mediation_obj)) return m;
    return instance_find<mediation_child>();
}

void mediation_event(int ev) {
    if (auto* m = mediation_get()) event_user(*m, ev);
}

void mediation_child::on_create() {
    persistent = true;
    global.ads_list = ad_rooms_build();
    time_inter = true;
    int_load = false;
    cb_obj = cb_ev = noone;
    inter_count = 0;
    xx_pad = yy_pad = 0;
    bool ios = global.os_type == OS::iOS;
    const std::string& key = ios ? service_settings().ad_key_ios : service_settings().ad_key_other;
    if (!key.empty() && !ad_key_valid(key))
        show_debug_message("ads: the app key setting is not nine hexadecimal digits");
    AdService& ads = platform().ads();
    ads.init(key, ios ? 0 : 1);
    alarm[t_banner_request] = secs(5);
    alarm[t_inter_load] = secs(30);
    b_width = ads.banner_width();
    b_height = ads.banner_height();
    screen_fit_banner() = std::array{b_width, b_height};
}

void mediation_child::on_destroy() { screen_fit_banner().reset(); }

void mediation_child::on_step() {
    // The stand-in interstitial closes on a tap as well as by itself.
    if (inter_shown && tapped()) platform().ads().inter_dismiss();
    // A requester that stopped waiting (its fallback timer fired or it is gone) gets no late
    // call back, and the sounds paused for the interstitial play again.
    if (cb_obj == noone) return;
    Instance* req = instance_get(cb_obj);
    if (!req) {
        cb_obj = cb_ev = noone;
        cb_watch = -1;
        release_audio();
        return;
    }
    int t = req->alarm[0];
    if (cb_watch > 0 && (t <= 0 || t > cb_watch)) {
        cb_obj = cb_ev = noone;
        cb_watch = -1;
        release_audio();
        return;
    }
    cb_watch = t;
}

void mediation_child::on_alarm(int n) {
    AdService& ads = platform().ads();
    switch (n) {
    case t_banner_request:
        ads.banner_add();
        break;
    case t_banner_place:
        if (global.ad < 0.5) break;
        if (!ads.banner_exists()) {
            if (alarm[t_banner_request] <= 0) alarm[t_banner_request] = 1;
            break;
        }
        set_banner_position(room);
        break;
    case t_banner_free:
        ads.banner_remove();
        break;
    case t_inter_load:
        if (!int_load) ads.inter_load();
        break;
    case t_inter_silent:
        if (inter_shown) inter_abandon("no answer from the service");
        break;
    case t_cooldown:
        time_inter = true;
        break;
    }
}

void mediation_child::on_user(int n) {
    AdService& ads = platform().ads();
    switch (n) {
    case 0: // hide; removed later unless shown again
        ads.banner_set_visible(false);
        alarm[t_banner_place] = -1;
        alarm[t_banner_free] = secs(25);
        break;
    case 1: // show
        if (global.ad < 0.5) break;
        ads.banner_set_visible(true);
        alarm[t_banner_free] = -1;
        break;
    case 10: // interstitial request
        if (global.ad < 0.5 || !time_inter) break;
        if (!int_load) {
            alarm[t_inter_load] = secs(2);
            break;
        }
        if (!audio_held) audio_pause_all();
        audio_held = true;
        inter_shown = true;
        cb_watch = -1;
        ++inter_count;
        metrica_send("ads_counter", "before_inter", inter_count);
        metrica_send("ads_counter", "before_inter", "tick");
        alarm[t_inter_silent] = secs(inter_silence_secs);
        ads.inter_show("");
        break;
    }
}

void mediation_child::on_room_start() {
    if (pass_through(room)) return;
    if (is_ad_room(global.room_pre)) return; // that room's end already moved or hid the banner
    if (!is_ad_room(room)) return;
    alarm[t_banner_place] = 40;
}

void mediation_child::on_room_end() {
    if (pass_through(room)) return;
    if (is_ad_room(room) && is_ad_room(global.room_next)) {
        if (global.ad >= 0.5) set_banner_position(global.room_next);
        return;
    }
    event_user(*this, 0);
}

void mediation_child::on_async(const nlohmann::json& map) {
    // Back from elsewhere with the interstitial still unanswered: its answer was lost on the way.
    if (async_text(map, "id") == "app") {
        if (async_text(map, "event") == "foreground" && inter_shown) inter_abandon("back in the foreground");
        return;
    }
    if (async_text(map, "id") != "ads") return;
    std::string type = async_text(map, "type"), action = async_text(map, "action");
    double sta = async_number(map, "sta");
    if (type == "banner") {
        if (action != "load") return;
        if (sta == 1)
            alarm[t_banner_place] = 10;
        else
            alarm[t_banner_request] = secs(15);
        return;
    }
    if (type != "inter") return;
    if (action == "load") {
        int_load = sta == 1;
        if (sta == 0) alarm[t_inter_load] = secs(15);
    } else if (action == "close") {
        if (sta == 1) {
            call_back();
            metrica_send("ads_counter", "after_inter", inter_count);
            metrica_send("ads_counter", "after_inter", "tick");
            inter_gone(true);
            int_load = false;
        } else {
            // The requester's own fallback ends its wait; the sounds must not stay paused.
            inter_shown = false;
            release_audio();
        }
    } else if (action == "show" && sta == 1) {
        // On screen: it takes as long as it takes, until it closes or the app comes back.
        alarm[t_inter_silent] = -1;
    } else if (action == "show" && sta == 0) {
        call_back();
        inter_gone(false);
    }
}

void mediation_child::inter_abandon(const char* why) {
    show_debug_message(std::string("ads: the interstitial is given up (") + why + ")");
    // The requester's own fallback goes on; a late answer calls nobody back.
    cb_obj = cb_ev = noone;
    cb_watch = -1;
    int_load = false;
    inter_gone(false);
}

void mediation_child::call_back() {
    int obj = cb_obj, ev = cb_ev;
    cb_obj = cb_ev = noone;
    cb_watch = -1;
    Instance* inst = instance_get(obj);
    if (!inst) return;
    inst->alarm[0] = -1;
    if (ev >= 0 && ev <= 15) event_user(*inst, ev);
}

void mediation_child::release_audio() {
    if (!audio_held) return;
    audio_held = false;
    audio_resume_all();
}

void mediation_child::inter_gone(bool cooldown) {
    inter_shown = false;
    alarm[t_inter_silent] = -1;
    release_audio();
    if (cooldown) time_inter = false;
    alarm[t_inter_load] = secs(2);
    alarm[t_cooldown] = secs(30);
}

void mediation_child::no_fill(const std::string& kind) { metrica_send("ads_counter", "no_fill", kind); }

void mediation_child::set_banner_position(int rm) {
    auto corner = ad_room_corner(rm);
    if (!corner) return;
    platform().ads().banner_set_position(banner_h_code(*corner), banner_v_code(*corner));
    banner_frame_corner(*corner, window_get_width(), window_get_height(), b_width, b_height, xx_pad, yy_pad);
    event_user(*this, 1);
}

void mediation_child::on_draw_gui() { ad_view_draw(*this); }
