// Texture pages give their space back: a page whose pictures are freed but for one takes large
// pictures again instead of keeping the small pieces they were cut into.
#include <set>
#include <vector>

#include "engine/gfx/atlas.h"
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
    EXPECT_LE(atlas_page_count(), 2) << "emptied pages go, one is kept for what comes next";
}
