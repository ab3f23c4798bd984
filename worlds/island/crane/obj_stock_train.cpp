/*
 * Forms the train one car at a time, brings it in with its cargo and sends it off, and also runs
 * the steam puffs and the barge. Each car's first alarm places it behind the previous one and
 * creates the next; the last car starts all the paths together. Cars at their path's end and the
 * docked barge report to the controller, and the cars also widen its placement band. The barge's
 * sailing out moves the chain on.
 */
#include "worlds/island/crane/obj_stock_train.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/player_calls.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/crane/obj_stock_controller.h"
#include "worlds/island/crane/obj_stock_item.h"
#include "worlds/island/crane/obj_stock_item_kucha.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"

namespace {
obj_stock_controller* controller() { return instance_find<obj_stock_controller>(); }
obj_stock_train* first_with_path() {
    obj_stock_train* out = nullptr;
    with<obj_stock_train>([&](obj_stock_train& t) {
        // Any car's path will do, since the wagons' paths are copies of the one given to the
        // locomotive.
        if (!out && path_exists(t.my_path)) out = &t;
    });
    return out;
}
} // namespace

void obj_stock_train::on_create() {
    image_xscale = image_yscale = 0.78;
    depth = -11;
    alarm[0] = 1;
    alarm[1] = 30;
    prev_x_ = x;
}

bool obj_stock_train::play(const std::string& anim) { return dock_play(*this, anim, true); }

void obj_stock_train::on_alarm(int n) {
    if (n == 0) {
        if (is_locomotive) {
            wheel_snd = sndPlay("games/island/sound/game/stock/gc_train", true);
            // The sound starts silent; the step event sets its volume from the speed.
            if (wheel_snd != noone) audio_gain(wheel_snd, 0, 0);
        }
        const int cars = instance_number<obj_stock_train>();
        // A wagon is created centred on the left edge of the car ahead, and its own width is known
        // only now that its sprite and skin are set. Moving it left by half that width makes the
        // edges meet: created at 850 and 200 wide, it ends at 750. The locomotive is not measured
        // here, so its width must already be set.
        if (cars > 1 && !is_locomotive) {
            const BBox b = bbox();
            width = b.right - b.left;
            x -= width / 2;
            if (obj_stock_train* f = first_with_path(); f && f != this) my_path = path_duplicate(f->my_path);
        }
        // The count includes the locomotive: with stock_vag_cnt at 2, counts 1 and 2 add a wagon
        // and count 3 starts the ride.
        if (cars < global.stock_vag_cnt + 1) {
            auto* w = instance_create<obj_stock_train>(x - width / 2, y, -11);
            w->ind = ind + 1;
            w->sprite_index = scr_load_sprite("spr_stock_vag", "stock/trains/trains.json");
            auto* c = controller();
            const std::string skin =
                c && w->ind < static_cast<int>(c->vag_info.size()) ? c->vag_info[w->ind] : std::string();
            SkeletonInstance* s = w->skeleton();
            // A skin the skeleton does not have is replaced by a random one of "1", "2" and "3".
            if (s && !s->set_skin(skin)) s->set_skin(std::to_string(irandom_range(1, 3)));
            w->play("action");
        } else {
            start_all();
        }
    } else if (n == 1 && is_locomotive) {
        if (image_speed != 0 && dock_animation(*this) == "action") {
            auto* s = instance_create<obj_stock_locom_smoke>(x - 29.44, y - 244, depth + 1);
            s->start(x);
        }
        // Puffs come faster with speed: every 15 steps at image_speed 1, 23 at 0.5 and 30 at rest.
        // The alarm is set again even when no puff was made, or the steam would never resume.
        alarm[1] = std::max(1, static_cast<int>(std::lround(15 * (2 - image_speed))));
    }
}

void obj_stock_train::start_all() {
    with<obj_stock_train>([](obj_stock_train& t) {
        if (!path_exists(t.my_path)) return;
        // The last argument makes the path relative to where each instance stands, so cars and
        // cargo keep their spacing during the ride.
        path_start(t, t.my_path, 50, 0, false);
        t.following = true;
    });
    auto ride = [this](Instance& i) {
        const int p = path_duplicate(my_path);
        if (p < 0) return;
        // The car that starts the ride owns the cargo's path copies and deletes them when
        // destroyed, so it must outlive the ride.
        copies_.push_back(p);
        path_start(i, p, 50, 0, false);
    };
    with<obj_stock_item>(ride);
    with<obj_stock_item_kucha>(ride);
}

