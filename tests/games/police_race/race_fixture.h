#pragma once
// The whole game on the stand-in pack, launched as a returning player, and the race room opened
// as its menu tile opens it, with the terrain seed fixed.
#include <cstdint>

#include "core/room_goto_ext.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_btn_repair.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_ground.h"
#include "games/police_race/obj_g14_police.h"
#include "games/police_race/obj_g14_progressbar.h"
#include "games/police_race/obj_g14_robber.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

struct Race {
    TestGame g;
    explicit Race(TestGameOptions opt = {.draw = false}) : g(opt, returning_player_launch()) {}
    // On a copy of the pack with some files taken out.
    explicit Race(const PackWithout& pack) : g({.draw = false}, pack.after(returning_player_launch())) {}
    ~Race() { race_fix_seed(0); }

    // With chase false the robbers are taken off the road and no new ones come, nor junk, fences or
    // pickups, and the car drives as in a pursuit (capped at 10 px a frame), so the track's own
    // tests see the track.
    bool enter(uint64_t seed = 12345, bool chase = false) {
        race_fix_seed(seed);
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        room_goto_ext(room_id("rm_g14_race"), 0, true);
        if (!g.run_until([] { return instance_exists<obj_g14_control>(); }, 200)) return false;
        if (!chase) {
            instance_destroy_all<obj_g14_robber>();
            instance_destroy_all<obj_g14_bankomat>();
            car()->robber_create_counter = 1e9;
            car()->byaka_create_counter = car()->fence_create_counter = 1e9;
            car()->tramp_create_counter = car()->flash_create_counter = 1e9;
            car()->robber_finded = true;
        }
        return true;
    }
    obj_g14_control* ctrl() { return race_control(); }
    obj_g14_police* car() { return instance_find<obj_g14_police>(); }
    double car_vx() {
        double vx = 0, vy = 0;
        if (car()) physics_get_speed(*car(), vx, vy);
        return vx;
    }
    // As a child plays: an obstacle in view is smashed and a shown repair button tapped, one tap
    // at a time. True when it tapped (two frames passed).
    bool tap_hazard() {
        const View& v = view0();
        obj_g14_byaka* j = nullptr;
        with<obj_g14_byaka>([&](obj_g14_byaka& b) {
            if (!j && b.active && b.x > v.x + 40 && b.x < v.x + v.w - 40 && b.y > v.y && b.y < v.y + v.h)
                j = &b;
        });
        if (j) {
            g.touch(0, j->x, j->y);
            return true;
        }
        auto* btn = race_repair_button();
        if (btn && btn->visible && !btn->downgrade) {
            g.touch(0, btn->x, btn->y);
            return true;
        }
        return false;
    }
    // Frames until cond holds, tapping hazards on the way.
    bool play_until(const std::function<bool()>& cond, int limit) {
        for (int f = 0; f < limit; ++f) {
            if (cond()) return true;
            if (tap_hazard())
                ++f;
            else
                g.frames(1);
        }
        return cond();
    }
    // An obstacle of that kind standing where the car's body is about to be.
    obj_g14_byaka* junk_in_front(const char* type) {
        auto* j = instance_create<obj_g14_byaka>(car()->x + 90, car()->y - 45, -17);
        j->type = type;
        event_user(*j, 0);
        j->x = car()->x + 90;
        j->y = car()->y - 45;
        event_user(*j, 1);
        return j;
    }
    // Frames until the car passes x (false when the limit passes first).
    bool drive_to(double x, int limit) {
        return g.run_until([&] { return car() && car()->x > x; }, limit);
    }
};
