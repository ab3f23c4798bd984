// Spread loads and the decode workers: bands fill every frame of a strip, a box asked early
// finishes the picture, and results taken, forgotten or left behind are never kept.
#include <cmath>
#include <vector>

#include "engine/gfx/decode_pool.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/gfx/texture_store.h"
#include "gfx_fixture.h"

using namespace gfxtest;
using namespace gfx_internal;

namespace {
constexpr int fw = 300, fh = 400; // a frame; three of them are too much for one band

uint32_t frame_colour(int f) {
    return f == 0 ? rgba(255, 0, 0, 255) : f == 1 ? rgba(0, 255, 0, 255) : rgba(0, 0, 255, 255);
}

// Three frames side by side, each its own colour inside a transparent border of 10 pixels.
std::string strip_png(const std::string& name) {
    return write_png(name, fw * 3, fh, [](int x, int y) {
        const int lx = x % fw;
        return lx >= 10 && lx < fw - 10 && y >= 10 && y < fh - 10 ? frame_colour(x / fw) : 0u;
    });
}

class DecodeAhead : public Gfx {
  protected:
    void TearDown() override {
        decode_hold(false);
        decode_wait_idle();
        sprite_loads_set_spread(false);
        Gfx::TearDown();
    }
    // Spread uploads run to their end, as frames would.
    void upload_all() {
        for (int steps = 0; sprite_uploads_pending() > 0 && steps < 100; ++steps)
            sprite_uploads_step();
    }
    // The centre pixel of each frame as drawn.
    std::vector<uint32_t> drawn(int spr) {
        std::vector<uint32_t> out;
        for (int f = 0; f < 3; ++f) {
            target(4, 4);
            draw_sprite(spr, f, 2, 2); // the origin is the centre
            surface_reset_target();
            gfx_flush();
            out.push_back(px(2, 2));
            surface_free(surf);
        }
        return out;
    }
};
} // namespace

TEST_F(DecodeAhead, AStripComesInBandsIntoEveryFrameAndKeepsItsBox) {
    const std::string path = strip_png("strip_big.png");
    sprite_loads_set_spread(true);
    decode_ahead(path);
    decode_wait_idle();
    ASSERT_EQ(decode_state(path), DecodeState::ready);
    const int spr = sprite_add(path, 3, fw / 2.0, fh / 2.0);
    ASSERT_GE(spr, 0);
    const int copy = sprite_duplicate(spr);
    EXPECT_EQ(sprite_get_width(spr), fw);
    EXPECT_EQ(sprite_get_number(spr), 3);
    EXPECT_EQ(drawn(spr), std::vector<uint32_t>(3, 0u)) << "nothing before the pixels are in";
    int steps = 0;
    while (sprite_uploads_pending() > 0 && steps < 100) {
        sprite_uploads_step(size_t(64) << 10);
        ++steps;
    }
    EXPECT_GT(steps, 10) << "a small budget takes many frames";
    EXPECT_EQ(sprite_uploads_pending(), 0);
    const std::vector<uint32_t> want{frame_colour(0), frame_colour(1), frame_colour(2)};
    EXPECT_EQ(drawn(spr), want);
    EXPECT_EQ(drawn(copy), want) << "a copy made early shares the pixels";
    EXPECT_EQ(sprite_get_bbox_left(copy), 10);
    EXPECT_EQ(sprite_get_bbox_bottom(copy), fh - 11);
    EXPECT_EQ(decode_cached_bytes(), 0u);
}

// The bands fill the places of an older picture: until they do, the texture a caller asks for shows
// the rows still to come transparent, never the older pixels.
TEST_F(DecodeAhead, TheTextureOfAPictureHalfInShowsNothingOfAnOlderOneBelowItsBands) {
    const std::string old_path = write_png("old_opaque.png", fw * 3, fh, [](int, int) { return 0xFFFFFFFFu; });
    sprite_delete(sprite_add(old_path, 3));
    const std::string path = strip_png("strip_late.png");
    sprite_loads_set_spread(true);
    decode_ahead(path);
    decode_wait_idle();
    const int spr = sprite_add(path, 3, fw / 2.0, fh / 2.0);
    sprite_uploads_step(size_t(64) << 10); // the first band: a few rows of every frame
    ASSERT_EQ(sprite_uploads_pending(), 1);
    int tex = -1;
    float uv[4];
    ASSERT_TRUE(sprite_get_frame_texture(spr, 1, tex, uv));
    AtlasRegion r;
    r.tex = tex;
    r.w = fw;
    r.h = fh;
    r.x = int(std::lround(uv[0] * texture_info(tex)->w));
    r.y = int(std::lround(uv[1] * texture_info(tex)->h));
    const std::vector<uint8_t> got = read_region_rgba(r);
    EXPECT_EQ(got[(size_t(fh - 20) * fw + fw / 2) * 4 + 3], 0) << "a row to come";
    EXPECT_EQ(got[(size_t(5) * fw + fw / 2) * 4 + 3], 0) << "in the first band, the frame's clear edge";
    upload_all();
    EXPECT_EQ(drawn(spr), (std::vector<uint32_t>{frame_colour(0), frame_colour(1), frame_colour(2)}));
}

