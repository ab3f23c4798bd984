// Pictures from the assets and downloaded packs, damaged: read through the game's sprite loaders
// (whole pictures and strips), drawn and freed.
#include <filesystem>

#include "core/sprite_loading.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/save_area.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = fuzz_dir();
    // Runs once per process, on the first input, and must come before the write below because it
    // creates the folder that the picture goes into.
    static const bool ready = [&] {
        std::filesystem::create_directories(dir + "/assets/games");
        assets_root_set(dir + "/assets");
        return fuzz_gfx();
    }();
    fuzz_write(dir + "/assets/games/p.png", data, size);
    Image img;
    std::string err;
    // Decoding directly first covers the reader even where graphics did not start and the sprite
    // calls below are skipped.
    gfx_internal::image_load_png(dir + "/assets/games/p.png", img, err);
    if (!ready) return 0;
    gfx_begin_frame(256, 144);
    const int a = add_sprite("games/p.png", 3, 4);
    if (sprite_exists(a)) {
        draw_sprite_ext(a, 0, 10, 10, 2, 2, 45, 0xFFFFFF, 1);
        (void)sprite_get_bbox_right(a);
    }
    delete_sprite(a);
    // The count runs from 1 to 7, never 0: 20 bytes give 1 + 6 = 7, and 14 bytes give 1, where
    // frame 5 is then asked of a single-frame strip.
    const int s = load_sprite("fuzz_strip", "games/p.png", true, 1 + int(size % 7));
    if (sprite_exists(s)) draw_sprite_part(s, 5, 0, 0, 3, 3, 20, 20);
    FreeRes();
    gfx_begin_gui(256, 144);
    gfx_present(256, 144);
    return 0;
}
