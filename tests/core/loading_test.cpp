// Run-time sprite loading: the by-name cache, the queue, the placeholders and every retry count.
#include <algorithm>

#include "core/obj_load_notice.h"
#include "core/sprite_loading.h"
#include "engine/gfx/gfx_api.h"
#include "engine/platform/scripted_platform.h"
#include "tests/core/loading_fixture.h"

using namespace loadtest;

namespace {
// A linear search of the freeing queue. It is true for a handle queued twice as well, so tests
// about duplicates compare queued_count with 1 instead.
bool queued(int spr) { return std::count(global.load_res.begin(), global.load_res.end(), spr) > 0; }
int queued_count(int spr) { return int(std::count(global.load_res.begin(), global.load_res.end(), spr)); }
} // namespace

class Loaders : public LoadingTest {
  protected:
    // The tests below use g and the queue without starting anything themselves, so the start
    // belongs here, after the fixture's own set-up.
    void SetUp() override {
        LoadingTest::SetUp();
        start_empty();
    }
};

TEST_F(Loaders, LoadSpriteOfAMissingPictureFallsBackToTheGearForGood) {
    // Taken before the failed loads and compared after them: falling back to the gear must not put
    // anything in the queue.
    size_t queue = global.load_res.size();
    int a = loadSprite("x/missing.png", "spr_a");
    int b = loadSprite("x/missing.png", "spr_a");
    EXPECT_EQ(a, spr_gear);
    EXPECT_EQ(b, spr_gear);
    EXPECT_EQ(count_lines("sprite load error: x/missing.png"), 1);
    // Two failed calls leave one message in the device log, so the second is answered without a
    // new report.
    EXPECT_EQ(g->platform().device().log().messages.size(), 1u);
    // Shown on screen without stopping the game, for a few seconds.
    auto* notice = instance_find<obj_load_notice>();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->lines.size(), 1u);
    EXPECT_EQ(notice->lines[0].text, "sprite load error: x/missing.png");
    // Seconds times room_speed gives the notice's life in frames; it has to be gone once exactly
    // that many have run.
    g->frames(load_notice_seconds * room_speed);
    EXPECT_EQ(instance_find<obj_load_notice>(), nullptr);
    EXPECT_EQ(global.load_res.size(), queue);
    FreeRes();
    EXPECT_TRUE(sprite_exists(spr_gear));
    // Counted after FreeRes, so an equal count below proves that the failure is remembered across
    // a freeing pass, which ordinary names are not.
    long long reads = sprite_loader_reads();
    EXPECT_EQ(loadSprite("x/missing.png", "spr_a"), spr_gear);
    EXPECT_EQ(sprite_loader_reads(), reads) << "the file is not tried again";
    EXPECT_EQ(count_lines("sprite load error: x/missing.png"), 1);
}

TEST_F(Loaders, LoadSpriteCachesByNameCentresAndQueuesOnce) {
    int a = loadSprite("pics/a.png", "spr_pic");
    ASSERT_TRUE(sprite_exists(a));
    // The origin is the exact half of the size and is not rounded: a picture of 5 by 3 gives 2.5
    // and 1.5.
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(a), 2.5);
    EXPECT_DOUBLE_EQ(sprite_get_yoffset(a), 1.5);
    // Moved away from the centre on purpose: if a cache hit centred the sprite again, the check
    // below would read 2.5 instead of 0.
    sprite_set_offset(a, 0, 0);
    // The name is the key: another file under it gets the first one, origin untouched.
    EXPECT_EQ(loadSprite("pics/b.png", "spr_pic"), a);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(a), 0);
    EXPECT_EQ(queued_count(a), 1);
    EXPECT_EQ(named_sprite("spr_pic"), a);
    EXPECT_EQ(variable_global_get("spr_pic"), a);

    FreeRes();
    EXPECT_FALSE(sprite_exists(a));
    EXPECT_TRUE(global.load_res.empty());
    // The name now leads to a dead handle. The next load must therefore test whether the sprite
    // still exists, not just whether the name is known.
    EXPECT_EQ(variable_global_get("spr_pic"), a) << "the name keeps its old handle";
    int again = loadSprite("pics/b.png", "spr_pic");
    EXPECT_NE(again, a);
    EXPECT_GT(again, a) << "handles only grow";
    // Width 8 shows that pics/b.png was really read this time; the picture first held under the
    // name is 5 wide.
    EXPECT_EQ(sprite_get_width(again), 8);
}

