// Fitting view 0 to windows of every shape, the published geometry, whole-room fitting, UI
// alignment and the banner size.
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/screen_fit.h"
#include "engine/runtime/room_state.h"
#include "services/mediation_child.h"
#include "tests/support/game_boot.h"

namespace {
// Expected values in the tables are rounded to two decimals, so 0.01 takes in the rounding and
// little more.
constexpr double tol = 0.01;

// The captureless lambdas passed as code convert to a plain function pointer, so a room's fitting
// can use only globals, never a test's locals.
int fit_room(const char* name, void (*code)()) {
    RoomDef def;
    def.name = name;
    def.views_enabled = true;
    def.creation_code = code;
    return room_register(def);
}
// The static registers the room on the first call only. Later calls return the same id, so every
// test that uses it shares one room definition.
int setup_room() {
    static int r = fit_room("rm_core_fit_setup", [] { setup_view(); });
    return r;
}
int start_fit_room() {
    static int r = fit_room("rm_core_fit_start", [] { setup_view_start(); });
    return r;
}
int whole_room() {
    static int r = fit_room("rm_core_fit_whole", [] {
        setup_view();
        fitToScreen();
    });
    return r;
}

// Has no behaviour of its own, so a change in its position can only come from the call under test.
struct Marker : Instance {};
} // namespace

struct FitCase {
    int w, h;
    bool start; // the start room's fitting
    // The far corner is the camera corner plus the camera size: -126.89 + 1277.78 = 1150.89.
    double cam_x, cam_y, cam_w, cam_h, port_w, port_h, far_x, far_y;
};

TEST(ScreenFit, WindowsOfEveryShape) {
    // The layout is 1024 by 575, and the camera grows on one axis to match the window, centred on
    // the layout. For 2400x1080 the width is 575 * 2400 / 1080 = 1277.78 and x is (1024 - 1277.78)
    // / 2 = -126.89. At 3200x1080 the width would be 1703.70, so it stops at 1440 and the port
    // narrows to 1080 * 1440 / 575 = 2704.70. The start fitting caps the height at 800 in the same
    // way, giving a port height of 1080 * 800 / 1024 = 843.75.
    const FitCase cases[] = {
        {1920, 1080, false, 0, -0.5, 1024, 576, 1920, 1080, 1024, 575.5},
        {2400, 1080, false, -126.89, 0, 1277.78, 575, 2400, 1080, 1150.89, 575},
        {1080, 2400, false, -126.89, 0, 1277.78, 575, 2400, 1080, 1150.89, 575}, // turned to landscape
        {3200, 1080, false, -208, 0, 1440, 575, 2704.70, 1080, 1232, 575},       // wider than the bound
        {2048, 1536, false, 0, -96.5, 1024, 768, 2048, 1536, 1024, 671.5},
        {1024, 575, false, 0, 0, 1024, 575, 1024, 575, 1024, 575},
        {2400, 1080, true, -126.89, 0, 1277.78, 575, 2400, 1080, 1150.89, 575},
        {1080, 2400, true, 0, -112.5, 1024, 800, 1080, 843.75, 1024, 687.5}, // not turned at start-up
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.start ? " start" : ""));
        TestGame g({.window_w = c.w,
                    .window_h = c.h,
                    .boot_game = false,
                    .draw = false,
                    .start_room = c.start ? start_fit_room() : setup_room()});
        // No frame is run first: the fitting belongs to the room's creation code, which has run by
        // the time the game is constructed.
        const View& v = view0();
        EXPECT_NEAR(v.x, c.cam_x, tol);
        EXPECT_NEAR(v.y, c.cam_y, tol);
        EXPECT_NEAR(v.w, c.cam_w, tol);
        EXPECT_NEAR(v.h, c.cam_h, tol);
        // Half a pixel of slack lets the view's port be a whole number, while the published
        // display size below must keep its fraction, as in 2704.70.
        EXPECT_NEAR(v.port_w, c.port_w, 0.5);
        EXPECT_NEAR(v.port_h, c.port_h, 0.5);
        EXPECT_NEAR(global.view_x, c.cam_x, tol);
        EXPECT_NEAR(global.view_y, c.cam_y, tol);
        EXPECT_NEAR(global.game_width, c.cam_w, tol);
        EXPECT_NEAR(global.game_height, c.cam_h, tol);
        EXPECT_NEAR(global.display_w, c.port_w, tol);
        EXPECT_NEAR(global.display_h, c.port_h, tol);
        // The two fittings publish the far corner under different globals, with and without the
        // second underscore, so each case reads its own pair.
        EXPECT_NEAR(c.start ? global.view_x_2 : global.view_x2, c.far_x, tol);
        EXPECT_NEAR(c.start ? global.view_y_2 : global.view_y2, c.far_y, tol);
        EXPECT_EQ(global.ref_width, 1024);
        EXPECT_EQ(global.max_height, 800);
    }
}

