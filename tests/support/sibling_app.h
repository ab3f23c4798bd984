#pragma once
// The sibling app's promotion for tests that want the menu at once: declare the sibling
// installed before the first menu entry, or tap the promotion window's play button.
#include "engine/runtime/world.h"
#include "services/service_settings.h"
#include "tests/support/test_game.h"

// The sibling's package id (a test id when the settings give none) is reported installed.
inline void declare_sibling_installed(TestGame& g) {
    auto& id = service_settings().sibling_package_id;
    if (id.empty()) id = "test.sibling.app";
    g.platform().device().set_installed(id, true);
}
