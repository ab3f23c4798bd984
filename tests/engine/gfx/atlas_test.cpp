// Texture pages give their space back: a page whose pictures are freed but for one takes large
// pictures again instead of keeping the small pieces they were cut into, and pages a room filled
// go with its pictures.
#include <set>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/texture_store.h"
#include "gfx_fixture.h"

using namespace gfxtest;
using namespace gfx_internal;

using Atlas = Gfx;

TEST_F(Atlas, FreedPlacesJoinSoLargePicturesFitOnPagesThatStillHoldOne) {
    // Small pictures over a few pages, then all freed but one per page, as a room left behind a
    // picture that stays.
    std::vector<AtlasRegion> small;
    for (int i = 0; i < 100; ++i)
        small.push_back(atlas_reserve(300, 300));
    const int pages = atlas_page_count();
    ASSERT_GE(pages, 3);
    std::set<int> pinned;
    std::vector<AtlasRegion> kept;
    for (const AtlasRegion& r : small) {
        if (pinned.insert(r.tex).second)
            kept.push_back(r);
        else
            atlas_free(r);
    }
    EXPECT_EQ(atlas_page_count(), pages) << "every page still holds a picture";

    // Larger pictures go in the freed space; without joining, every free place is 302 wide.
    std::vector<AtlasRegion> large;
    while (atlas_page_count() == pages && large.size() < 100)
        large.push_back(atlas_reserve(500, 500));
    EXPECT_GE(large.size(), size_t(pages - 1) * 9) << "a page holding one small picture takes nine";
    for (const AtlasRegion& r : large)
        EXPECT_FALSE(r.own);

    for (const AtlasRegion& r : large)
        atlas_free(r);
    for (const AtlasRegion& r : kept)
        atlas_free(r);
    EXPECT_EQ(atlas_page_count(), 1) << "emptied pages go but the last";
}

TEST_F(Atlas, PagesARoomFilledGoWithItsPicturesButTheLastPageStays) {
    const AtlasRegion stays = atlas_reserve(100, 100); // a menu's button, say
    const size_t held = texture_bytes();
    const int textures = texture_count();
    std::vector<AtlasRegion> room;
    for (int i = 0; i < 100; ++i)
        room.push_back(atlas_reserve(300, 300));
    ASSERT_GE(atlas_page_count(), 3);
    for (const AtlasRegion& r : room)
        atlas_free(r);
    EXPECT_EQ(atlas_page_count(), 1);
    EXPECT_EQ(texture_bytes(), held) << "no emptied page is kept beside the one still used";

    // With nothing left on it, the last page stays: a picture made and freed again and again
    // takes its place there rather than a page made afresh each time.
    atlas_free(stays);
    for (int i = 0; i < 3; ++i) {
        const AtlasRegion again = atlas_reserve(100, 100);
        EXPECT_EQ(again.tex, stays.tex);
        atlas_free(again);
    }
    EXPECT_EQ(atlas_page_count(), 1);
    EXPECT_EQ(texture_count(), textures);
}

// A place given back and taken again holds the older picture's pixels: a picture written whole
// there gets a clear border (filters reach one pixel round it) and its own pixels inside, and a
// place asked for cleared is transparent throughout.
TEST_F(Atlas, AReusedPlaceShowsNothingOfTheOlderPicture) {
    auto around = [](const AtlasRegion& r) {
        AtlasRegion b = r;
        b.x -= 1, b.y -= 1, b.w += 2, b.h += 2;
        return read_region_rgba(b);
    };
    const std::vector<uint8_t> opaque(size_t(40) * 40 * 4, 255);
    const std::vector<uint8_t> red = [] {
        std::vector<uint8_t> px(size_t(6) * 6 * 4, 0);
        for (size_t i = 0; i < px.size(); i += 4)
            px[i] = px[i + 3] = 255;
        return px;
    }();
    for (bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "written whole" : "cleared");
        const AtlasRegion old = atlas_place(opaque.data(), 40, 40);
        atlas_free(old);
        const AtlasRegion r = placed ? atlas_place(red.data(), 6, 6) : atlas_reserve(6, 6);
        ASSERT_EQ(r.tex, old.tex);
        ASSERT_LT(r.x, old.x + 40) << "inside the older picture's place";
        const std::vector<uint8_t> got = around(r);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint8_t* p = &got[(size_t(y) * 8 + x) * 4];
                const bool inside = x > 0 && y > 0 && x < 7 && y < 7;
                const uint8_t want_a = inside && placed ? 255 : 0, want_r = want_a;
                EXPECT_EQ(p[3], want_a) << x << "," << y;
                EXPECT_EQ(p[0], want_r) << x << "," << y;
                EXPECT_EQ(p[1], 0) << x << "," << y;
            }
        atlas_free(r);
    }
}
