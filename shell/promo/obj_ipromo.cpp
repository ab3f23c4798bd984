/*
 * Shows a promo banner in the menu and paces its returns. The persistent control waits on alarm 0
 * and creates the banner once its conditions hold. The banner plays its entrance, loops until its
 * own alarm 0 and then plays its exit, whose end destroys it. Its destruction sets the control's
 * alarm to the banner's pause, and the wait begins again.
 */
#include "shell/promo/obj_ipromo.h"

#include <algorithm>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/platform.h"
#include "engine/platform/promo_service.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/service_settings.h"
#include "shell/answer_depth.h"
#include "shell/builtin_sprites.h"

namespace {
bool windows() { return global.os_type == OS::Windows; }
} // namespace

void obj_ipromo_control::on_create() {
    persistent = true;
    // Windows does not wait for the service; elsewhere this stays false until on_async receives
    // the init event.
    initialize = windows();
    room_list = {room_id("rm_menu")};
    platform().promo().init();
}

void obj_ipromo_control::on_async(const nlohmann::json& map) {
    // value throws on anything but an object, hence the first test; with json defaults a missing
    // field or one of another type simply compares unequal.
    if (!map.is_object() || map.value("id", nlohmann::json()) != "ipromo" ||
        map.value("event", nlohmann::json()) != "init")
        return;
    initialize = true;
    alarm[0] = 2 * room_speed;
}

void obj_ipromo_control::on_room_start() {
    // Entering a listed room sets the wait to one second, even if a longer pause was running.
    if (std::find(room_list.begin(), room_list.end(), room) != room_list.end()) alarm[0] = room_speed;
}

void obj_ipromo_control::on_alarm(int n) {
    if (n != 0) return;
    // Set first, so that an early return below means another try in five seconds.
    alarm[0] = 5 * room_speed;
    const bool listed = std::find(room_list.begin(), room_list.end(), room) != room_list.end();
    if (!initialize || !listed || !platform().device().online() || global.ad != 1) return;
    if (!windows() && !platform().promo().validate()) return;
    // Must come before the creation: a banner that destroys itself in on_create may already have
    // set this alarm again when instance_create returns.
    alarm[0] = -1;
    instance_create<obj_ipromo>(room_width / 2.0, room_height / 2.0, ipromo_banner_depth);
}

void obj_ipromo::play(const char* anim, bool loop) {
    if (SkeletonInstance* sk = skeleton(); sk && sk->set_animation(anim)) sk->set_loop(loop);
}

void obj_ipromo::on_create() {
    mtObj::on_create();
    depth = ipromo_banner_depth;
    sprite_index = builtin_skeleton("spr_ipromo_obj");
    play("0_action_0", false);
    time_life = 5 * room_speed;
    time_pause = 10 * room_speed;
    url = service_settings().ipromo_placeholder_link;
    // The shared default picture; on_destroy deletes spr_asset only when it is a different one.
    spr_asset = spr_gear;
    if (!windows()) {
        const PromoService& s = platform().promo();
        // time_pause is still ten seconds here, so an empty promo holds the control back that
        // long.
        if (s.current() == "empty_promo") {
            instance_destroy(this);
            return;
        }
        time_life = s.life() * room_speed;
        time_pause = s.pause() * room_speed;
        url = s.link();
        if (!s.image().empty()) {
            const int img = sprite_add(s.image(), 1);
            // A picture that fails to load leaves spr_gear in place.
            if (sprite_exists(img)) spr_asset = img;
        }
    }
    // At least one frame, so that a life of 0 still gets an alarm that runs out.
    alarm[0] = std::max(1.0, time_life);
}

void obj_ipromo::on_alarm(int n) {
    if (n != 0) return;
    // Keeps an entrance that ends after this point from starting the loop over the exit.
    leaving = true;
    play("0_action_1", false);
}

void obj_ipromo::on_animation_end(const std::string& anim) {
    if (anim == "0_action_1") {
        instance_destroy(this);
    } else if (anim == "0_action_0" && !leaving) {
        play("0_action_0_", true);
    }
}

void obj_ipromo::on_mt_press(int dev) {
    // On Windows a tap opens url in any case, elsewhere only when the promo is not an ad.
    if (!platform().promo().is_ad() || windows()) platform().device().open_url(url);
}

void obj_ipromo::on_room_end() { instance_destroy(this); }

void obj_ipromo::on_destroy() {
    if (spr_asset != spr_gear) sprite_delete_safe(spr_asset);
    spr_asset = -1;
    if (auto* c = instance_find<obj_ipromo_control>())
        c->alarm[0] = static_cast<int>(std::max(1.0, time_pause));
}
