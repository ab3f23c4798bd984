// Pictures decoded ahead on the workers: a room entry never waits for them, a load gets its size
// at once, and a picture freed before its pixels came costs nothing. The test holds the decoder
// back, so nothing here depends on how fast the threads run.
#include "core/sprite_loading.h"
#include "engine/gfx/decode_pool.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/gfx/surface.h"
#include "engine/gfx/texture_store.h"
#include "tests/core/loading_fixture.h"

using namespace loadtest;
using namespace gfx_internal;

namespace {
constexpr int big_w = 600, big_h = 400; // large enough to go in by bands
constexpr uint32_t red = 0xFF0000FF;

class DecodeAhead : public LoadingTest {
  protected:
    void SetUp() override {
        LoadingTest::SetUp();
        write_png("pics/big.png", big_w, big_h, red);
        start_empty();
    }
    void TearDown() override {
        decode_hold(false);
        decode_wait_idle();
        sprite_loads_set_spread(false);
        LoadingTest::TearDown();
    }

    // The sprite's centre pixel as drawn (0xAABBGGRR), transparent while its pixels are not in.
    static uint32_t drawn(int spr) {
        const int s = surface_create(8, 8);
        surface_set_target(s);
        draw_clear_alpha(0, 0);
        draw_sprite(spr, 0, sprite_get_xoffset(spr) - big_w / 2.0 + 4,
                    sprite_get_yoffset(spr) - big_h / 2.0 + 4);
        surface_reset_target();
        gfx_flush();
        const uint32_t p = surface_getpixel_ext(s, 4, 4);
        surface_free(s);
        return p;
    }
};
} // namespace

TEST_F(DecodeAhead, AHeldDecodeNeitherBlocksTheRoomEntryNorKeepsItsPictureOnceReleased) {
    sprite_loads_set_spread(true);
    int spr = -1;
    const int pictures = test_room("rm_test_pictures", [&] { spr = loadSprite("pics/big.png", "spr_big"); });
    const int empty = room_id("rm_test_empty");
    // The first stay teaches the loader what the room loads; the freeing change frees it again.
    room_goto_ext(pictures, 0, true);
    ASSERT_TRUE(g->run_until_room(pictures, 60));
    g->frames(2);
    room_goto_ext(empty, 0, true);
    ASSERT_TRUE(g->run_until_room(empty, 60));
    g->frames(2);
    ASSERT_FALSE(sprite_exists(spr));

    decode_wait_idle(); // what the empty room announced is decoded before the count starts
    decode_hold(true);
    const long long decoded = decode_done_count();
    room_goto_ext(pictures, 0, true);
    EXPECT_EQ(decode_state(asset_path("pics/big.png")), DecodeState::pending)
        << "announced as the change began";
    const long long before = g->frame();
    ASSERT_TRUE(g->run_until_room(pictures, 60)) << "the entry goes on while the decode is held";
    g->frames(20);
    EXPECT_GE(g->frame() - before, 20);
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_EQ(sprite_get_width(spr), big_w) << "the size is known at once";
    EXPECT_EQ(sprite_get_height(spr), big_h);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(spr), big_w / 2.0);
    EXPECT_EQ(drawn(spr) >> 24, 0u) << "nothing drawn before the pixels are in";
    EXPECT_EQ(sprite_uploads_pending(), 1);

    decode_hold(false);
    decode_wait_idle();
    g->frames(2);
    EXPECT_EQ(decode_done_count() - decoded, 1) << "decoded by a worker, not on the spot";
    EXPECT_EQ(sprite_uploads_pending(), 0);
    EXPECT_EQ(drawn(spr), red) << "the picture appears once ready";
    EXPECT_EQ(decode_state(asset_path("pics/big.png")), DecodeState::none) << "taken from the cache";
}

TEST_F(DecodeAhead, APictureFreedBeforeItsDecodeEndsIsNeverUploaded) {
    sprite_loads_set_spread(true);
    const int textures = texture_count();
    decode_hold(true);
    sprite_prefetch("pics/big.png");
    const int spr = load_sprite("spr_big", "pics/big.png");
    ASSERT_TRUE(sprite_exists(spr));
    EXPECT_EQ(sprite_get_width(spr), big_w);
    const long long uploaded = texture_uploaded_bytes();
    const long long decoded = decode_done_count();
    FreeRes();
    EXPECT_FALSE(sprite_exists(spr));

    decode_hold(false);
    decode_wait_idle();
    g->frames(3);
    EXPECT_EQ(decode_done_count() - decoded, 1) << "the decode itself ran to its end";
    EXPECT_EQ(texture_uploaded_bytes(), uploaded) << "its pixels went nowhere";
    EXPECT_EQ(decode_cached_bytes(), 0u) << "and were not kept";
    EXPECT_EQ(sprite_uploads_pending(), 0);
    EXPECT_EQ(texture_count(), textures) << "its texture went with the sprite";
}

