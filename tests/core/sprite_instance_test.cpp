// Sprite holders, the guarded drawing and the confetti.
#include <set>
#include <vector>

#include "core/obj_fireworks_anim.h"
#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/gfx/gfx_api.h"
#include "engine/platform/scripted_platform.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/core/loading_fixture.h"

using namespace loadtest;

namespace {
// Each test begins with a game already in an empty-named test room, reached through g. The base
// SetUp must come first, since start builds on what it prepares.
class SpriteInstances : public LoadingTest {
  protected:
    void SetUp() override {
        LoadingTest::SetUp();
        start(test_room("rm_test_sprites"));
    }
};
} // namespace

TEST_F(SpriteInstances, CreateObjSprDefaultsToTheLayoutCentreAtDepthZero) {
    obj_spr_in_room* a = create_obj_spr("spr_bg_a", "pics/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 512);
    // Half of the 575 layout height is 287.5, and the default position is the whole number above
    // it.
    EXPECT_EQ(a->y, 288);
    EXPECT_EQ(a->depth, 0);
    EXPECT_EQ(sprite_get_number(a->sprite_index), 1);
    // The origin keeps its half pixel instead of being rounded.
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(a->sprite_index), 2.5);

    // The optional arguments are depth, frame count, x and y, in that order, so giving x means
    // giving the two before it.
    obj_spr_in_room* b = create_obj_spr("spr_strip", "pics/strip.png", 5, 2, 100);
    EXPECT_EQ(b->x, 100);
    EXPECT_EQ(b->y, 288) << "parameters are left out from the end";
    EXPECT_EQ(b->depth, 5);
    EXPECT_EQ(sprite_get_number(b->sprite_index), 2);

    // A call without a file returns null, and the unchanged count shows that no holder was created
    // and left behind on the way.
    int before = instance_number<Instance>();
    EXPECT_EQ(create_obj_spr("spr_only_name"), nullptr);
    EXPECT_EQ(instance_number<Instance>(), before);

    obj_spr_in_room* missing = create_obj_spr("spr_none", "x/none.png");
    EXPECT_TRUE(sprite_exists(missing->sprite_index)) << "the loader's fallback, a copy of spr_error";
    EXPECT_NE(missing->sprite_index, spr_error);
}

TEST_F(SpriteInstances, CreateObjSpriteUsesDepth99AndTheGearOnFailure) {
    // The counter is a running total, so only the difference across the two creations means
    // anything.
    long long reads = sprite_loader_reads();
    obj_empty* a = create_obj_sprite("spr_dock", "pics/b.png", 10, 20);
    obj_empty* b = create_obj_sprite("spr_dock", "pics/b.png", 30, 40, 7);
    EXPECT_EQ(sprite_loader_reads() - reads, 1) << "two creations under one name load once";
    EXPECT_EQ(a->sprite_index, b->sprite_index);
    EXPECT_EQ(a->depth, 99);
    EXPECT_EQ(b->depth, 7);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->y, 20);
    // On failure this function uses spr_gear itself, where create_obj_spr above ends with a
    // separate copy of spr_error.
    EXPECT_EQ(create_obj_sprite("spr_gone", "x/none.png", 0, 0)->sprite_index, spr_gear);
}

TEST_F(SpriteInstances, FailedDrawingsAreReportedOncePerRun) {
    obj_spr_in_room* a = create_obj_spr("spr_fail_a", "pics/a.png");
    obj_spr_in_room* b = create_obj_spr("spr_fail_b", "pics/b.png");
    // Frames with both sprites intact come first, to show that the count starts at zero and rises
    // only through the freeing.
    g->frames(2);
    EXPECT_EQ(global.nonfatal, 0);
    FreeRes(); // as a freeing change does, under holders that stay
    g->frames(1);
    // Two holders fail to draw in the same frame, yet both the global and the event count stay at
    // one.
    EXPECT_EQ(global.nonfatal, 1);
    EXPECT_EQ(analytics().count("nonfatal_obj_spr_in_room"), 1);
    g->frames(3);
    EXPECT_EQ(analytics().count("nonfatal_obj_spr_in_room"), 1);
    // A holder that cannot draw is not destroyed.
    EXPECT_TRUE(instance_exists(a->id));
    EXPECT_TRUE(instance_exists(b->id));
}

TEST_F(SpriteInstances, SelfDrawSkipsADeletedSprite) {
    // The counter proves that on_draw kept running, so the missing report cannot be put down to
    // the event not being called.
    struct obj_drawn : Instance {
        int draws = 0;
        void on_draw() override {
            ++draws;
            self_draw(*this);
        }
    };
    auto* d = instance_create<obj_drawn>(50, 50);
    d->sprite_index = add_sprite("pics/a.png");
    g->frames(1);
    sprite_delete_safe(d->sprite_index);
    g->frames(2);
    // One draw with the sprite and two after its deletion: self_draw returned quietly in the last
    // two, with no report of the kind the holders send.
    EXPECT_EQ(d->draws, 3);
    EXPECT_EQ(analytics().count("nonfatal_obj_spr_in_room"), 0);
    EXPECT_EQ(global.nonfatal, 0);
}

