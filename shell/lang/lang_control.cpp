/*
 * Runs the language screen as a switch between two states held in load: a grid of buttons, or a
 * progress bar while a pack is fetched. on_create collects the codes, builds the grid and may
 * start a download at once; request_download removes the buttons, and on_async moves the bar,
 * saves the finished language and leaves, or brings the grid back on an error. pending_loc ties
 * the service's answers to the request, so callers of request_download must see that it holds the
 * requested code. Name sprites pass between the buttons and names, with one owner at a time.
 */
#include "shell/lang/lang_control.h"

#include <algorithm>
#include <map>

#include "core/global.h"
#include "core/obj_downloader.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/debug.h"
#include "engine/platform/pack_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "shell/builtin_sprites.h"
#include "shell/lang/obj_btn_lang.h"
#include "shell/lang/obj_btn_loc_back.h"
#include "shell/obj_dlg.h"
#include "text/get_lang.h"
#include "text/interface_text.h"
#include "text/text_to_sprite.h"

namespace {
constexpr int ev_buttons = 0;

// The code XX stands for no language chosen yet; the first saved choice ends this state.
bool first_start() { return global.current_mod == "XX"; }

// Sends a first-session event once per installation; the flag is saved at once.
void once(const char* flag, const std::vector<nlohmann::json>& values) {
    if (global.metrica.get_flag(flag)) return;
    metrica_send_values("first_session", values);
    global.metrica.set_flag(flag, true);
    save_map(global.metrica, metrica_file);
}

void no_inet_screen_event() { once("first_no_inet", {"language_selection", "no_inet_screen"}); }

int panel_sprite() { return builtin_sprite("spr_lang_base"); }
} // namespace

bool lang_pack_ready(const std::string& code) {
    return code == "en" || pack_answer_ready(platform().packs().check(code));
}

void lang_toast() {
    // Reaches open dialogs only, so with none open nothing is shown; on_async opens its dialog
    // before calling this.
    with<obj_dlg>([](obj_dlg& d) {
        if (!d.toast) return;
        platform().device().toast("Check your network connection");
        d.toast = false;
        d.alarm[2] = 3 * room_speed;
    });
}

int lang_exit_room() {
    return global.room_pre == room_id("rm_start") ? room_id("rm_menu") : room_id("rm_parental");
}

bool lang_control::listed(const std::string& code) const {
    return std::find(lang_list.begin(), lang_list.end(), code) != lang_list.end();
}

void lang_control::on_create() {
    instance_create<obj_btn_loc_back>(60, 60, -10);
    lang_list.clear();
    pending_loc.clear();
    load = false;
    dl = 0;
    dl_size = 100;
    center_x = room_width / 2.0 + 25;
    center_y = room_height / 2.0 + 25;

    PackService& packs = platform().packs();
    std::string name = packs.list("./");
    // A service that never says "" must not hold the screen.
    for (int n = 0; !name.empty(); name = packs.list()) {
        // With the limit at 200, the 201st name ends the loop; a skipped "games" counts towards
        // the limit too.
        if (++n > lang_list_limit) {
            show_debug_message("language list: more than " + std::to_string(lang_list_limit) +
                               " names, the rest left out");
            break;
        }
        if (name != "games") lang_list.push_back(name);
    }
    // Added after the loop, so English is offered even when the service lists nothing or the list
    // is cut short. A duplicate from the service is dropped when on_user builds the order.
    lang_list.push_back("en");

    // The grid is built before any automatic download, so request_download can put its name
    // sprites aside for a rebuild after an error.
    event_user(*this, ev_buttons);

    wifi = loadSprite("lang/spr_no_wifi.png", "wifi");
    spr_sel = loadSprite("lang/spr_check.png", "spr_sel");
    spr_download = loadSprite("lang/spr_download.png", "spr_download");
    spr_bar = loadSprite("lang/progress_full.png", "spr_bar");
    spr_bar_back = loadSprite("lang/progress_empty.png", "spr_back");

    alarm[0] = lang_poll_seconds * room_speed;

    if (first_start()) {
        const std::string d = platform().device().language();
        if (platform().device().online()) {
            // Needs a listed language and an accepted request. A device set to en gets no
            // download, since request_download refuses it, and the buttons stay.
            if (listed(d) && request_download(d)) {
                pending_loc = d;
                global.auto_lang = true;
            }
        } else {
            pending_loc = d;
            if (listed(d)) {
                dlg_open("start_lang");
                no_inet_screen_event();
            }
        }
    } else if (global.update_lang) {
        if (request_download(global.current_mod)) pending_loc = global.current_mod;
    }
}

bool lang_control::request_download(const std::string& code) {
    if (code == "en") {
        show_debug_message("language: en is built in, nothing to download");
        return false;
    }
    if (pack_answer_r(platform().packs().download(code)) != "start") {
        show_debug_message("language: " + code + " download refused");
        return false;
    }
    load = true;
    // The sprites are taken first, because each button frees its own when destroyed.
    keep_names();
    instance_destroy_all<obj_btn_lang>();
    return true;
}

void lang_control::keep_names() {
    with<obj_btn_lang>([&](obj_btn_lang& b) {
        // A second sprite for a kept name stays with its button, which frees it; clearing text
        // below marks the sprite as handed over.
        if (b.text < 0 || names.count(b.locale)) return;
        names[b.locale] = b.text;
        b.text = -1;
    });
}

