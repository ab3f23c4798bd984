#pragma once
// The whole game on the stand-in pack, launched as a returning player in a chosen language with
// the sibling app installed (so the drone tile is open), and entered from the menu's drone tile.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/save_area.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/drone_delivery/obj_box.h"
#include "games/drone_delivery/obj_drone.h"
#include "games/drone_delivery/obj_mail_controller.h"
#include "games/drone_delivery/obj_phantom_drone.h"
#include "games/drone_delivery/office.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

struct Delivery {
    TestGame g;
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Delivery(std::string lang = "en", bool sound = true, bool draw = false,
                      const PackWithout* pack = nullptr)
        : g({.draw = draw}, pack ? pack->after(returning_player_launch("", sound, lang, true))
                                 : returning_player_launch("", sound, lang, true)) {
        declare_sibling_installed(g);
    }
    ~Delivery() { packs_area_set(""); }

    // From the menu's drone tile into the room; true once the round stands.
    bool enter() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(70); // the menu asks every second whether the sibling app is installed
        g.touch(0, 640, 100);
        if (!g.run_until_room(room_id("room_g13"), 400)) return false;
        g.frames(2);
        return instance_number<obj_drone>() == 3;
    }

    obj_mail_controller* ctrl() { return instance_find<obj_mail_controller>(); }
    std::vector<obj_drone*> drones() {
        std::vector<obj_drone*> v;
        with<obj_drone>([&](obj_drone& d) { v.push_back(&d); });
        return v;
    }
    std::vector<obj_box*> boxes_of(int colour) {
        std::vector<obj_box*> v;
        with<obj_box>([&](obj_box& b) {
            if (b.color == colour) v.push_back(&b);
        });
        return v;
    }
    std::vector<obj_box*> foreign_to(int colour) {
        std::vector<obj_box*> v;
        with<obj_box>([&](obj_box& b) {
            if (b.color != colour) v.push_back(&b);
        });
        return v;
    }
    // Moves the parcels: every other colour out of the way, at the far bottom-right.
    void park_foreign(int colour) {
        int i = 0;
        for (obj_box* b : foreign_to(colour)) {
            b->x = b->xstart = 300 + 60 * i++;
            b->y = b->ystart = 80;
        }
    }
    // A finger drawn through the points, one frame per step of at most `step` px, then lifted
    // (or held when lift is false).
    void draw_route(const std::vector<std::pair<double, double>>& pts, double step = 8, bool lift = true,
                    const std::function<void()>& each_frame = {}) {
        g.press(0, pts[0].first, pts[0].second);
        g.frames(1);
        double x = pts[0].first, y = pts[0].second;
        for (size_t i = 1; i < pts.size(); ++i) {
            const double tx = pts[i].first, ty = pts[i].second;
            const int n = std::max(1, int(std::ceil(std::hypot(tx - x, ty - y) / step)));
            for (int k = 1; k <= n; ++k) {
                g.move(0, x + (tx - x) * k / n, y + (ty - y) * k / n);
                g.frames(1);
                if (each_frame) each_frame();
            }
            x = tx;
            y = ty;
        }
        if (lift) {
            g.release(0, x, y);
            g.frames(1);
        }
    }
    // The drone's own parcels in a row on its height, then the office.
    std::vector<std::pair<double, double>> lay_out_row(obj_drone* d, double y) {
        auto own = boxes_of(d->color);
        std::vector<std::pair<double, double>> pts{{d->x, d->y}};
        for (size_t i = 0; i < own.size(); ++i) {
            own[i]->x = own[i]->xstart = 350 + 150 * double(i);
            own[i]->y = own[i]->ystart = y;
            pts.emplace_back(own[i]->x, y);
        }
        // Along the row past the field, then down or up to the office (a turned ghost's box grows).
        pts.emplace_back(870, y);
        pts.emplace_back(996, 420);
        return pts;
    }
};
