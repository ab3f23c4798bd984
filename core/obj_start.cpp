/*
 * Runs the start screen as a chain of steps linked by user events and alarms. Event 1 makes the
 * persistent instances and sets alarm 1, which raises event 0; that makes the ad controller and
 * sets alarm 0, which calls route(). The logo's end and the arrival of the assets can come in
 * either order, and the later of the two starts the chain. On Windows on_create raises both events
 * itself and routes without waiting for the logo.
 */
#include "core/obj_start.h"

#include "core/dlog.h"
#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "core/start_hooks.h"
#include "core/startupset.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"
#include "engine/io/save_area.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/pack_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
bool windows() { return global.os_type == OS::Windows; }

int start_logo_sound() {
    int s = audio_get_sound("snd_start_logo");
    // A sound already registered under this name is reused, so creating the object again does not
    // add a second one.
    if (s < 0) s = audio_sound_add("snd_start_logo", asset_path(start_logo_sound_file));
    return s;
}
} // namespace

void obj_start::on_create() {
    platform().analytics().metrics_init();
    global.remote_init = false;
    start_optimize = false;
    assets_init = platform().device().os() != OS::Android;
    startupset();

    sprite_index = sprite_add(asset_path(start_logo_file), start_logo_frames);
    if (sprite_exists(sprite_index))
        sprite_set_offset(sprite_index, sprite_get_width(sprite_index) / 2.0,
                          sprite_get_height(sprite_index) / 2.0);
    image_index = 0;
    image_speed = start_logo_speed;

    if (windows()) {
        event_user(*this, 1);
        event_user(*this, 0);
        // Event 0 has just set alarm 0 to 10. This shortens the wait to 1, so it must come after
        // that call.
        alarm[0] = 1;
        return;
    }
    const int sound = start_logo_sound();
    if (auto& play = start_hooks().play_sound) logo_sound = play(sound);
}

void obj_start::on_step() {
    // A logo that did not load has no frames and would never end: count it as played.
    if (!logo_ended && image_number() <= 0) {
        show_debug_message("start: no logo frames");
        end_logo();
    }
}

// Only an alarm above 2 is cut short, so one that is not running is not started here.
void obj_start::on_end_step() {
    // Once the remote configuration has arrived, the route need not wait any longer.
    if (global.remote_init && logo_ended && alarm[0] > 2) alarm[0] = 1;
}

void obj_start::on_animation_end(const std::string&) {
    if (!logo_ended) end_logo();
}

void obj_start::end_logo() {
    logo_ended = true;
    image_speed = 0;
    // Holds the last frame, index 23 of a 24-frame strip, until the route deletes the sprite.
    image_index = image_number() > 0 ? image_number() - 1 : 0;
    if (assets_init) {
        show_debug_message("start: anim final");
        event_user(*this, 1);
    }
}

void obj_start::on_async(const nlohmann::json& map) {
    // The object check comes first because value() throws on other JSON kinds. A missing id
    // becomes null and compares unequal.
    if (!map.is_object() || map.value("id", nlohmann::json()) != "assets_copy") return;
    assets_init = true;
    show_debug_message("start: check_copy finall");
    if (global.os_type == OS::Android && !file_exists(first_start_file)) {
        // Must be set before event 1 is raised below, which reads it to choose its wait. If the
        // marker file cannot be written, the next launch counts as a first start again.
        start_optimize = true;
        if (!file_text_write_all(first_start_file, "kek"))
            show_debug_message("start: " + std::string(first_start_file) + " could not be written");
    }
    if (logo_ended) event_user(*this, 1);
}

void obj_start::on_user(int n) {
    if (n == 1) {
        // The notice and the logo's end may both ask; the services are made once.
        if (services_made) return;
        services_made = true;
        show_debug_message("start: create objects");
        if (auto& make = start_hooks().persistent_instances) make();
        alarm[1] = start_optimize ? 3 * room_speed : 10;
    } else if (n == 0) {
        if (ad_made) return;
        ad_made = true;
        // At 60 steps a second the long wait is 180 steps; on_end_step cuts it once the
        // configuration is there.
        alarm[0] = start_optimize && !global.remote_init ? 3 * room_speed : 10;
        show_debug_message("start: goto next time out = " + std::to_string(alarm[0]));
        if (auto& make = start_hooks().ad_controller) global.mediation_obj = make();
    }
}

void obj_start::on_alarm(int n) {
    if (n == 1) {
        event_user(*this, 0);
        show_debug_message("start: create objects end");
    } else if (n == 0) {
        route();
    }
}

void obj_start::route() {
    sprite_delete_safe(sprite_index);
    // With the id at -1, on_draw paints only the white background and on_cleanup does not delete
    // the sprite a second time.
    sprite_index = -1;
    show_debug_message("start: goto next finall");
    const std::string lang = global.current_mod;
    if (lang != "XX" && lang != "en") {
        show_debug_message("CHEKC START = " + lang);
        std::string rs = platform().packs().check(lang);
        dlog("use_rasc rs = " + rs);
        // The exact ready reply skips the parse. Of the other replies only an object whose "r" is
        // "not_ready" opens the language screen; unreadable text falls through to the menu.
        if (rs != R"({"r":"ready"})") {
            bool ok = false;
            nlohmann::json j = json_parse_safe(rs, ok);
            if (ok && j.is_object() && j.value("r", nlohmann::json()) == "not_ready") {
                global.update_lang = true;
                room_goto(room_id("rm_langSel"));
                return;
            }
        }
    }
    if (lang == "XX") {
        if (platform().device().language() == "en") {
            // Set before save_settings(), which copies current_mod into the saved map.
            global.current_mod = "en";
            save_settings();
            room_goto(room_id("rm_menu"));
        } else {
            room_goto(room_id("rm_langSel"));
        }
        return;
    }
    room_goto(room_id("rm_menu"));
}

void obj_start::on_draw() {
    draw_clear(c_white);
    if (sprite_exists(sprite_index)) draw_sprite(sprite_index, image_index, x, y);
}

void obj_start::on_cleanup() {
    if (sprite_exists(sprite_index)) sprite_delete(sprite_index);
    sprite_index = -1;
}
