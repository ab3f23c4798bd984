#pragma once
// The whole game on the stand-in pack, launched as a returning player with the sibling app
// installed (so the fishing tile is open), and entered from the menu's fishing tile.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/particles.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/fishing/catches.h"
#include "games/fishing/fisher_fairy.h"
#include "games/fishing/fishing_data.h"
#include "games/fishing/obj_fishControl.h"
#include "games/fishing/obj_hook.h"
#include "games/fishing/scene.h"
#include "tests/support/game_boot.h"
#include "tests/support/pack_without.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

struct Fishing {
    TestGame g;
    // With `pack`, the game reads that copy of the stand-in pack.
    explicit Fishing(std::string lang = "en", bool sound = true, bool draw = false,
                     const PackWithout* pack = nullptr)
        : g({.draw = draw}, pack ? pack->after(returning_player_launch("", sound, lang, true))
                                 : returning_player_launch("", sound, lang, true)) {
        declare_sibling_installed(g);
    }
    ~Fishing() { packs_area_set(""); }

    // From the menu's fishing tile into the room; with intro false the intro was heard before.
    bool enter(bool intro = true) {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        if (!intro) global.gameProgress.set_number("intro_enable_fishing", 0);
        g.frames(70); // the menu asks every second whether the sibling app is installed
        g.touch(0, 140, 290);
        if (!g.run_until_room(room_id("rm_fishing"), 400)) return false;
        g.frames(1);
        return ctrl() != nullptr;
    }
    // Into the room and on until the hook swings (the fisherman has asked).
    bool enter_swinging() {
        return enter(false) && g.run_until([&] { return hook()->state == 0 && fisher()->idle; }, 900);
    }

    obj_fishControl* ctrl() { return instance_find<obj_fishControl>(); }
    obj_hook* hook() { return instance_find<obj_hook>(); }
    obj_fisher* fisher() { return instance_find<obj_fisher>(); }
    obj_fairy_helper* fairy() { return instance_find<obj_fairy_helper>(); }
    template <class T> std::vector<T*> all() {
        std::vector<T*> v;
        with<T>([&](T& t) { v.push_back(&t); });
        return v;
    }
    // A tap well above the water, where no button lies.
    void tap() {
        g.touch(0, 512, 120);
        g.frames(1);
    }
    // Casts, and as the hook goes under, puts the target under its point (ahead of any lane fish).
    void cast_on(Instance& target) {
        tap();
        g.run_until([&] { return hook()->state == 2; }, 120);
        target.x = hook()->x + hook()->xstep / 2;
        target.y = hook()->y + hook()->ystep / 2;
    }
    // Casts and waits for something on the hook, hanging at the rod.
    bool catch_hanging(Instance& target) {
        cast_on(target);
        auto* c = dynamic_cast<Catch*>(&target);
        return g.run_until(
            [&] { return hook()->state == 4 && !c->pull && c->pullCount >= 3 && fisher()->idle; }, 900);
    }
};