TEST_F(Loaders, LoadSpriteOfAMissingPictureRetriesFiveTimesThenCopiesTheErrorPicture) {
    long long reads = sprite_loader_reads();
    int s = load_sprite("spr_b", "missing.png");
    // The first try plus five retries make six reads.
    EXPECT_EQ(sprite_loader_reads() - reads, 6);
    EXPECT_EQ(count_lines("Error loading sprite: missing.png"), 1);
    // The result is a copy because it is queued and deleted by the next pass, while spr_error
    // itself has to outlive every pass.
    EXPECT_NE(s, spr_error);
    ASSERT_TRUE(sprite_exists(s));
    EXPECT_EQ(sprite_get_width(s), sprite_get_width(spr_error));
    EXPECT_TRUE(queued(s));

    // The count restarts here, so the six reads expected after the pass belong to the new load
    // alone: the cached call in between adds none.
    reads = sprite_loader_reads();
    EXPECT_EQ(load_sprite("spr_b", "missing.png"), s) << "cached until the next freeing pass";
    EXPECT_EQ(sprite_loader_reads(), reads);
    EXPECT_EQ(queued_count(s), 1);

    FreeRes();
    EXPECT_FALSE(sprite_exists(s));
    EXPECT_TRUE(sprite_exists(spr_error));
    int t = load_sprite("spr_b", "missing.png");
    EXPECT_EQ(sprite_loader_reads() - reads, 6) << "tried again after the pass";
    EXPECT_NE(t, s);
    EXPECT_EQ(count_lines("Error loading sprite: missing.png"), 2);
}

TEST_F(Loaders, LoadSpriteOfAMissingSkeletonGivesTheFakeAfterFiveReads) {
    long long reads = sprite_loader_reads();
    // Each skeleton is read into a copy of a template, so a failed load could leave that copy
    // behind; the sprite count shows whether it did.
    int live = sprite_count();
    int s = load_sprite("spr_c", "a.json");
    EXPECT_EQ(s, skeleton_fake);
    EXPECT_EQ(sprite_loader_reads() - reads, 5);
    EXPECT_EQ(count_lines("SPRITE LOAD ERROR! spr_c file:a.json"), 3);
    EXPECT_EQ(count_lines("SPRITE LOAD FATAL ERROR! spr_c file:a.json"), 1);
    EXPECT_EQ(sprite_count(), live) << "the failed copy is deleted";
    // Unlike the gear of loadSprite, the shared fake does enter the queue. It survives only
    // because FreeRes passes over it.
    EXPECT_TRUE(queued(skeleton_fake));
    FreeRes();
    EXPECT_TRUE(sprite_exists(skeleton_fake));
    EXPECT_EQ(load_sprite("spr_c", "a.json"), skeleton_fake) << "the fake stays cached for good";
}

TEST_F(Loaders, SkeletonsAreReadIntoCopiesOfTheTemplate) {
    int s = load_sprite("spr_skel", "skel/ok.json");
    ASSERT_TRUE(sprite_exists(s));
    EXPECT_NE(s, spr_sprite_kind_spine_mesh);
    EXPECT_TRUE(sprite_is_skeletal(s));
    EXPECT_NE(sprite_get_skeleton(s), nullptr);
    EXPECT_EQ(count_lines("SPRITE LOAD ERROR!"), 0);

    // loadSprite uses a failed read unchecked: the copy must be the empty template, not half a file.
    int broken = loadSprite("skel/broken.json", "spr_broken");
    ASSERT_TRUE(sprite_exists(broken));
    EXPECT_NE(broken, spr_sprite_kind_spine_mesh);
    EXPECT_TRUE(sprite_is_skeletal(broken));
    // Being skeletal tells only the kind of sprite. After a failed read the skeleton is null, so
    // code that takes it from the sprite has to expect that.
    EXPECT_EQ(sprite_get_skeleton(broken), nullptr);
    EXPECT_EQ(sprite_get_skeleton(spr_sprite_kind_spine_mesh), nullptr) << "the template is untouched";
    EXPECT_TRUE(queued(broken));

    int anim = load_animation("skel/ok.json");
    EXPECT_NE(sprite_get_skeleton(anim), nullptr);
    EXPECT_FALSE(queued(anim)) << "load_animation hands its sprite to the caller";
    long long reads = sprite_loader_reads();
    EXPECT_EQ(load_animation("skel/missing.json"), skeleton_fake);
    // A missing file costs three reads here, against five for the same failure through
    // load_sprite.
    EXPECT_EQ(sprite_loader_reads() - reads, 3);
}