// A cache full of pictures announced for later holds back neither the announcement of the
// room's own picture nor its load: the load's file is decoded next, by a worker.
TEST_F(DecodeAhead, AFullCacheNeitherDropsNorDelaysALoadsPicture) {
    sprite_loads_set_spread(true);
    write_png("pics/later_1.png", big_w, big_h, red);
    write_png("pics/later_2.png", big_w, big_h, red);
    decode_set_cap(size_t(900) << 10); // one of these pictures fills it
    sprite_prefetch("pics/later_1.png");
    decode_wait_idle();
    sprite_prefetch("pics/later_2.png");
    sprite_prefetch("pics/big.png");
    decode_wait_idle();
    ASSERT_EQ(decode_state(asset_path("pics/big.png")), DecodeState::pending) << "waits behind the others";
    const long long decoded = decode_done_count();
    const int spr = load_sprite("spr_big", "pics/big.png");
    EXPECT_EQ(sprite_get_width(spr), big_w);
    decode_wait_idle();
    g->frames(2);
    EXPECT_EQ(drawn(spr), red);
    EXPECT_EQ(decode_done_count() - decoded, 1) << "decoded by a worker, not on the spot";
    EXPECT_EQ(decode_state(asset_path("pics/later_1.png")), DecodeState::ready) << "what waits is kept";
    EXPECT_EQ(decode_state(asset_path("pics/later_2.png")), DecodeState::pending);
    decode_forget(asset_path("pics/later_1.png"));
    decode_forget(asset_path("pics/later_2.png"));
    decode_set_cap(size_t(16) << 20);
    decode_wait_idle();
    EXPECT_EQ(decode_cached_bytes(), 0u);
}

// Tests and recordings load without spreading: a load has its pixels at once, announced or not,
// decoding itself what the held workers have not begun.
TEST_F(DecodeAhead, WithoutSpreadingALoadHasItsPixelsAtOnce) {
    decode_hold(true);
    sprite_prefetch("pics/big.png");
    const long long decoded = decode_done_count();
    const int spr = load_sprite("spr_big", "pics/big.png");
    EXPECT_EQ(drawn(spr), red);
    EXPECT_EQ(sprite_get_bbox_right(spr), big_w - 1);
    EXPECT_EQ(decode_done_count(), decoded);
    EXPECT_EQ(decode_state(asset_path("pics/big.png")), DecodeState::none) << "taken from the cache";
    EXPECT_EQ(decode_cached_bytes(), 0u);
}

// Leaving a room, what it announced for itself and never loaded is dropped; what the next room
// declares is decoded, and a picture a load of the old room still waits for comes in whole.
TEST_F(DecodeAhead, ARoomChangeDropsTheLeftRoomsAnnouncementsButNotWhatALoadWaitsFor) {
    write_png("pics/later.png", big_w, big_h);
    write_png("pics/next.png", big_w, big_h);
    sprite_loads_set_spread(true);
    const int next = test_room("rm_test_next");
    sprite_prefetch_room_declare("rm_test_next", [] { return std::vector<std::string>{"pics/next.png"}; });
    decode_hold(true);
    sprite_prefetch("pics/later.png");
    sprite_prefetch("pics/big.png");
    const int waited = load_sprite("spr_big", "pics/big.png");
    ASSERT_EQ(sprite_uploads_pending(), 1);

    room_goto_ext(next, 0, false);
    EXPECT_EQ(decode_state(asset_path("pics/later.png")), DecodeState::none);
    EXPECT_EQ(decode_state(asset_path("pics/next.png")), DecodeState::pending);
    EXPECT_EQ(decode_state(asset_path("pics/big.png")), DecodeState::pending);

    decode_hold(false);
    ASSERT_TRUE(g->run_until_room(next, 60));
    decode_wait_idle();
    g->frames(2);
    EXPECT_EQ(sprite_uploads_pending(), 0);
    EXPECT_EQ(drawn(waited), red) << "the old room's load got its pixels";
    EXPECT_EQ(decode_cached_bytes(), size_t(big_w) * big_h * 4) << "only the next room's picture waits";
    EXPECT_EQ(decode_state(asset_path("pics/later.png")), DecodeState::none);
}
