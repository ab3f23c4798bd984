// Texture pages give their space back: a page whose pictures are freed but for one takes large
// pictures again instead of keeping the small pieces they were cut into, and pages a room filled
// go with its pictures.
#include <set>
#include <vector>

#include "engine/gfx/atlas.h"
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
