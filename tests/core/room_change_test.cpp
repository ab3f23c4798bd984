// Room changes through room_goto_ext: the freeing pass through rm_free_res, its analytics and
// the transitions drawn over the new room.
#include <vector>

#include "core/obj_free_res.h"
#include "core/obj_swap_room.h"
#include "core/sprite_loading.h"
#include "engine/gfx/gfx_api.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/file_text.h"
#include "engine/platform/scripted_platform.h"
#include "engine/runtime/world.h"
#include "tests/core/loading_fixture.h"
#include "tests/support/shots.h"

using namespace loadtest;

namespace {
// What the tests watch from frame to frame; lives across the room changes.
struct Journal {
    // Written by obj_probe and compared as a whole, so an extra step or a wrong order of rooms
    // fails as well.
    std::vector<int> step_rooms;        // the room of every step
    std::vector<bool> old_sprites_live; // at each creation of room B: were A's sprites still there
    std::vector<int> room_next_at_change;
    int a_created = 0, b_created = 0;
    // Overwritten each time room A is created, so a test that needs the earlier handles must copy
    // them first.
    std::vector<int> a_sprites;
} journal;

// Fills the room with its colour, as a room's background does; a stripe gives it a detail.
struct obj_painter : Instance {
    int colour = 0;
    double stripe = -1; // left edge of a 10-wide white stripe; -1 none
    void on_draw() override {
        draw_set_colour(colour);
        draw_rectangle(0, 0, room_width, room_height, false);
        if (stripe >= 0) {
            draw_set_colour(0xFFFFFF);
            draw_rectangle(stripe, 0, stripe + 10, room_height, false);
        }
        // The draw colour is shared state, so white is put back for whatever draws next.
        draw_set_colour(0xFFFFFF);
    }
};
// Both fields are read afresh at each draw, so it is enough to set them right after the creation.
void paint(int colour, double stripe = -1) {
    auto* p = instance_create<obj_painter>(0, 0, 100);
    p->colour = colour;
    p->stripe = stripe;
}

struct obj_probe : Instance {
    // Persistent, so it lives through the room changes and also records the steps taken in
    // rm_free_res.
    void on_create() override { persistent = true; }
    void on_step() override { journal.step_rooms.push_back(room); }
};

// Bytes of every live texture. Handles only grow, so a probe's handle bounds them.
long long texture_memory_bytes() {
    // The new texture takes the highest handle so far. The loop stops below it, so the probe is
    // not counted, and handles without a texture give null and are skipped.
    int probe = gfx_internal::texture_create(1, 1, nullptr);
    long long sum = 0;
    for (int t = 0; t < probe; ++t)
        if (const auto* info = gfx_internal::texture_info(t)) sum += 4LL * info->w * info->h;
    // Freed again, or measuring would itself leak a texture with each call.
    texture_free(probe);
    return sum;
}

// A room's own pictures, loaded in its creation as the games do.
void load_room_pictures(const char* prefix, int count) {
    // Sprites are cached by name, so each picture needs its own: the prefix "spr_la" and 3 give
    // spr_la3, from pics/a.png as 3 is odd.
    for (int i = 0; i < count; ++i)
        load_sprite(std::string(prefix) + std::to_string(i), i % 2 ? "pics/a.png" : "pics/b.png");
}

int room_a() {
    // The creation code runs at every entry, not just the first. It loads through both loaders, so
    // a pass has to free the sprites of each.
    return test_room("rm_test_a", [] {
        ++journal.a_created;
        journal.a_sprites = {loadSprite("pics/a.png", "spr_room_a"),
                             load_sprite("spr_room_a2", "pics/b.png")};
        paint(0x0000FF);
    });
}

int room_b() {
    return test_room("rm_test_b", [] {
        ++journal.b_created;
        bool live = false;
        // Looked at before B loads anything of its own. Handles are not reused, so a living one
        // here is really a sprite of A.
        for (int s : journal.a_sprites)
            live = live || sprite_exists(s);
        journal.old_sprites_live.push_back(live);
        load_sprite("spr_room_b", "pics/b.png");
        paint(0xFF0000);
    });
}

class RoomChange : public LoadingTest {
  protected:
    void SetUp() override {
        LoadingTest::SetUp();
        // The journal is shared by the whole file, so each test must start with a fresh one.
        journal = Journal{};
        // Both rooms are registered up front, so the tests can find them by name through room_id.
        room_a();
        room_b();
    }
    // The probe is made after the start, so steps are recorded from here on.
    void begin_in(int r) {
        start(r);
        instance_create<obj_probe>(0, 0);
    }
    int count(const char* name, const nlohmann::json& subset = nullptr) {
        return analytics().count(name, subset);
    }
    // Null when no transition is running, so callers assert on it before they read pos.
    obj_swap_room* swap() { return instance_find<obj_swap_room>(); }
};
} // namespace