void obj_stock_train::on_step() {
    const double dx = x - prev_x_;
    if (following) image_speed = std::clamp(dx / 10, 0.0, 1.0);
    if (move_out > 0) {
        x += move_out;
        // The departure gains 1 px a step up to 20, and the animation speed rises with it from
        // 0.05 to 1.
        image_speed = move_out / 20;
        move_out = std::min(20.0, move_out + 1);
    }
    if (is_locomotive && wheel_snd != noone) {
        const double r = global.view_x_2;
        // Fades the wheels past the view's right edge: full volume up to 200 px beyond it, half at
        // 1450 px, and never below a tenth before the speed factor is applied.
        const double f = x + 200 > r ? std::clamp((r + 2500 - x + 200) / 2500, 0.1, 1.0) : 1.0;
        audio_gain(wheel_snd, std::clamp(std::abs(dx) / 10, 0.0, 1.0) * f, 5);
    }
    prev_x_ = x;
}

void obj_stock_train::on_path_end() {
    path_end(*this);
    // Must be cleared, or the next step would set image_speed from a standing car and freeze the
    // idle animation.
    following = false;
    play("idle");
    image_speed = 1;
    auto* c = controller();
    if (!c) return;
    c->arrived();
    with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
        if (k.kucha_type != "in") return;
        const BBox b = k.bbox();
        c->widen_band(b.left - 70, b.right + 70);
    });
    Instance* boat = instance_get(c->boat);
    with<obj_stock_item>([&](obj_stock_item& it) {
        // Every car repeats this, which does no harm because the band only grows. A barge at x 800
        // and a slot offset of 145.22 give 875.22 to 1015.22.
        const double sx = (boat ? boat->x : 0) + it.my_end_pos[0];
        c->widen_band(sx - 70, sx + 70);
    });
}

void obj_stock_train::on_user(int n) {
    if (n != 1) return;
    following = false;
    move_out += 1;
}

void obj_stock_train::on_destroy() {
    if (path_exists(my_path)) path_delete(my_path);
    for (int p : copies_)
        if (path_exists(p)) path_delete(p);
    copies_.clear();
}

void obj_stock_locom_smoke::start(double loco_x) {
    const std::string n = std::to_string(irandom(2));
    sprite_index = scr_load_sprite("spr_loc_smoke_" + n, "stock/trains/smoke/steam_" + n + ".png");
    image_xscale = image_yscale = 0;
    int streams[3];
    for (int k = 0; k < 3; ++k)
        streams[k] = scr_load_stream("smoke_snd_" + std::to_string(k),
                                     "game/stock/smoke_snd_" + std::to_string(k) + ".ogg", false, false);
    const int play = snd(streams[irandom(2)], false, 10);
    const double r = global.view_x_2;
    // A locomotive 150 px past the edge gives half volume, and 300 px or more gives silence.
    if (play > 0 && x > r) audio_sound_gain(play, std::clamp((r + 300 - loco_x) / 300, 0.0, 1.0), 0);
}

void obj_stock_locom_smoke::on_step() {
    y -= 5;
    // Closes 3% of the gap to full size each step: 0, 0.03, 0.0591 and so on.
    image_xscale = image_yscale = image_xscale + (1 - image_xscale) * 0.03;
    image_alpha -= 0.001;
    const double h = sprite_exists(sprite_index) ? sprite_get_height(sprite_index) : 0;
    if (image_alpha <= 0 || y < global.view_y - h) instance_destroy(this);
}

bool obj_stock_boat::play(const std::string& anim, bool loop) { return dock_play(*this, anim, loop); }

void obj_stock_boat::on_animation_end(const std::string& anim) {
    if (done) return;
    if (anim == "stock_in") {
        play("stock_idle", true);
        if (auto* c = controller()) c->arrived();
    } else if (anim == "stock_out") {
        // Set before moving on, so a further end event from the frozen skeleton cannot advance the
        // chain twice.
        done = true;
        if (SkeletonInstance* s = skeleton()) {
            s->set_frame(s->frame_count());
            s->set_rate(0);
        }
        image_speed = 0;
        next_island_game();
    }
}