TEST_F(DecodeAhead, ABoxAskedOfAPictureStillOnItsWayFinishesIt) {
    const std::string path = strip_png("strip_held.png");
    sprite_loads_set_spread(true);
    decode_hold(true);
    decode_ahead(path);
    const int spr = sprite_add(path, 3, fw / 2.0, fh / 2.0);
    ASSERT_EQ(sprite_uploads_pending(), 1);
    // The held workers have not begun: the box decodes it here rather than wait.
    EXPECT_EQ(sprite_get_bbox_top(spr), 10);
    EXPECT_EQ(sprite_get_bbox_right(spr), fw - 11);
    EXPECT_EQ(sprite_uploads_pending(), 0);
    EXPECT_EQ(drawn(spr), (std::vector<uint32_t>{frame_colour(0), frame_colour(1), frame_colour(2)}));
}

TEST_F(DecodeAhead, ResultsTakenForgottenOrLeftBehindAreNeverKept) {
    std::vector<std::string> files;
    for (int i = 0; i < 8; ++i)
        files.push_back(write_png("many_" + std::to_string(i) + ".png", 64 + i, 32,
                                  [](int, int) { return 0xFF00FF00u; }));
    const long long decoded = decode_done_count();
    for (auto& f : files)
        decode_ahead(f);
    // Half taken at once (queued, decoding or done), half forgotten while the workers run.
    for (size_t i = 0; i < files.size(); i += 2) {
        Image img;
        std::string err;
        DecodeState was;
        ASSERT_TRUE(decode_take(files[i], img, err, was)) << err;
        EXPECT_EQ(img.w, 64 + int(i));
        decode_forget(files[i + 1]);
        EXPECT_EQ(decode_state(files[i + 1]), DecodeState::none);
    }
    decode_wait_idle();
    EXPECT_LE(decode_done_count() - decoded, 8);
    EXPECT_EQ(decode_cached_bytes(), 0u);
    // Left behind: dropped once it has waited three seconds of frames untaken.
    decode_frame(1000);
    decode_ahead(files[1]);
    decode_wait_idle();
    EXPECT_EQ(decode_state(files[1]), DecodeState::ready);
    EXPECT_GT(decode_cached_bytes(), 0u);
    decode_frame(1000 + 180);
    EXPECT_EQ(decode_state(files[1]), DecodeState::ready);
    decode_frame(1000 + 181);
    EXPECT_EQ(decode_state(files[1]), DecodeState::none);
    EXPECT_EQ(decode_cached_bytes(), 0u);
}

TEST_F(DecodeAhead, OverTheCapAnnouncementsWaitAndWantedFilesGoFirstOneAtATime) {
    decode_set_cap(size_t(10) << 10);
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i) // the first, of 16 KB, fills the cache
        files.push_back(write_png("capped_" + std::to_string(i) + ".png", i == 0 ? 64 : 8, i == 0 ? 64 : 8,
                                  [](int, int) { return 0xFF0000FFu; }));
    const long long decoded = decode_done_count();
    decode_ahead(files[0]);
    decode_wait_idle();
    ASSERT_EQ(decode_state(files[0]), DecodeState::ready);
    decode_ahead(files[1]);
    decode_ahead(files[2]);
    decode_wait_idle();
    EXPECT_EQ(decode_state(files[1]), DecodeState::pending) << "waits for room, not dropped";
    EXPECT_EQ(decode_state(files[2]), DecodeState::pending);

    decode_want(files[2]);
    decode_want(files[3]);
    decode_want(files[4]);
    decode_wait_idle();
    EXPECT_EQ(decode_state(files[2]), DecodeState::ready) << "a wanted file goes over the cap";
    EXPECT_EQ(decode_state(files[3]), DecodeState::pending) << "the next waits for that one's take";
    EXPECT_EQ(decode_state(files[4]), DecodeState::pending);
    EXPECT_EQ(decode_state(files[1]), DecodeState::pending);

    Image img;
    std::string err;
    DecodeState was;
    ASSERT_TRUE(decode_take(files[2], img, err, was)) << err;
    decode_wait_idle();
    EXPECT_EQ(decode_state(files[3]), DecodeState::ready) << "still over the cap: the next wanted one";
    EXPECT_EQ(decode_state(files[4]), DecodeState::pending);
    ASSERT_TRUE(decode_take(files[3], img, err, was)) << err;
    decode_wait_idle();
    ASSERT_TRUE(decode_take(files[4], img, err, was)) << err;
    ASSERT_TRUE(decode_take(files[0], img, err, was)) << err;
    decode_wait_idle();
    EXPECT_EQ(decode_state(files[1]), DecodeState::ready) << "decoded once takes made room";
    EXPECT_EQ(decode_done_count() - decoded, 5) << "every one by a worker";
    decode_forget(files[1]);
    EXPECT_EQ(decode_cached_bytes(), 0u);

    // Still waiting three seconds after its announcement: dropped, like a result nobody took.
    decode_frame(5000);
    decode_ahead(files[0]);
    decode_wait_idle();
    decode_ahead(files[1]);
    decode_wait_idle();
    ASSERT_EQ(decode_state(files[1]), DecodeState::pending);
    decode_frame(5000 + 181);
    decode_wait_idle();
    EXPECT_EQ(decode_state(files[0]), DecodeState::none);
    EXPECT_EQ(decode_state(files[1]), DecodeState::none);
    EXPECT_EQ(decode_cached_bytes(), 0u);
    decode_set_cap(size_t(8) << 20);
}

