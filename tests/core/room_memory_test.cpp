// A room's next entry announces only the pictures its last two entries both loaded, so a room
// that picks its pictures by chance does not fill the decode cache with the ones it did not pick.
// What a room drew is let go at a later room change once no frame has used it for a while: its
// cached texts (beyond a small reserve), the texture pages they filled and the font faces they
// opened. A text drawn again afterwards is rendered afresh.
#include <string>

#include "core/sprite_loading.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/decode_pool.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/draw_text.h"
#include "engine/gfx/font_faces.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/text_cache.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/world.h"
#include "tests/core/loading_fixture.h"

using namespace loadtest;
using namespace gfx_internal;

namespace {
constexpr int word_count = 300;

// A list of words in two scripts, large, as the language list draws its names.
struct obj_words : Instance {
    int font = -1;
    void on_create() override { font = font_add("Noto Sans", 64, false, false); }
    void on_draw() override {
        draw_set_font(font);
        for (int i = 0; i < word_count; ++i)
            draw_text(10, 10, (i % 2 ? "word " : "\u6f22\u5b57 ") + std::to_string(i));
        draw_set_font(-1);
    }
    void on_destroy() override { font_delete(font); }
};

// Ink of a text drawn on a surface of its own.
int ink_of(const std::string& text) {
    const int s = surface_create(200, 60);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_text(0, 0, text);
    surface_reset_target();
    gfx_flush();
    std::vector<uint8_t> px;
    surface_read_rgba(s, 0, 0, 200, 60, px);
    surface_free(s);
    int n = 0;
    for (size_t i = 3; i < px.size(); i += 4)
        n += px[i] > 0;
    return n;
}

class RoomMemory : public LoadingTest {};
} // namespace

TEST_F(RoomMemory, TextsPagesAndFacesARoomDrewGoOnceIdleAtARoomChange) {
    start_empty();
    const int empty = room_id("rm_test_empty");
    const int other = test_room("rm_test_other");
    const int words = test_room("rm_test_words", [] { instance_create<obj_words>(0, 0); });
    g->frames(2);
    const int pages = atlas_page_count();
    const int ink = ink_of("Hello");
    ASSERT_GT(ink, 20);

    room_goto(words);
    ASSERT_TRUE(g->run_until_room(words, 10));
    g->frames(3);
    ASSERT_GE(text_cache_entries(), word_count);
    ASSERT_GT(atlas_page_count(), pages) << "the words filled pages of their own";
    ASSERT_GE(fonts_open_count(), 2) << "a Latin face and the CJK one";

    // Left just now: what the last frames drew stays, for a room that comes straight back.
    room_goto(empty);
    ASSERT_TRUE(g->run_until_room(empty, 10));
    EXPECT_GE(text_cache_entries(), word_count);
    EXPECT_GT(atlas_page_count(), pages);

    // Two seconds later the next change lets them go, down to the reserve.
    g->frames(130);
    room_goto(other);
    ASSERT_TRUE(g->run_until_room(other, 10));
    EXPECT_LE(text_cache_pixels(), size_t(256) << 10);
    EXPECT_LT(text_cache_entries(), word_count / 2);
    EXPECT_LE(atlas_page_count(), pages + 1) << "at most one empty page is kept";
    EXPECT_EQ(fonts_open_count(), 0);

    // Drawn again, a text is rendered with a face opened afresh.
    EXPECT_EQ(ink_of("Hello"), ink);
    EXPECT_GE(fonts_open_count(), 1);
    room_goto(words);
    ASSERT_TRUE(g->run_until_room(words, 10));
    g->frames(2);
    EXPECT_GE(text_cache_entries(), word_count);
}

TEST_F(RoomMemory, ARoomAnnouncesOnlyThePicturesItsLastTwoEntriesBothLoaded) {
    int entries = 0;
    const int themed = test_room("rm_test_themed", [&] {
        ++entries;
        load_sprite("spr_always", "pics/a.png");
        load_sprite("spr_theme", entries % 2 ? "pics/b.png" : "pics/strip.png");
    });
    start_empty();
    const int empty = room_id("rm_test_empty");
    for (int i = 0; i < 2; ++i) {
        room_goto_ext(themed, 0, true);
        ASSERT_TRUE(g->run_until_room(themed, 60));
        g->frames(2);
        room_goto_ext(empty, 0, true);
        ASSERT_TRUE(g->run_until_room(empty, 60));
    }
    ASSERT_EQ(entries, 2);
    g->frames(200); // what the second entry was announced and did not take is dropped
    decode_wait_idle();
    ASSERT_EQ(decode_cached_bytes(), 0u);

    decode_hold(true);
    room_goto_ext(themed, 0, true);
    EXPECT_EQ(decode_state(asset_path("pics/a.png")), DecodeState::pending) << "loaded by both entries";
    EXPECT_EQ(decode_state(asset_path("pics/b.png")), DecodeState::none) << "the first entry's pick";
    EXPECT_EQ(decode_state(asset_path("pics/strip.png")), DecodeState::none) << "the second entry's pick";
    decode_hold(false);
    ASSERT_TRUE(g->run_until_room(themed, 60));
    EXPECT_EQ(decode_state(asset_path("pics/a.png")), DecodeState::none) << "taken by the load";
}