TEST_F(RoomChange, AFreeingChangePassesOneStepThroughTheFreeingRoom) {
    begin_in(room_id("rm_test_a"));
    g->frames(1);
    // Drops the steps taken so far; what follows is the path of the change alone.
    journal.step_rooms.clear();
    room_goto_ext(room_id("rm_test_b"), 0, true);
    EXPECT_EQ(global.room_next, room_id("rm_test_b")) << "the final target from the start";
    EXPECT_EQ(instance_number<obj_free_res>(), 1);
    g->frames(1);
    EXPECT_EQ(room, rm_free_res());
    EXPECT_EQ(global.room_next, room_id("rm_test_b"));
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_b"), 10));
    // One step in A, after the call, and one in the freeing room. B is missing because the run
    // stops on arrival, before B has made a step.
    EXPECT_EQ(journal.step_rooms, (std::vector<int>{room_id("rm_test_a"), rm_free_res()}));
    ASSERT_EQ(journal.old_sprites_live.size(), 1u);
    EXPECT_FALSE(journal.old_sprites_live[0]) << "every queued sprite is gone before B is made";
    EXPECT_EQ(instance_number<obj_free_res>(), 0) << "it removes itself in the target room";
    EXPECT_EQ(instance_number<obj_swap_room>(), 1);
    // Left in the queue: B's own picture and the transition's copy, nothing of A.
    EXPECT_EQ(global.load_res.size(), 2u);

    EXPECT_EQ(count("first_session", {{"main_menu", "enter"}}), 1);
    EXPECT_EQ(count("main_menu", "enter"), 1);
    EXPECT_EQ(read_json(g->save("metrica.json"))["first_enter_menu"], true);

    // A later pass counts the entry again, the first session only once ever.
    g->frames(12);
    room_goto_ext(room_id("rm_test_a"), 0, true);
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_a"), 10));
    EXPECT_EQ(count("first_session", {{"main_menu", "enter"}}), 1);
    // The count covers the whole run: one entry from each of the two passes.
    EXPECT_EQ(count("main_menu", "enter"), 2);
}

TEST_F(RoomChange, TheFirstSessionEntryIsSentOnceSinceInstallation) {
    // A flag saved by an earlier run: only the plain entry is sent.
    begin_in(room_id("rm_test_a"));
    global.metrica.set_flag("first_enter_menu", true);
    room_goto_ext(room_id("rm_test_b"), 0, true);
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_b"), 10));
    EXPECT_EQ(count("first_session"), 0);
    EXPECT_EQ(count("main_menu", "enter"), 1);
}