void lang_control::on_destroy() {
    // Only sprites not given back to a button are left here, so none is freed twice.
    for (const auto& [code, spr] : names)
        sprite_delete_safe(spr);
    names.clear();
}

void lang_control::on_user(int n) {
    if (n != ev_buttons) return;
    keep_names();
    instance_destroy_all<obj_btn_lang>();
    const bool o = platform().device().online();
    const std::string m = first_start() ? get_lang() : "";

    // The suggested or current language comes first, then the ready packs, then the rest. With de
    // current and cs, de, fr, en listed, of which only cs is not ready, the order is de, fr, en,
    // cs.
    std::vector<std::string> order;
    auto add = [&](const std::string& code) {
        if (std::find(order.begin(), order.end(), code) == order.end()) order.push_back(code);
    };
    if (first_start())
        add(listed(m) ? m : "en");
    else
        add(global.current_mod);
    // Each pack is asked about once per build.
    std::map<std::string, bool> ready;
    auto is_ready = [&](const std::string& code) {
        auto it = ready.find(code);
        return it != ready.end() ? it->second : (ready[code] = lang_pack_ready(code));
    };
    std::vector<std::string> later;
    for (const std::string& code : lang_list) {
        if (is_ready(code))
            add(code);
        else
            later.push_back(code);
    }
    for (const std::string& code : later)
        add(code);

    const int panel = panel_sprite();
    // Placed by the panel's own size, also when a placeholder stands in for it.
    const double dx = 0.22 * sprite_width_or(panel, 800), dy = 0.18 * sprite_height_or(panel, 460);
    const double sx = center_x - 1.5 * dx, sy = center_y - 1.5 * dy - 15;
    // Columns fill downwards, four buttons to each. With an 800 x 460 panel dx is 176 and dy 82.8,
    // so i = 5 lands in column 1, row 1, at center_x - 88 and center_y - 56.4. A 17th language
    // would start a fifth column.
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string& code = order[i];
        auto* b = instance_create<obj_btn_lang>(sx + dx * static_cast<double>(i / 4),
                                                sy + dy * static_cast<double>(i % 4));
        b->locale = code;
        b->online = o;
        if (code == global.current_mod) {
            b->sel = true;
            b->image_index = 1;
        }
        if (first_start() && code == m) b->blink = true;
        if (auto kept = names.find(code); kept != names.end()) {
            b->text = kept->second;
            names.erase(kept);
        } else {
            b->text = _text_to_sprite(get_text("lang_name", code), 22, 6);
        }
        b->download = !is_ready(code);
    }
}

void lang_control::on_alarm(int n) {
    if (n != 0) return;
    const bool o = platform().device().online();
    with<obj_btn_lang>([o](obj_btn_lang& b) { b.online = o; });
    alarm[0] = lang_poll_seconds * room_speed;
}

void lang_control::on_async(const nlohmann::json& map) {
    if (!map.is_object() || map.value("id", nlohmann::json()) != "remote_assets") return;
    // Answers name their pack: only the language asked for here is this screen's (a content
    // pack's "complete" must never save a language).
    if (map.contains("name") && (pending_loc.empty() || !pack_answer_for(map, pending_loc))) return;
    const nlohmann::json status = map.value("status", nlohmann::json());
    if (status == "download") {
        dl_size = pack_answer_size(map, "total_size");
        dl = pack_answer_size(map, "downloaded_size");
    } else if (status == "complete") {
        if (global.auto_lang) once("first_auto", {"language_selection", "auto"});
        if (!global.metrica.get_flag("first_success_lang"))
            once("first_success_lang", {"language_selection", "language_success", pending_loc});
        else
            metrica_send("language_selection", "language_success", pending_loc);
        // The events above are sent in either case; language and room change only while a download
        // of this screen runs.
        if (!load) return;
        global.auto_lang = false;
        global.update_lang = false;
        global.current_mod = pending_loc;
        save_settings();
        dl = 0;
        load = false;
        room_goto_ext(room_id("rm_menu"), 0, true);
    } else if (status == "error") {
        dl = 0;
        load = false;
        // The request removed the buttons, so every error rebuilds them; load is already cleared,
        // so the panel is drawn again.
        event_user(*this, ev_buttons);
        if (first_start() || global.update_lang) {
            if (!listed(platform().device().language())) return;
            dlg_open("start_lang");
            if (first_start()) no_inet_screen_event();
            lang_toast();
        } else {
            dlg_open("no_inet");
        }
    }
}

double lang_control::fill() const {
    // Written this way round, the test also turns a NaN size into 0. Otherwise 30 of 120 gives
    // 0.25, and more than the total is held at 1.
    if (!(dl_size > 0)) return 0;
    return std::clamp(dl / dl_size, 0.0, 1.0);
}

void lang_control::on_draw() {
    if (!load) {
        const int panel = panel_sprite();
        if (sprite_exists(panel)) draw_sprite(panel, 0, center_x, center_y);
        return;
    }
    if (sprite_exists(spr_bar_back)) draw_sprite(spr_bar_back, 0, 512, 288);
    if (!sprite_exists(spr_bar)) return;
    // The visible part grows with the track: a 400 pixel background at 0.25 shows 100 pixels. The
    // offsets are subtracted because draw_sprite_part ignores the sprite's origin.
    const double w = sprite_get_width(spr_bar_back) * fill();
    draw_sprite_part(spr_bar, 0, 0, 0, w, sprite_get_height(spr_bar), 512 - sprite_get_xoffset(spr_bar),
                     288 - sprite_get_yoffset(spr_bar) - 4);
}