TEST_F(Loaders, LoadSpriteOriginCountsOnlyWithSixArguments) {
    // Lambdas without captures convert to plain function pointers, so each row can spell out its
    // call with the exact number of arguments under test.
    struct Case {
        const char* what;
        int (*load)();
        double x, y;
    };
    // The expected origins are half of one frame: pics/b.png is 8 by 4 and gives 4, 2, while the
    // strip cut in two gives 2, 2. The row with five arguments passes 7 as x, which is ignored
    // without a y.
    const Case cases[] = {
        {"two", [] { return load_sprite("spr_o2", "pics/b.png"); }, 4, 2},
        {"three", [] { return load_sprite("spr_o3", "pics/b.png", false); }, 4, 2},
        {"four, strip of 2", [] { return load_sprite("spr_o4", "pics/strip.png", false, 2); }, 2, 2},
        {"five", [] { return load_sprite("spr_o5", "pics/b.png", false, 1, 7.0); }, 4, 2},
        {"six", [] { return load_sprite("spr_o6", "pics/b.png", false, 1, 7.0, 1.5); }, 7, 1.5},
    };
    for (const Case& c : cases) {
        int s = c.load();
        EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), c.x) << c.what;
        EXPECT_DOUBLE_EQ(sprite_get_yoffset(s), c.y) << c.what;
    }
    EXPECT_EQ(sprite_get_number(named_sprite("spr_o4")), 2);
    EXPECT_EQ(sprite_get_number(load_sprite("spr_o0", "pics/strip.png", false, 0)), 1)
        << "0 frames: one image";
    // With a name alone the caller gets spr_error itself, not a copy, and nothing is stored under
    // the name.
    EXPECT_EQ(load_sprite("spr_only_name"), spr_error);
    EXPECT_FALSE(variable_global_exists("spr_only_name"));

    // A hit sets the origin again, and the last caller's holds for every user.
    int s = named_sprite("spr_o6");
    // On a hit the other file and the 3 frames are ignored and only the origin is applied.
    EXPECT_EQ(load_sprite("spr_o6", "pics/other.png", false, 3, 1.0, 1.0), s);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 1);
    // Without an origin a hit centres the sprite again: half of 8 is 4, replacing the 1 set by the
    // call above.
    EXPECT_EQ(load_sprite("spr_o6", "pics/other.png"), s);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 4);
    EXPECT_EQ(queued_count(s), 1);
}

TEST_F(Loaders, ForceLoadSkipsTheCache) {
    int a = load_sprite("spr_f", "pics/a.png");
    int b = load_sprite("spr_f", "pics/b.png", true);
    EXPECT_NE(a, b);
    EXPECT_EQ(named_sprite("spr_f"), b);
    // The name no longer leads to the first sprite, so its place in the queue is what still gets
    // it freed.
    EXPECT_TRUE(queued(a));
    EXPECT_TRUE(queued(b));
}

TEST_F(Loaders, AddSpriteIsOwnedByTheCaller) {
    size_t queue = global.load_res.size();
    int centred = add_sprite("pics/a.png");
    int placed = add_sprite("pics/a.png", 1.0, 2.0);
    int half = add_sprite("pics/a.png", 1.0);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(centred), 2.5);
    EXPECT_DOUBLE_EQ(sprite_get_yoffset(placed), 2);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(half), 2.5) << "the pair counts only whole";
    // None of the three is queued, so a freeing pass will not delete them; the caller has to.
    EXPECT_EQ(global.load_res.size(), queue);

    long long reads = sprite_loader_reads();
    // A missing picture gives noone here, not a drawable placeholder, so the caller must test the
    // result. A missing skeleton still gives the fake.
    EXPECT_EQ(add_sprite("x/none.png"), noone);
    EXPECT_EQ(sprite_loader_reads() - reads, 3);
    EXPECT_EQ(count_lines("Sprite not loaded! Path: x/none.png"), 1);

    reads = sprite_loader_reads();
    EXPECT_EQ(add_sprite("x/none.json"), skeleton_fake);
    EXPECT_EQ(sprite_loader_reads() - reads, 5);
    EXPECT_EQ(count_lines("sprite load error: x/none.json"), 4) << "before reads 3 to 5 and at the fallback";
    EXPECT_EQ(global.load_res.size(), queue);
}

