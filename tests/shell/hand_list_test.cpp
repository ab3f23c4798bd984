// The action-list hand: the frames of each action, the eased move, the ride's zoom, removal, and
// the ship cabin's hints, which show a hand that can be seen.
#include "engine/io/debug.h"
#include "engine/runtime/maths.h"
#include "shell/help_cabin.h"
#include "shell/obj_hand.h"
#include "tests/shell/sound_fixture.h"
#include "trains/assembly_ride/ride_segment.h"

namespace {
struct Hand : SoundFixture {
    obj_hand* h(int id) { return instance_get_as<obj_hand>(id); }
    ~Hand() override { hand_zoomed_segments_in_view = nullptr; }
};
} // namespace

TEST_F(Hand, ATapFadesInPressesReleasesFadesOutEachEndingTheFrameAfter) {
    int id = helper_click(512, 288);
    EXPECT_DOUBLE_EQ(h(id)->image_xscale, 0.9);
    EXPECT_DOUBLE_EQ(h(id)->depth, -999);
    int fade_in = 0, press = 0, release = 0, fade_out = 0, gone = -1;
    double alpha = 0, scale = 0.9;
    for (int f = 1; f <= 100; ++f) {
        g.frames(1);
        auto* p = h(id);
        if (!p) {
            gone = f;
            break;
        }
        fade_in += p->image_alpha > alpha + 1e-9;
        fade_out += p->image_alpha < alpha - 1e-9;
        press += p->image_yscale < scale - 1e-9;
        release += p->image_yscale > scale + 1e-9;
        alpha = p->image_alpha;
        scale = p->image_yscale;
        if (f == 18) {
            EXPECT_DOUBLE_EQ(scale, 0.8);
        }
        if (f == 24) {
            EXPECT_DOUBLE_EQ(scale, 0.85);
        }
    }
    EXPECT_EQ(fade_in, 10);
    EXPECT_EQ(press, 5);
    EXPECT_EQ(release, 5);
    EXPECT_EQ(fade_out, 30);
    // Taken in frame 1; each action runs its changes, then ends in the frame after its last one.
    EXPECT_EQ(gone, 1 + 11 + 6 + 6 + 31);
}

TEST_F(Hand, ATapShownAtOnceIsFullyVisibleInItsFirstActionFrame) {
    int id = helper_click_ms(100, 100);
    g.frames(2);
    EXPECT_DOUBLE_EQ(h(id)->image_alpha, 1);
}

TEST_F(Hand, ADragEasesInAndEndsWithinTwoPixelsWithoutOvershooting) {
    int id = helper_dnd(300, 150, 300, 370);
    double y = 150, first_step = -1;
    bool moved = false;
    while (h(id) && h(id)->id_hand_act != obj_hand::release) {
        g.frames(1);
        ASSERT_LE(h(id)->y, 370.0);
        ASSERT_GE(h(id)->y, y);
        if (!moved && h(id)->y > y) {
            moved = true;
            first_step = h(id)->y - y;
        }
        y = h(id)->y;
    }
    EXPECT_LT(370 - y, 2);
    EXPECT_GT(370 - y, 0) << "not snapped";
    const double t = 0.015;
    EXPECT_NEAR(first_step, (3 * t * t - 2 * t * t * t) * 220, 1e-9);
}

TEST_F(Hand, InTheRideEachZoomedSegmentInViewShrinksTheHand) {
    const int ride = sound_room("rm_wagons_mech");
    // The ride's own count, as the ride wires it, over real segments.
    hand_zoomed_segments_in_view = ride_zoomed_segments_in_view;
    global.view_x = 0;
    global.game_width = 1024;
    auto segment = [](double x, bool zoom) {
        auto* s = instance_create<obj_bg_el>(x, 300);
        s->zoom = zoom;
        s->persistent = true;
        s->alarm[1] = -1; // no decor: only the count matters here
        return s;
    };
    segment(200, true);
    EXPECT_DOUBLE_EQ(h(helper_click(1, 1))->scale_def, 0.9) << "only in the ride";
    room_goto(ride);
    g.frames(1);
    segment(800, false); // not zoomed
    segment(1500, true); // zoomed, right of the view
    segment(-300, true); // zoomed, left of it
    auto* one = h(helper_click(1, 1));
    EXPECT_NEAR(one->scale_def, 0.9 / 1.4, 1e-12);
    EXPECT_NEAR(one->scale_release, 0.9 / 1.4 - 0.05, 1e-12);
    segment(1000, true);
    EXPECT_NEAR(h(helper_click(1, 1))->scale_def, 0.9 / 1.4 / 1.4, 1e-12) << "two in view";
    with<obj_bg_el>([](obj_bg_el& s) { s.zoom = false; });
    EXPECT_DOUBLE_EQ(h(helper_click(1, 1))->scale_def, 0.9);
}

TEST_F(Hand, HelperDestroyAndTheRoomEndRemoveEveryHand) {
    helper_click(1, 1);
    helper_ac_dnd(1, 1, 50, 50);
    helper_ac_stock_dnd(1, 1, 50, 50);
    EXPECT_EQ(instance_number<obj_hand>(), 3);
    helper_destroy();
    EXPECT_EQ(instance_number<obj_hand>(), 0);
    int kept = helper_dnd(1, 1, 500, 500);
    h(kept)->persistent = true;
    room_goto(sound_room("rm_sound_b"));
    g.frames(1);
    EXPECT_FALSE(h(kept));
}

TEST_F(Hand, TheCabinHintsShowAHandAgainAndAgainUntilReset) {
    auto* wheel = instance_create<Listener>(700, 300);
    auto* from = instance_create<Listener>(200, 400);
    EXPECT_EQ(scr_show_help_self(wheel->id), 0);
    EXPECT_EQ(scr_show_help_from(wheel->id, from->id), 0);
    auto* tap = instance_find<obj_hand>(0);
    auto* drag = instance_find<obj_hand>(1);
    g.frames(12);
    EXPECT_DOUBLE_EQ(tap->image_alpha, 1) << "a hand a child can see";
    EXPECT_DOUBLE_EQ(tap->x, 700);
    EXPECT_DOUBLE_EQ(drag->x, 200);
    int near_wheel = 0;
    for (int f = 0; f < 600; ++f) {
        g.frames(1);
        near_wheel += point_distance(drag->x, drag->y, 700, 300) < 2;
    }
    EXPECT_GT(near_wheel, 0) << "the drag reaches the instance it points at";
    EXPECT_EQ(instance_number<obj_hand>(), 2) << "they stay until reset";
    EXPECT_EQ(scr_reset_help(), 0);
    EXPECT_TRUE(g.debug_has("ERROR! Dont reset help! Undefined ROOM!!!"));
    EXPECT_EQ(instance_number<obj_hand>(), 0);

    int resets = 0;
    room_goto(sound_room("rm_g5_cabine"));
    g.frames(1);
    // Set once in the room: when an earlier case in this process booted the game, the real cabin
    // room is registered under this name and sets its own hooks as it starts.
    cabin_help_hooks().reset = [&] { ++resets; };
    auto* helm = instance_create<Listener>(500, 300);
    scr_show_help_self(helm->id);
    instance_destroy(helm);
    g.frames(60);
    EXPECT_EQ(instance_number<obj_hand>(), 0) << "a hint whose instance has gone ends with its gesture";
    scr_reset_help();
    EXPECT_EQ(resets, 1);
    cabin_help_hooks() = {};
}