TEST_F(RoomChange, WithoutFreeingThereIsNoPassAndNoAnalytics) {
    begin_in(room_id("rm_test_a"));
    g->frames(1);
    journal.step_rooms.clear();
    room_goto_ext(room_id("rm_test_b"));
    EXPECT_EQ(global.room_next, room_id("rm_test_b"));
    EXPECT_EQ(instance_number<obj_free_res>(), 0);
    g->frames(1);
    EXPECT_EQ(room, room_id("rm_test_b"));
    ASSERT_EQ(journal.old_sprites_live.size(), 1u);
    // Nothing empties the queue on this path, so A's sprites are still alive while B is created
    // and stay until a later pass.
    EXPECT_TRUE(journal.old_sprites_live[0]);
    EXPECT_EQ(count("main_menu"), 0);
    EXPECT_EQ(count("first_session"), 0);
    // The change follows A's step directly, with no step in a room between.
    EXPECT_EQ(journal.step_rooms, (std::vector<int>{room_id("rm_test_a")}));
}

TEST_F(RoomChange, TypeMinusOneMakesNoTransition) {
    begin_in(room_id("rm_test_a"));
    g->frames(1);
    size_t queue = global.load_res.size();
    room_goto_ext(room_id("rm_test_b"), -1);
    EXPECT_EQ(instance_number<obj_swap_room>(), 0);
    EXPECT_EQ(global.load_res.size(), queue) << "no screen copy";
    g->frames(1);
    EXPECT_EQ(room, room_id("rm_test_b"));
    // A transition turns this drawing off while it runs; without one it must never have been
    // touched.
    EXPECT_TRUE(application_surface_is_draw_enabled());
}

TEST_F(RoomChange, TransitionsComposeTenOrTwentyFiveFrames) {
    struct Case {
        int type;
        int frames;
        double step;
    };
    // Frames times step make 1 in each row: 10 * 0.1 and 25 * 0.04.
    for (Case c : {Case{0, 10, 0.1}, Case{2, 10, 0.1}, Case{1, 25, 0.04}}) {
        SCOPED_TRACE(c.type);
        begin_in(room_id("rm_test_a"));
        g->frames(2);
        room_goto_ext(room_id("rm_test_b"), c.type, true);
        ASSERT_TRUE(g->run_until_room(room_id("rm_test_b"), 10));
        ASSERT_NE(swap(), nullptr);
        EXPECT_FALSE(application_surface_is_draw_enabled());
        for (int i = 0; i < c.frames; ++i) {
            ASSERT_NE(swap(), nullptr) << "frame " << i;
            // Read before the frame runs, so frame i is composed at i * step: the last one of a
            // slide at 24 * 0.04 = 0.96, not at 1. The tolerance allows for rounding when steps
            // are added up.
            EXPECT_NEAR(swap()->pos, i * c.step, 1e-9) << "frame " << i;
            g->frames(1);
        }
        EXPECT_EQ(swap(), nullptr);
        EXPECT_TRUE(application_surface_is_draw_enabled());
    }
}

TEST_F(RoomChange, PresentationComesBackWhenBothTransitionsHaveEnded) {
    begin_in(room_id("rm_test_a"));
    g->frames(1);
    room_goto_ext(room_id("rm_test_b"), 1); // slide, 25 frames
    g->frames(6);
    room_goto_ext(room_id("rm_test_a"), 0); // fade, 10 frames
    EXPECT_EQ(instance_number<obj_swap_room>(), 2);
    // Turning the drawing off is counted, not a plain flag. With a flag, the fade ending first
    // would turn it on under the slide.
    EXPECT_EQ(application_surface_draw_off_count(), 2);
    // One frame for the room change and ten for the fade. With the six before, that is 17 frames
    // since the slide was asked for, short of its 25.
    g->frames(11);
    EXPECT_EQ(instance_number<obj_swap_room>(), 1);
    EXPECT_FALSE(application_surface_is_draw_enabled()) << "the slide still runs";
    ASSERT_TRUE(g->run_until([] { return instance_number<obj_swap_room>() == 0; }, 30));
    EXPECT_TRUE(application_surface_is_draw_enabled());
}