TEST_F(SpriteInstances, ConfettiAtX150ReportsItsStartAndFinish) {
    // The run count travels in the events as the text "4", nested under the room's name and the
    // step's name.
    global.run_count = 4;
    auto* c = instance_create<obj_fireworks_anim>(150, 300);
    EXPECT_EQ(c->sprite_index, named_sprite("spr_fireworks_anim"));
    EXPECT_TRUE(sprite_is_skeletal(c->sprite_index));
    ASSERT_NE(c->skeleton(), nullptr);
    EXPECT_EQ(c->skeleton()->animation(), c->anim);
    EXPECT_EQ(analytics().count("other", {{"rm_test_sprites", {{"5_fireworks_start", "4"}}}}), 1);
    // The id is copied while the instance lives, because c must not be read once the animation has
    // ended and destroyed it.
    int id = c->id;
    g->frames(20);
    EXPECT_TRUE(instance_exists(id)) << "half a second: 30 frames";
    EXPECT_EQ(analytics().count("other", {{"rm_test_sprites", {{"6_fireworks_finish", "4"}}}}), 0);
    // Still alive after 20 frames and gone within 20 more, which brackets the expected 30 without
    // fixing the exact frame.
    ASSERT_TRUE(g->run_until([id] { return !instance_exists(id); }, 20));
    EXPECT_EQ(analytics().count("other", {{"rm_test_sprites", {{"6_fireworks_finish", "4"}}}}), 1);
    EXPECT_EQ(analytics().count("other"), 2);
}

TEST_F(SpriteInstances, ConfettiElsewhereSendsNothingAndPlaysOnce) {
    long long reads = sprite_loader_reads();
    std::set<std::string> anims;
    // The x positions run from 400 to 429, so none hits the reporting value of 150. Thirty picks
    // make it very unlikely that one of three evenly chosen animations is missed: about 3 *
    // (2/3)^30, or 0.00002.
    for (int i = 0; i < 30; ++i)
        anims.insert(instance_create<obj_fireworks_anim>(400 + i, 300)->anim);
    EXPECT_EQ(sprite_loader_reads() - reads, 1) << "one skeleton shared under its name";
    EXPECT_EQ(anims, (std::set<std::string>{"action_0", "action_1", "action_2"})) << "chosen each on its own";
    g->frames(20);
    EXPECT_EQ(instance_number<obj_fireworks_anim>(), 30);
    ASSERT_TRUE(g->run_until([] { return instance_number<obj_fireworks_anim>() == 0; }, 20));
    EXPECT_EQ(analytics().count("other"), 0);
}

TEST_F(SpriteInstances, ConfettiThatCannotBeReadEndsAsAPlayedOne) {
    // The JSON stops before its array and outer object are closed, so parsing must fail.
    write_text("UI/parade/konfiti_1.json", R"({"bones":[{"name":"root")");
    // SetUp has already started a game, so another is started now that the file is broken.
    start(test_room("rm_test_sprites"));
    global.run_count = 4;
    auto* c = instance_create<obj_fireworks_anim>(150, 300);
    auto* quiet = instance_create<obj_fireworks_anim>(400, 300);
    const int id = c->id, other = quiet->id;
    EXPECT_EQ(analytics().count("other", {{"rm_test_sprites", {{"5_fireworks_start", "4"}}}}), 1);
    // One step is enough: with nothing to play, both instances end at once, and the one at x 150
    // still sends its finish.
    g->frames(1);
    EXPECT_FALSE(instance_exists(id));
    EXPECT_FALSE(instance_exists(other));
    EXPECT_EQ(analytics().count("other", {{"rm_test_sprites", {{"6_fireworks_finish", "4"}}}}), 1);
    g->frames(5);
    EXPECT_EQ(analytics().count("other"), 2) << "one start and one finish, reported once";
    // Puts a readable skeleton back for whatever reads this file next.
    write_text("UI/parade/konfiti_1.json", tiny_skeleton);
}

namespace {
// Keeps the ended names in order, so a repeated or unexpected end shows up as an extra entry.
struct EndWatcher : Instance {
    std::vector<std::string> ends;
    void on_animation_end(const std::string& anim) override { ends.push_back(anim); }
};
} // namespace

// The stand-in of a skeleton that failed to load keeps its picture and box, ends each animation
// asked of it at the next step, as one of no length, and ends nothing it was not asked.
TEST_F(SpriteInstances, TheStandInOfAFailedSkeletonEndsWhatIsAskedOfItAndNothingElse) {
    auto* w = instance_create<EndWatcher>(200, 200);
    w->sprite_index = skeleton_fake;
    g->frames(3);
    EXPECT_TRUE(w->ends.empty()) << "nothing asked, nothing ends";
    ASSERT_NE(w->skeleton(), nullptr);
    EXPECT_FALSE(w->skeleton()->set_animation("open"));
    w->skeleton()->set_loop(false);
    g->frames(3);
    // Three frames pass and the list holds a single entry, so the end is not repeated on each
    // step.
    EXPECT_EQ(w->ends, (std::vector<std::string>{"open"}));
    const BBox b = w->bbox();
    // The instance's right edge is exclusive and the sprite's is inclusive, hence the + 1: a
    // sprite box from 0 to 9 is 10 wide.
    EXPECT_EQ(b.right - b.left, sprite_get_bbox_right(skeleton_fake) + 1 - sprite_get_bbox_left(skeleton_fake))
        << "its picture's box";
}