// The game's own start room keeps the edges it fitted: the globals a run starts from are
// cleared before the fitting, not after it.
TEST(ScreenFit, StartRoomKeepsItsEdges) {
    struct W {
        int w, h;
        double far_x, far_y;
    };
    // Both windows sit exactly on a bound, so the scale is 1: 1440 wide gives x = -208 and a far
    // edge of 1232, and 800 high gives y = -112.5 and a far edge of 687.5.
    for (W c : {W{1440, 575, 1232, 575}, W{1024, 800, 1024, 687.5}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TestGame g({.window_w = c.w, .window_h = c.h, .draw = false});
        // Running frames gives a late clearing of the globals the chance to show itself.
        g.frames(2);
        ASSERT_EQ(g.current_room_name(), "rm_start");
        EXPECT_NEAR(global.view_x_2, c.far_x, tol);
        EXPECT_NEAR(global.view_y_2, c.far_y, tol);
    }
}

TEST(ScreenFit, EmptyWindow) {
    TestGame g(
        {.window_w = 2400, .window_h = 1080, .boot_game = false, .draw = false, .start_room = setup_room()});
    // Zeroed by hand so that finding 1024 and 1440 again proves that the call with an empty window
    // wrote them.
    global.ref_width = global.max_width = 0;
    // A copy, not a reference as in the other tests, because it must keep the values from before
    // the calls.
    const View before = view0();
    const double vx = global.view_x, dw = global.display_w, x2 = global.view_x2;
    EXPECT_EQ(setup_view_for(0, 0), 0);
    // One side of zero is enough to count as empty.
    EXPECT_EQ(setup_view_for(1920, 0), 0);
    EXPECT_EQ(global.ref_width, 1024); // only the constants are written
    EXPECT_EQ(global.max_width, 1440);
    EXPECT_EQ(view0().x, before.x);
    EXPECT_EQ(view0().port_w, before.port_w);
    EXPECT_EQ(global.view_x, vx);
    EXPECT_EQ(global.display_w, dw);
    EXPECT_EQ(global.view_x2, x2);

    // At start-up an empty window fits the layout itself rather than publishing NaN.
    setup_view_start_for(0, 0);
    EXPECT_EQ(global.game_width, 1024);
    EXPECT_EQ(global.game_height, 575);
    EXPECT_EQ(global.view_x_2, 1024);
    EXPECT_EQ(global.view_y_2, 575);
    EXPECT_EQ(global.display_w, 1024);
    EXPECT_TRUE(g.debug_has("setup_view_start: empty window"));
}

TEST(ScreenFit, WholeRoomFitting) {
    // cam_x and cam_y are whole while dW and dH keep the fraction: -96.5 is published as it is,
    // but the camera stands at -97. The camera's size is not rounded.
    struct W {
        int w, h;
        double cam_x, cam_y, cam_w, cam_h, dW, dH, gw, gh;
    };
    for (W c : {W{2400, 1080, -127, 0, 1277.78, 575, -126.89, 0, 1277.78, 575},
                W{2048, 1536, 0, -97, 1024, 768, 0, -96.5, 1024, 768}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TestGame g({.window_w = c.w,
                    .window_h = c.h,
                    .boot_game = false,
                    .draw = false,
                    .start_room = whole_room()});
        const View& v = view0();
        EXPECT_NEAR(v.x, c.cam_x, tol);
        EXPECT_NEAR(v.y, c.cam_y, tol);
        EXPECT_NEAR(v.w, c.cam_w, tol);
        EXPECT_NEAR(v.h, c.cam_h, tol);
        EXPECT_EQ(v.port_x, 0);
        // The port covers the whole window here, so the comparison is exact.
        EXPECT_EQ(v.port_w, c.w);
        EXPECT_EQ(v.port_h, c.h);
        EXPECT_NEAR(global.deltaW, c.dW, tol);
        EXPECT_NEAR(global.deltaH, c.dH, tol);
        EXPECT_NEAR(global.game_w, c.gw, tol);
        EXPECT_NEAR(global.game_h, c.gh, tol);
        // The message shows which branch ran: 2400x1080 has the ratio 2.22 and takes the wide one,
        // 2048x1536 has 1.33 and takes the other.
        EXPECT_TRUE(g.debug_has(c.w == 2400 ? "kk > max_k" : "kk <= max_k"));
    }
}

TEST(ScreenFit, AlignUi) {
    TestGame g(
        {.window_w = 2400, .window_h = 1080, .boot_game = false, .draw = false, .start_room = setup_room()});
    // The visible area runs from -126.89 to 1150.89. A marker 60 from the layout's left edge must
    // end 60 from the visible one, at -66.89, and one at 964, 60 from the right, at 1150.89 - 60 =
    // 1090.89.
    auto* left = instance_create<Marker>(60, 100);
    auto* right = instance_create<Marker>(964, 500);
    auto* centre = instance_create<Marker>(512, 287.5);
    auto* other = instance_create<Marker>(964, 500);
    align_ui(*left, 0);
    align_ui(*right, 0);
    align_ui(*centre, 0);
    align_ui(*other, 1);
    EXPECT_NEAR(left->x, -66.89, tol);
    EXPECT_NEAR(right->x, 1090.89, tol);
    // A marker exactly on the middle line counts as belonging to the left side, so it moves left.
    EXPECT_LT(centre->x, 512);
    EXPECT_EQ(left->y, 100);
    EXPECT_EQ(right->y, 500);
    // Starts where the right marker did, but mode 1 leaves it unmoved.
    EXPECT_EQ(other->x, 964);

    // In a persistent room align_ui must not shift anything.
    room_set_persistent(room, true);
    auto* kept = instance_create<Marker>(60, 100);
    align_ui(*kept, 0);
    EXPECT_EQ(kept->x, 60);
    // The room is shared with other tests, so the flag is put back.
    room_set_persistent(room, false);
}

TEST(ScreenFit, BannerSize) {
    TestGame g(
        {.window_w = 2400, .window_h = 1080, .boot_game = false, .draw = false, .start_room = setup_room()});
    EXPECT_EQ(global.banner_w, 0); // no ad controller yet
    EXPECT_EQ(global.banner_h, 0);
    // Set before the controller is created, which takes its b_width and b_height from here.
    g.platform().ads().set_banner_size(640, 100);
    auto* ad = instance_create<mediation_child>(1, 1);
    ASSERT_EQ(ad->b_width, 640);
    ASSERT_EQ(ad->b_height, 100);
    // The banner's size is worked out during a fitting, so a new one is needed once the controller
    // exists.
    setup_view();
    // Window pixels become view units, plus 5: 640 * 1277.78 / 2400 + 5 = 345.74 and 100 * 575 /
    // 1080 + 5 = 58.24.
    EXPECT_NEAR(global.banner_w, 345.74, tol);
    EXPECT_NEAR(global.banner_h, 58.24, tol);
}
