#pragma once
// The sibling app's promotion for tests that want the menu at once: declare the sibling
// installed before the first menu entry, or tap the promotion window's play button.
#include "engine/runtime/world.h"
#include "services/service_settings.h"
#include "shell/promo/obj_z2_promo_window.h"
#include "tests/support/test_game.h"

// The sibling's package id (a test id when the settings give none) is reported installed.
inline void declare_sibling_installed(TestGame& g) {
    auto& id = service_settings().sibling_package_id;
    if (id.empty()) id = "test.sibling.app";
    g.platform().device().set_installed(id, true);
}

// The promotion window's play button on the first menu entry: the menu is built after it.
// False when no promotion window is open.
inline bool tap_promo_play(TestGame& g, int limit = 30) {
    auto* play = instance_find<obj_z2_promo_play_btn>();
    if (!play) return false;
    g.touch(0, play->x, play->y);
    return g.run_until([] { return !instance_exists<obj_z2_promo_window>(); }, limit);
}

// After the first menu entry: taps the promotion's play button when its window is open, so the
// menu stands as it does without the promotion (the three tiles still locked). False only when
// the window would not close.
inline bool pass_promo(TestGame& g) { return !instance_exists<obj_z2_promo_window>() || tap_promo_play(g); }