// A file loaded twice under two names: the second load's announcement must not be what the
// first load's bands are waiting to take.
TEST_F(DecodeAhead, ASpreadLoadTakesReadyPixelsAtOnceSoALaterAnnouncementDecodesAnew) {
    const std::string path = strip_png("strip_twice.png");
    sprite_loads_set_spread(true);
    decode_ahead(path);
    decode_wait_idle();
    ASSERT_EQ(decode_state(path), DecodeState::ready);
    const int spr = sprite_add(path, 3, fw / 2.0, fh / 2.0);
    EXPECT_EQ(decode_state(path), DecodeState::none) << "taken by the load";
    decode_ahead(path);
    decode_wait_idle();
    EXPECT_EQ(decode_state(path), DecodeState::ready);
    upload_all();
    EXPECT_EQ(drawn(spr), (std::vector<uint32_t>{frame_colour(0), frame_colour(1), frame_colour(2)}));
    EXPECT_EQ(decode_state(path), DecodeState::ready) << "the second announcement's result is left alone";
    decode_forget(path);
    EXPECT_EQ(decode_cached_bytes(), 0u);
}

// The station building's pause shows a background its layers are still waiting for: announced
// while that load waits, it is decoded again once the load has taken its pixels.
TEST_F(DecodeAhead, AnAnnouncementWhileALoadWaitsIsDecodedAgainForTheLaterLoad) {
    const std::string path = strip_png("strip_shared.png");
    sprite_loads_set_spread(true);
    decode_hold(true);
    decode_ahead(path);
    const int spr = sprite_add(path, 3, fw / 2.0, fh / 2.0);
    ASSERT_GE(spr, 0);
    decode_ahead(path); // the later use, announced while the first load waits
    decode_hold(false);
    decode_wait_idle();
    upload_all();
    EXPECT_EQ(drawn(spr), (std::vector<uint32_t>{frame_colour(0), frame_colour(1), frame_colour(2)}));
    decode_wait_idle();
    EXPECT_EQ(decode_state(path), DecodeState::ready) << "decoded again for the second load";
    const int second = sprite_add(path, 3, fw / 2.0, fh / 2.0);
    EXPECT_EQ(decode_state(path), DecodeState::none) << "the second load takes the ready pixels";
    upload_all();
    EXPECT_EQ(drawn(second), (std::vector<uint32_t>{frame_colour(0), frame_colour(1), frame_colour(2)}));
    EXPECT_EQ(decode_cached_bytes(), 0u);
}

// A picture whose bands have begun goes in whole before another begins: one decoded late, though
// earlier in line, waits in the cache rather than beside a second half-filled picture.
TEST_F(DecodeAhead, APictureBegunGoesInWholeBeforeAnotherBegins) {
    const std::string early = strip_png("strip_early.png"), late = strip_png("strip_late_decode.png");
    sprite_loads_set_spread(true);
    decode_ahead(early);
    decode_wait_idle();
    decode_hold(true);
    decode_ahead(late);
    const int first = sprite_add(late, 3, fw / 2.0, fh / 2.0);   // first in line, not decoded yet
    const int second = sprite_add(early, 3, fw / 2.0, fh / 2.0); // its pixels at hand
    const size_t band = size_t(64) << 10;
    sprite_uploads_step(band);
    ASSERT_EQ(sprite_uploads_pending(), 2);
    decode_hold(false);
    decode_wait_idle();
    ASSERT_EQ(decode_state(late), DecodeState::ready);
    int steps = 0;
    while (sprite_uploads_pending() == 2 && steps < 100) {
        sprite_uploads_step(band);
        ++steps;
        if (sprite_uploads_pending() == 2) {
            EXPECT_EQ(decode_state(late), DecodeState::ready)
                << "begun beside the unfinished one, step " << steps;
        }
    }
    ASSERT_EQ(sprite_uploads_pending(), 1);
    const std::vector<uint32_t> want{frame_colour(0), frame_colour(1), frame_colour(2)};
    EXPECT_EQ(drawn(second), want) << "the begun picture went in whole first";
    upload_all();
    EXPECT_EQ(drawn(first), want);
    EXPECT_EQ(decode_cached_bytes(), 0u);
}
