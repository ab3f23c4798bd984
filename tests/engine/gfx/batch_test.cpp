#include "engine/gfx/atlas.h"
#include "gfx_fixture.h"

using namespace gfxtest;

using Batching = Gfx;

TEST_F(Batching, ManySpritesOfFewPicturesTakeOneDrawCall) {
    std::vector<int> sprites;
    for (int i = 0; i < 5; ++i)
        sprites.push_back(sprite_add(write_png("b" + std::to_string(i) + ".png", 8, 8,
                                               [i](int, int) { return rgba(50 * i, 255, 0, 255); })));
    target(64, 64);
    gfx_flush();
    long long before = gfx_draw_calls();
    for (int i = 0; i < 1000; ++i)
        draw_sprite(sprites[i % 5], 0, i % 64, (i / 64) * 4);
    draw_set_colour(0x0000FF);
    draw_rectangle(0, 0, 2, 2, false); // shapes break the batch once: another texture
    gfx_flush();
    EXPECT_LE(gfx_draw_calls() - before, 2);
    for (int s : sprites)
        sprite_delete(s);
}

TEST_F(Batching, StateChangesFlushWhatWasDrawnBefore) {
    int s = sprite_add(write_png("flush.png", 1, 1, [](int, int) { return rgba(255, 255, 255, 255); }));
    target(2, 1);
    draw_sprite_ext(s, 0, 0, 0, 1, 1, 0, 0x0000FF, 1);
    // Drawn under the normal mode, though the mode changes before anything is flushed.
    gpu_set_blendmode(bm_subtract);
    draw_sprite(s, 0, 1, 0);
    reset_state();
    EXPECT_EQ(px(0, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(px(1, 0), 0u);
    sprite_delete(s);
}

TEST_F(Batching, TexturePagesAreReusedAcrossRoomsOfLoadedPictures) {
    std::string path =
        write_png("big.png", 300, 300, [](int x, int y) { return rgba(x & 255, y & 255, 0, 255); });
    int first_pages = 0;
    for (int room = 0; room < 5; ++room) {
        std::vector<int> loaded;
        for (int i = 0; i < 100; ++i)
            loaded.push_back(sprite_add(path));
        if (room == 0) first_pages = gfx_internal::atlas_page_count();
        // Every room's pictures still draw from their own places.
        target(2, 2);
        draw_sprite(loaded.back(), 0, -1, -1);
        EXPECT_TRUE(near(px(0, 0), rgba(1, 1, 0, 255)));
        surface_reset_target();
        surface_free(surf);
        for (int s : loaded)
            sprite_delete(s);
    }
    EXPECT_LE(gfx_internal::atlas_page_count(), first_pages);
}

// A room's pictures go on the newest page though an older one is full of holes they would fit:
// drawn among a picture of that newest page, they still make one batch, each with its own pixels.
TEST_F(Batching, PicturesLoadedTogetherShareTheNewestPage) {
    auto square = [](int side, uint32_t colour) {
        std::vector<uint32_t> px(size_t(side) * side, colour);
        return sprite_create_from_rgba(reinterpret_cast<const uint8_t*>(px.data()), side, side, 0, 0);
    };
    // Fill pages until a new one begins; then every other square of the older pages goes.
    std::vector<int> older;
    const int pages = gfx_internal::atlas_page_count();
    int newest = -1;
    while (newest < 0) {
        const int s = square(40, rgba(0, 0, 255, 255));
        if (gfx_internal::atlas_page_count() > std::max(pages, 1))
            newest = s;
        else
            older.push_back(s);
    }
    for (size_t i = 0; i < older.size(); i += 2)
        sprite_delete(older[i]);
    std::vector<int> room;
    for (int i = 0; i < 12; ++i)
        room.push_back(square(30, rgba(20 * i, 255, 0, 255)));
    target(12 * 40, 40);
    gfx_flush();
    const long long before = gfx_draw_calls();
    for (int i = 0; i < 12; ++i) {
        draw_sprite(newest, 0, 40 * i, 0);
        draw_sprite(room[size_t(i)], 0, 40 * i + 5, 5);
    }
    gfx_flush();
    EXPECT_EQ(gfx_draw_calls() - before, 1);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(near(px(40 * i + 20, 20), rgba(20 * i, 255, 0, 255))) << i;
        EXPECT_TRUE(near(px(40 * i + 2, 2), rgba(0, 0, 255, 255))) << i;
    }
    for (size_t i = 1; i < older.size(); i += 2)
        sprite_delete(older[i]);
    for (int s : room)
        sprite_delete(s);
    sprite_delete(newest);
}
