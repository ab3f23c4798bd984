#pragma once
// Included by the tests of game code: TestGame's boot_game then registers the whole game and
// starts in its first room, with the generated stand-in pack as the assets root.
#include <filesystem>

#include "app/register_all.h"
#include "engine/io/save_area.h"
#include "tests/support/test_game.h"

// The generated stand-in pack as the assets root; fits TestGame's prepare step too.
inline void use_standin_assets(const std::filesystem::path& = {}) {
#ifdef GAME_STANDIN_DIR
    assets_root_set(GAME_STANDIN_DIR);
#endif
}

inline void test_game_boot_all() {
    use_standin_assets();
    game_register_all();
}
inline const bool test_game_boot_installed = (test_game_set_boot(&test_game_boot_all), true);