TEST_F(Loaders, FreeResSkipsPlaceholdersAndSpritesAlreadyGone) {
    FreeRes();
    EXPECT_TRUE(global.load_res.empty());
    int a = loadSprite("pics/a.png", "spr_fa");
    // Deleted ahead of the pass, which must neither fail nor print anything over it.
    sprite_delete_safe(a);
    global.load_res.push_back(spr_gear);
    global.load_res.push_back(skeleton_fake);
    int mine = add_sprite("pics/b.png");
    global.load_res.push_back(mine); // a game's own sprite, freed with the rest
    // Counted right before the pass, so that only lines printed by FreeRes itself could change it.
    size_t lines = debug_lines().size();
    FreeRes();
    EXPECT_TRUE(global.load_res.empty());
    EXPECT_TRUE(sprite_exists(spr_gear));
    EXPECT_TRUE(sprite_exists(skeleton_fake));
    EXPECT_FALSE(sprite_exists(mine));
    EXPECT_EQ(debug_lines().size(), lines) << "skipped without a message";
}

TEST_F(Loaders, DeleteSafeKeepsPlaceholdersAndClearsTheName) {
    // Handles that were never sprites and both placeholders are all accepted and ignored, so
    // callers need no check of their own.
    for (int s : {-1, noone, 999999, spr_gear, skeleton_fake})
        sprite_delete_safe(s);
    delete_sprite(spr_gear);
    EXPECT_TRUE(sprite_exists(spr_gear));
    EXPECT_TRUE(sprite_exists(skeleton_fake));

    int a = load_sprite("spr_d", "pics/a.png");
    int b = load_sprite("spr_e", "pics/b.png");
    delete_sprite(a);
    EXPECT_FALSE(sprite_exists(a));
    // FreeRes leaves the old handle under the name; deletion by an owner writes -1 instead.
    EXPECT_EQ(variable_global_get("spr_d"), -1) << "an owner's deletion clears the name";
    EXPECT_EQ(named_sprite("spr_d"), -1);
    EXPECT_EQ(named_sprite("spr_e"), b);
    int again = load_sprite("spr_d", "pics/a.png");
    EXPECT_GT(again, b) << "never the handle of another owner's picture";
}

TEST_F(Loaders, ScreenToSpriteCopiesTheDrawingSurface) {
    size_t queue = global.load_res.size();
    // The frame's size decides the copy's: 64 by 32, with the origin at its centre, 32, 16.
    gfx_begin_frame(64, 32);
    draw_clear_alpha(0xFF0000, 1); // blue
    gfx_flush();
    int s = screen_to_sprite();
    ASSERT_TRUE(sprite_exists(s));
    EXPECT_EQ(sprite_get_width(s), 64);
    EXPECT_EQ(sprite_get_height(s), 32);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 32);
    EXPECT_DOUBLE_EQ(sprite_get_yoffset(s), 16);
    EXPECT_EQ(global.load_res.size(), queue + 1);

    int surf = surface_create(64, 32);
    surface_set_target(surf);
    draw_clear_alpha(0, 0);
    // Drawn at its own origin, the copy covers the surface exactly from 0, 0 to 64, 32.
    draw_sprite(s, 0, 32, 16);
    surface_reset_target();
    gfx_flush();
    // The top byte is alpha and the rest has the order of the draw colour: 0xFF over 0xFF0000. The
    // surface was cleared to nothing, so the blue can only come from the copy.
    EXPECT_EQ(surface_getpixel_ext(surf, 10, 10), 0xFFFF0000u);
    surface_free(surf);

    gfx_lose_context_for_test();
    queue = global.load_res.size();
    // Without a graphics context there is no copy. The failure gives -1, and that -1 must not
    // reach the queue.
    EXPECT_EQ(screen_to_sprite(), -1);
    EXPECT_EQ(global.load_res.size(), queue);
}
