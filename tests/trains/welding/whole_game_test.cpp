// A whole welding game by injected drags: weld, grind, a wrong and a too-far bulb, the right
// bulb, the spray pass and the drive-off back to the station building.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "tests/support/looks_or_sound.h"
#include "tests/trains/welding/welding_fixture.h"

namespace {
// The colour drawn at a room position (1024 x 575 window, so room and pixels agree).
uint32_t pixel(double rx, double ry) { return surface_getpixel_ext(application_surface, int(rx), int(ry)); }

// Walks every bulb but keeps just the first match, since the test on found skips the predicate
// once one is held. Gives null when no bulb matches, so callers must check before using the
// pointer.
obj_w_bulb* bulb_where(const std::function<bool(obj_w_bulb&)>& f) {
    obj_w_bulb* found = nullptr;
    with<obj_w_bulb>([&](obj_w_bulb& b) {
        if (!found && f(b)) found = &b;
    });
    return found;
}

// Whether the crack object changes what is drawn at a room point (drawn once with it, once without).
bool seam_drawn(Welding& w, obj_w_dm* dm, const CrackPoint& at) {
    // Both samples cost a game frame, so the scene moves on between them. The answer means
    // something only while nothing else passes over the point; otherwise that motion would count
    // as the seam too. The object is made visible again before returning, but no frame is drawn
    // with it.
    w.g.frames(1);
    const uint32_t with_it = pixel(at[0], at[1]);
    dm->visible = false;
    w.g.frames(1);
    const uint32_t without = pixel(at[0], at[1]);
    dm->visible = true;
    return with_it != without;
}

// Drops the bulb with its centre at (tx, ty) and waits until it has flown home.
void drop_and_home(Welding& w, obj_w_bulb* b, double tx, double ty) {
    // The home position and the id are read before the drag, while the bulb still stands at rest.
    // The id lets the check after the drag ask whether the bulb lives without touching the
    // pointer.
    const double hx = b->start_x, hy = b->start_y;
    const int id = b->id;
    w.g.drag(0, b->x, b->y, tx, ty, 20);
    ASSERT_TRUE(instance_exists(id));
    EXPECT_FALSE(b->md);
    EXPECT_EQ(players_ending_with("games/trains/welding/sound/gc_drag_fail"), 1) << looks_or_sound;
    // The drag has already released the finger, so the flight is measured over exactly one frame:
    // a bulb 200 px from home must be 136 px away after it. At 64 px or less the last hop may be
    // shorter than a full step, so the speed is not checked there.
    const double d0 = point_distance(b->x, b->y, hx, hy);
    w.g.frames(1);
    const double d1 = point_distance(b->x, b->y, hx, hy);
    if (d0 > 64) {
        EXPECT_NEAR(d0 - d1, 64, 1e-6) << "home at 64 px a frame";
    }
    // Compares exactly, so the flight has to end on the start position itself and not merely near
    // it. At 64 px a frame, 60 frames cover 3840 px, far more than the width of the room.
    ASSERT_TRUE(w.g.run_until([&] { return b->x == hx && b->y == hy; }, 60));
    w.g.frames(2);
}

// Plays the stages in the one order the game allows, each waiting for the state the stage before
// it leaves behind. A failed ASSERT returns from this function only, so nothing after it runs on a
// half-finished game. The engine argument names the sound that must have exactly one player at the
// drive-off.
void play_whole_game(const std::string& vehicle, int variant, bool first_run, const std::string& engine,
                     bool screenshots) {
    Welding w(first_run);
    ASSERT_TRUE(w.enter(vehicle, variant));
    obj_w_ctrl* c = w.ctrl();
    obj_w_dm* dm = w.dm();
    // The number of seam points, which is the full count for welding and for grinding alike.
    const int n = int(dm->col_list.size());
    ASSERT_TRUE(w.until_resting(&Welding::welder));

    // Weld: the finger walks along the seam holding the welder by its origin.
    obj_w_svarka* wl = w.welder();
    w.g.press(0, wl->x, wl->y);
    w.g.frames(1);
    ASSERT_TRUE(wl->md);
    double fx = wl->x, fy = wl->y;
    // Here -1 stands for "not seen yet", so each event is recorded the first time only. The
    // variable prev holds the welded count of the frame before.
    int prev = 0, last_marked = -1, released = -1, welded_at = -1;
    for (int i = 0; i < 4 && released < 0; ++i) {
        const double tx = c->trig_points[size_t(i)][0], ty = c->trig_points[size_t(i)][1];
        // Cuts the leg into steps of at most 4 px: 10 px gives 3 steps of about 3.3 px. The
        // minimum of 1 keeps the division by steps valid when the finger already stands on the
        // target.
        const int steps = std::max(1, int(std::ceil(point_distance(fx, fy, tx, ty) / 4)));
        for (int k = 1; k <= steps && released < 0; ++k) {
            w.g.move(0, fx + (tx - fx) * k / steps, fy + (ty - fy) * k / steps);
            w.g.frames(1);
            const int now = dm->welded_count();
            // Takes the count from before this frame, because points marked during the frame in
            // which the flag turned are already part of now.
            if (welded_at < 0 && wl->welded) welded_at = prev;
            if (now == n && last_marked < 0) last_marked = int(w.g.frame());
            if (!wl->mt_enable) released = int(w.g.frame());
            // True in the single frame where the count lands on half, 4 of 9 for example. If one
            // frame marked several points and jumped past half, the shot and its check would be
            // skipped.
            if (screenshots && now == n / 2 && prev < n / 2) {
                w.g.frames(1);
                w.g.screenshot("welding_half_welded.png");
                ASSERT_TRUE(std::filesystem::exists("welding_half_welded.png"));
                EXPECT_NE(pixel(c->trig_points[0][0], c->trig_points[0][1]),
                          pixel(c->trig_points[3][0], c->trig_points[3][1]))
                    << "the welded start looks unlike the open end";
            }
            prev = now;
        }
        fx = tx;
        fy = ty;
    }
    // The weld counts as done slightly early: with 9 points at 8 welded, with 10 points also at 8.
    const int loss = n <= 9 ? 1 : 2;
    EXPECT_EQ(welded_at, n - loss) << "welded once all but the loss are";
    ASSERT_GT(last_marked, 0);
    EXPECT_EQ(released, last_marked + 1) << "the forced release comes one step after the last point";
    EXPECT_FALSE(wl->md);
    w.g.release(0, fx, fy);
    w.g.frames(1);
    ASSERT_TRUE(w.g.run_until([&] { return dm->repair_stage == "grinder"; }, 120));
    // The stage name changes once the welder has gone, so this frame is the zero point for the
    // one-second wait measured below.
    const long long exit_end = w.g.frame();
    EXPECT_EQ(dm->sprite_index, c->sprites[1]);
    ASSERT_TRUE(w.g.run_until([&] { return w.grinder() != nullptr; }, 120));
    EXPECT_EQ(w.g.frame() - exit_end, 60) << "the grinder 1 s after the welder has left";
    EXPECT_FALSE(instance_exists<obj_w_svarka>());

    // Grind: the grinder's disc lies up and left of its origin.
    obj_w_grinder* gr = w.grinder();
    EXPECT_DOUBLE_EQ(gr->image_angle, -5);
    ASSERT_TRUE(w.until_resting(&Welding::grinder));
    // Offset of the disc from the grinder's origin. Targets subtract it, so for a seam point at
    // (500, 300) the finger goes to (545, 336) and the disc lies on the point.
    const double ox = -45, oy = -36;
    w.g.press(0, gr->x, gr->y);
    w.g.frames(1);
    ASSERT_TRUE(gr->md);
    fx = gr->x;
    fy = gr->y;
    int polished_all = -1, locked = -1;
    // The second pass walks the corners 3, 2, 1, 0 to catch points the first one missed. Its first
    // leg has no length, as the finger is already at corner 3, and takes a single step.
    for (int pass = 0; pass < 2 && !gr->lock; ++pass)
        for (int i = 0; i < 4 && !gr->lock; ++i) {
            const int ii = pass ? 3 - i : i;
            const double tx = c->trig_points[size_t(ii)][0] - ox, ty = c->trig_points[size_t(ii)][1] - oy;
            const int steps = std::max(1, int(std::ceil(point_distance(fx, fy, tx, ty) / 4)));
            for (int k = 1; k <= steps && !gr->lock; ++k) {
                w.g.move(0, fx + (tx - fx) * k / steps, fy + (ty - fy) * k / steps);
                w.g.frames(1);
                if (polished_all < 0 && dm->polished_count() == n) polished_all = int(w.g.frame());
                if (locked < 0 && gr->lock) locked = int(w.g.frame());
            }
            fx = tx;
            fy = ty;
        }
    ASSERT_TRUE(gr->lock) << dm->polished_count() << "/" << n << " col " << gr->col << " at " << gr->x << ","
                          << gr->y << " md " << gr->md;
    EXPECT_EQ(locked, polished_all + 1) << "it leaves once every point was polished";
    EXPECT_TRUE(dm->shlifed);
    EXPECT_EQ(dm->polished_count(), n);
    EXPECT_EQ(dm->repair_stage, "pult");
    EXPECT_EQ(dm->sprite_index, c->sprites[2]);
    w.g.release(0, fx, fy);
    w.g.frames(1);
    if (screenshots) {
        w.g.screenshot("welding_polished.png");
        ASSERT_TRUE(std::filesystem::exists("welding_polished.png"));
        EXPECT_NE(pixel(c->x, c->y), pixel(c->x, c->y - 60)) << "the polished seam shows over the car";
    }
    ASSERT_TRUE(w.g.run_until([] { return instance_exists<obj_w_cloud>(); }, 120));
    EXPECT_FALSE(instance_exists<obj_w_grinder>());

    // Paint: clouds, drop, the sprayer flies in with the bulbs.
    ASSERT_TRUE(w.g.run_until([&] { return w.sprayer() && instance_number<obj_w_bulb>() == 3; }, 200));
    obj_w_pulver* p = w.sprayer();
    // The slot position is asked of the sprayer, so the bulbs are dragged only once it has stopped
    // at its place.
    ASSERT_TRUE(w.g.run_until([&] { return p->x == global.view_x2 - 100; }, 120));
    w.g.frames(2);
    if (screenshots) {
        w.g.screenshot("welding_bulb_bar.png");
        ASSERT_TRUE(std::filesystem::exists("welding_bulb_bar.png"));
        EXPECT_NE(pixel(75, 300), pixel(300, 300)) << "the dark bar at the left";
    }
    obj_w_bulb* wrong = bulb_where([&](obj_w_bulb& b) { return b.my_color != p->true_color; });
    obj_w_bulb* right = bulb_where([&](obj_w_bulb& b) { return b.my_color == p->true_color; });
    ASSERT_TRUE(wrong && right);
    drop_and_home(w, wrong, p->slot_x(), p->slot_y());
    // One pixel beyond the reach of the slot: even the right colour is refused at 81 px and flies
    // home, which leaves the same bulb free for the drop at 80 px that must be accepted.
    drop_and_home(w, right, p->slot_x(), p->slot_y() + 81);
    if (::testing::Test::HasFatalFailure()) return; // a helper gave up; a failed check alone plays on

    // The right bulb at 80 px: placed; the first run is over and saved before it lands.
    const int rid = right->id;
    w.g.drag(0, right->x, right->y, p->slot_x(), p->slot_y() + 80, 20);
    EXPECT_EQ(players_ending_with("games/trains/welding/sound/gc_drag_success"), 1) << looks_or_sound;
    ASSERT_TRUE(instance_exists(rid)) << "still gliding";
    // Read while the bulb is still gliding, which proves that the save does not wait for the
    // landing.
    EXPECT_EQ(read_json(w.g.save("userdata.json"))["first_run_tutor_welding"], 0);
    ASSERT_TRUE(w.g.run_until([] { return !instance_exists<obj_w_bulb>(); }, 60));
    EXPECT_FALSE(instance_exists<obj_w_cloud>());
    EXPECT_TRUE(p->active);

    // The spray pass runs the seam backwards; the seam is gone at `painted`.
    ASSERT_TRUE(w.g.run_until([&] { return dm->repair_stage == "pulver"; }, 120));
    w.g.frames(3);
    EXPECT_TRUE(seam_drawn(w, dm, c->trig_points[0])) << "the far part of the seam still shows";
    if (screenshots) {
        w.g.frames(15);
        w.g.screenshot("welding_spray_pass.png");
        ASSERT_TRUE(std::filesystem::exists("welding_spray_pass.png"));
        EXPECT_TRUE(seam_drawn(w, dm, c->trig_points[0])) << "the pass has not reached the first point yet";
    }
    // Found once and used again after the sprayer has gone: the skeleton's rate is 0 during the
    // pass and must be 1 afterwards.
    auto* car = instance_get_as<obj_w_trans>(c->car);
    EXPECT_EQ(car->skeleton()->rate(), 0) << "the car waits for the sprayer";
    ASSERT_TRUE(w.g.run_until([&] { return p->painted; }, 400));
    // The nozzle lies 150 px left of the sprayer's origin, so a first point at x 400 means the
    // sprayer stands at 550.
    EXPECT_NEAR(p->x - 150, c->trig_points[0][0], 1e-6) << "the nozzle ends on the seam's first point";
    w.g.frames(10); // the sprayer is clear of the seam
    EXPECT_FALSE(seam_drawn(w, dm, c->trig_points[0])) << "nothing of the seam once painted";
    EXPECT_FALSE(seam_drawn(w, dm, c->trig_points[1]));
    ASSERT_TRUE(w.g.run_until([&] { return !instance_exists<obj_w_pulver>(); }, 120));
    EXPECT_EQ(car->skeleton()->rate(), 1);
    EXPECT_EQ(players_named(engine), 1);
    ASSERT_TRUE(w.g.run_until([&] { return w.g.debug_has("svarka lvl end"); }, 240));
    EXPECT_TRUE(w.g.run_until_room(room_id("rm_gm_building"), 120));
}
} // namespace

// The record starts with the first-run flag already at 0, so the saved flag proves little here;
// this run carries the picture checks instead.
TEST(WeldingGame, BlueFreightCarFromCrackToDriveOff) {
    play_whole_game("g10_blue_freight_car", 0, false, "games/trains/welding/sound/h9_engine_start", true);
}

// The record starts with the flag at 1, so here the check for 0 in the save shows that the game
// itself cleared it.
TEST(WeldingGame, GreenPlatformOnAFirstRun) {
    play_whole_game("g35_platform_with_container", 5, true, "games/trains/welding/sound/h5_engine_start",
                    false);
}