TEST_F(RoomChange, AFreeingCallInsideTheFreeingRoomFreesAtOnceAndGoesOn) {
    begin_in(rm_free_res());
    g->frames(1);
    int s = load_sprite("spr_in_free", "pics/a.png");
    room_goto_ext(room_id("rm_test_b"), 0, true);
    // Checked before any frame has run: already in the freeing room, the call empties the queue
    // itself and needs no obj_free_res.
    EXPECT_FALSE(sprite_exists(s)) << "freed in the call";
    EXPECT_EQ(instance_number<obj_free_res>(), 0);
    journal.step_rooms.clear();
    g->frames(2);
    EXPECT_EQ(journal.step_rooms, (std::vector<int>{rm_free_res(), room_id("rm_test_b")}))
        << "straight on to the target, no second pass";
}

TEST_F(RoomChange, TheRoomLeftCanBeTheTarget) {
    begin_in(room_id("rm_test_a"));
    g->frames(1);
    // A copy, because creating A again overwrites the journal's list with the new handles.
    std::vector<int> first = journal.a_sprites;
    room_goto_ext(room_id("rm_test_a"), 0, true);
    g->frames(1);
    EXPECT_EQ(room, rm_free_res());
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_a"), 10));
    // Once at the start and once on return: a target equal to the current room is still left and
    // created anew.
    EXPECT_EQ(journal.a_created, 2);
    for (int s : first)
        EXPECT_FALSE(sprite_exists(s));
    for (int s : journal.a_sprites)
        EXPECT_TRUE(sprite_exists(s)) << "loaded afresh";
    EXPECT_EQ(instance_number<obj_free_res>(), 0);
}

TEST_F(RoomChange, AFailedPictureStaysTheGearAfterAFreeingChange) {
    begin_in(room_id("rm_test_a"));
    EXPECT_EQ(loadSprite("x/missing.png", "spr_a"), spr_gear);
    room_goto_ext(room_id("rm_test_b"), 0, true);
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_b"), 10));
    EXPECT_EQ(loadSprite("x/missing.png", "spr_a"), spr_gear);
    EXPECT_EQ(count_lines("sprite load error: x/missing.png"), 1);
}

// A leak check: the pictures of the rooms, the transitions' copies and the passes' copies all
// go at the freeing passes.
TEST_F(RoomChange, TwoHundredFreeingChangesLeaveNothingBehind) {
    int a = test_room("rm_test_load_a", [] { load_room_pictures("spr_la", 20); });
    int b = test_room("rm_test_load_b", [] { load_room_pictures("spr_lb", 20); });
    begin_in(a);
    // A failed ASSERT in the lambda returns from the lambda only, so the test itself carries on
    // with the next change.
    auto go = [&](int target) {
        room_goto_ext(target, 0, true);
        ASSERT_TRUE(g->run_until_room(target, 10));
        g->frames(11); // the fade runs out
    };
    // Two changes before measuring, so the baseline is taken in the state each later round ends
    // in: in room a, having come from b, with the fade over.
    go(b);
    go(a);
    int sprites = sprite_count();
    long long memory = texture_memory_bytes();
    // Each round makes two changes, so a single sprite left behind per change would show as 200
    // too many.
    for (int i = 0; i < 100; ++i) {
        go(b);
        go(a);
    }
    EXPECT_EQ(sprite_count(), sprites);
    // Checked apart from the sprites, since a texture could stay behind after its sprite has gone.
    EXPECT_EQ(texture_memory_bytes(), memory);
}

TEST_F(RoomChange, AFadeShowsBothRoomsHalfway) {
    begin_in(room_id("rm_test_a"));
    g->frames(3);
    // Drawing is batched, so it is flushed before the pixel is read.
    gfx_flush();
    ASSERT_EQ(surface_getpixel(application_surface, 512, 287), 0x0000FF) << "room A is red";
    room_goto_ext(room_id("rm_test_b"), 0, true);
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_b"), 10));
    g->frames(5); // composed at 0 .. 0.4; the next frame at 0.5
    ASSERT_NE(swap(), nullptr);
    EXPECT_NEAR(swap()->pos, 0.5, 1e-9);
    g->frames(1);
    ASSERT_TRUE(keep_shot(*g, "core_mid_fade.png").ok());
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(gfx_read_presented(px, w, h));
    ASSERT_EQ(w, 1024);
    // The middle pixel: whole rows of w pixels, then half a row, at four bytes each. The cast
    // comes first so that the product is worked out in size_t.
    const uint8_t* mid = &px[(size_t(h / 2) * w + w / 2) * 4];
    // Halfway the old room's red and the new room's blue are both seen, each at half.
    EXPECT_NEAR(mid[0], 128, 3);
    // Half of 255 is 127.5, hence 128 with a little room for rounding. Neither room has any green,
    // so this channel stays at 0.
    EXPECT_NEAR(mid[1], 0, 3);
    EXPECT_NEAR(mid[2], 128, 3);
    EXPECT_EQ(mid[3], 255);
}

