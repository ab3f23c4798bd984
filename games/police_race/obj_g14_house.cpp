// The police station at the end of a level, and the controller's laying of it ahead of the view.
#include <cmath>

#include "core/global.h"
#include "engine/audio/audio_plays.h"
#include "engine/physics/physics.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_bridge.h"
#include "games/police_race/obj_g14_btn_repair.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_tonel.h"
#include "shell/voice_play.h"

void obj_g14_house::on_create() {
    if (auto* c = race_control()) sprite_index = c->spr_house;
    if (auto* s = skeleton()) s->set_animation("idle_close");
    // Clears obstacles and bolts from 500 px before the station onward, with no limit on the far
    // side, so the car's approach is empty.
    const double from = x - 500;
    auto clear = [&](Instance& i) {
        if (i.x > from) instance_destroy(&i);
    };
    with<obj_g14_tramp>(clear);
    with<obj_g14_luke>(clear);
    with<obj_g14_byaka>(clear);
    with<obj_g14_flash>(clear);
}

void obj_g14_house::on_step() {
    auto* car = instance_find<obj_g14_police>();
    if (!car) return;
    if (x + 1024 < car->x) {
        instance_destroy(this);
        return;
    }
    // Opens once: a station at x = 5000 reacts when the car is strictly between 4800 and 5200, and
    // car_near blocks a second run.
    if (car_near || std::fabs(car->x - x) >= 200) return;
    car_near = true;
    if (auto* c = race_control()) sound_play(true, c->stream("loaded_house_open"));
    if (auto* s = skeleton()) s->set_animation("action_open");
    image_speed = 1;
    car->set_animation("idle3");
    car->house_x = x - 30;
    car->house_y = y;
    car->brocken = false;
    // Any damage is mended here without taps.
    if (auto* btn = race_repair_button(); btn && btn->brocken_counter > 0) {
        if (auto* c = race_control()) sound_play(true, c->stream("loaded_repair"));
        btn->downgrade = true;
        btn->brocken_counter = 0;
    }
    car->to_house = false;
    car->stop = true;
    // The wheel joints must stop driving the car as well, not only its own stop flag be set.
    physics_joint_enable_motor(car->backWheel_j, false);
    physics_joint_enable_motor(car->abackWheel_j, false);
    // Only a full bar is emptied, and the check on perc_need avoids starting that twice.
    if (auto* bar = race_bar(); bar && bar->perc_cur >= 1 && bar->perc_need != 0) {
        bar->perc_need = 0;
        bar->downgrade = true;
    }
}

void obj_g14_house::on_animation_end(const std::string& anim) {
    if (anim != "action_open") return;
    // One animation serves both directions: a negative image_speed means it was played backwards,
    // so it ended with the door closed.
    if (auto* s = skeleton()) s->set_animation(image_speed < 0 ? "idle_close" : "idle_open");
    image_speed = 1;
}

void obj_g14_house::on_destroy() {}

// Cuts the track at the surface piece nearest to a point 300 px beyond the right edge of the view,
// then adds three flat pieces and the station. It can return early without changing anything;
// house_stop is cleared only once the station stands.
void obj_g14_control::lay_house() {
    const View& v = view0();
    double px = v.x - global.deltaW + global.game_w + 300, py = v.y - global.deltaH + global.game_h / 2;
    bool near_bridge = false;
    with<obj_g14_bridge>([&](obj_g14_bridge& b) { near_bridge = near_bridge || std::fabs(b.x - px) < 1000; });
    // Moves the cut away from a bridge that lies within 1000 px.
    if (near_bridge) px += 1000;
    obj_g14_ground* p = nullptr;
    double best = 0;
    with<obj_g14_ground>([&](obj_g14_ground& g) {
        if (g.tonel) return;
        double d = (g.x - px) * (g.x - px) + (g.y - py) * (g.y - py);
        // Squared distances are enough to find the nearest piece.
        if (!p || d < best) p = &g, best = d;
    });
    // With px = 3000, a nearest piece at 2100 or less means there is no road there to cut.
    if (!p || p->x <= px - 900) return; // the track does not reach far enough yet
    const double px_end = p->x;
    const int last = p->numb;
    // The flat pieces take the end height of the last piece kept, so they join it without a step.
    rv = p->nx;
    with<obj_g14_ground>([&](obj_g14_ground& g) {
        if (g.numb <= last) return;
        for (int r : g.rd)
            instance_destroy(r);
        if (!g.tonel) {
            // Numbering has to continue right after the cut. If piece 20 is kept and 21 to 23 are
            // removed, count_ground goes from 24 back to 21. Tunnel floors are destroyed too but
            // do not change the count, and flat pieces leave gx alone.
            --count_ground;
            if (!g.flat) gx -= 2;
        }
        instance_destroy(&g);
    });
    bool planks = false;
    with<obj_g14_bridge>([&](obj_g14_bridge& b) {
        if (b.x > px_end) planks = true, instance_destroy(&b);
    });
    // The bridge's share of the numbers is given back once, not once per plank.
    if (planks) count_ground -= bridge_len;
    bool hatches = false;
    with<obj_g14_tonel_luke>([&](obj_g14_tonel_luke& l) {
        if (l.x > px_end) hatches = true, instance_destroy(&l);
    });
    if (hatches) {
        tonel_corner = tonel = false;
        if (tonel_end) tonel_left = 0;
    }
    with<obj_g14_platform>([&](obj_g14_platform& q) {
        if (q.x > px_end) instance_destroy(&q);
    });
    obj_g14_ground* third = nullptr;
    for (int k = 0; k < 3; ++k) {
        third = lay_flat_piece(count_ground + k, rv, depth_road);
        // Event 0 builds the piece at once; until then it has no strip and no segments.
        event_user(*third, 0);
    }
    count_ground += 3;
    house_stop = false;
    // The greater depth puts the station behind the road.
    instance_create<obj_g14_house>(third->x - 100, third->y, depth_road + 1);
}