TEST_F(RoomChange, ASlideMovesTheOldRoomOutToTheLeft) {
    // Room A with a white stripe at x 700, which the slide carries left and blurs.
    int a = test_room("rm_test_striped", [] { paint(0x0000FF, 700); });
    begin_in(a);
    g->frames(3);
    room_goto_ext(room_id("rm_test_b"), 1, true);
    ASSERT_TRUE(g->run_until_room(room_id("rm_test_b"), 10));
    // Thirteen frames are composed at 0, 0.04 and so on up to 12 * 0.04 = 0.48.
    g->frames(13); // the frame at pos 0.48, blurred almost fully
    ASSERT_TRUE(keep_shot(*g, "core_mid_slide.png").ok());
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(gfx_read_presented(px, w, h));
    // Points at the red byte of a pixel in the middle row. The fraction of x is cut off, and x
    // must lie inside the picture, as a negative one has no valid conversion to size_t.
    auto at = [&](double x) { return &px[(size_t(h / 2) * w + size_t(x)) * 4]; };
    // How far the old room has moved left, in pixels: the eased position times the screen's width.
    // The stripe's centre, 705 at rest, is looked for that much further left.
    double shift = 1024 * swap_room_ease(0.48);
    EXPECT_GT(at(100)[0], 200) << "the old room on the left";
    EXPECT_LT(at(100)[2], 50);
    EXPECT_LT(at(900)[0], 50) << "the new room on the right";
    EXPECT_GT(at(900)[2], 200);
    // The stripe is spread out: dimmer at its middle, some of it beside it.
    double stripe = 705 - shift;
    // Green measures the stripe alone, since red and blue rooms have none. Sharp white would read
    // 255 at the centre and 0 at 10 pixels beside it; 40 pixels away the blur must not reach.
    EXPECT_LT(at(stripe)[1], 200);
    EXPECT_GT(at(stripe + 10)[1], 10);
    EXPECT_EQ(at(stripe - 40)[1], 0);
}

TEST_F(RoomChange, AFreeingChangeToAnUnregisteredRoomEndsInTheMenu) {
    // The menu is registered here because it is the fallback, and this fixture's own rooms are
    // only A and B.
    const int menu = test_room("rm_menu");
    begin_in(room_id("rm_test_a"));
    g->frames(1);
    journal.step_rooms.clear();
    room_goto_ext(room_id("rm_test_never_made"), 0, true);
    // The menu replaces the unknown target within the call, before the freeing pass begins, so the
    // pass already has a real room to go on to.
    EXPECT_EQ(global.room_next, menu);
    EXPECT_EQ(count_lines("\"rm_test_never_made\""), 1) << "the name is reported";
    ASSERT_TRUE(g->run_until_room(menu, 10)) << "not stranded in rm_free_res";
    EXPECT_EQ(journal.step_rooms, (std::vector<int>{room_id("rm_test_a"), rm_free_res()}));
    EXPECT_FALSE(sprite_exists(journal.a_sprites.at(0))) << "freed on the way";
    EXPECT_EQ(instance_number<obj_free_res>(), 0);
    // Longer than the ten frames of the fade, to show that no late change leads out of the menu.
    g->frames(20);
    EXPECT_EQ(room, menu);
}
