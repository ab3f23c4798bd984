// Rocket and rover steering: the record and the ring, the heading step, swipes to the meeting,
// the finishing turn, the green ring and the flight, the desk, the hints and the automatic turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/saved_maps.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "engine/platform/platform.h"
#include "engine/runtime/maths.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/rocket/obj_rocket_control.h"
#include "worlds/space/rocket/rocket_desk.h"
#include "worlds/space/rocket/rocket_module.h"
#include "worlds/space/rocket/rocket_parts.h"

namespace {
obj_rocket_control* ctrl() { return rocket_ctrl(); }
obj_rocket* rocket() { return rocket_vehicle(); }
// Picks the moving pointer arrows out from the ring arrows, which share their type. The pointers
// last only as long as the arrows do, so the list is fetched again after frames have run.
std::vector<obj_arrows*> pointers() {
    std::vector<obj_arrows*> v;
    with<obj_arrows>([&](obj_arrows& a) {
        if (a.is_pointer) v.push_back(&a);
    });
    return v;
}
// Turns an arrow's id into its place on the ring, or -1 when it isn't there. Empty places hold
// noone, so asking for noone finds the first empty one.
int ring_index(int id) {
    const auto& r = ctrl()->trajectory_arrows;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i] == id) return int(i);
    return -1;
}
// A missing instance or skeleton gives an empty name, so a comparison fails plainly instead of
// reading through null.
std::string anim(Instance* i) { return i && i->skeleton() ? i->skeleton()->animation() : ""; }
bool voice_playing(const std::string& prefix) {
    bool on = false;
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind(prefix, 0) == 0; });
    return on;
}
// Opens the stage once its controller has built the stage's own record.
bool open_rocket(Space& s, int stage) {
    // When one rocket stage follows another, the old controller is still there for a while. Its id
    // is kept so that the wait below accepts only a new one.
    const int before = ctrl() ? ctrl()->id : noone;
    // The stage is set both in the saved progress and in the running value, so the two agree when
    // the next game is opened.
    global.gameProgress.set_number("cur_space_stage", stage);
    global.cur_space_stage = stage; // the chain reads the saved stage once a run
    next_space_game(0);
    return s.g.run_until([&] { return ctrl() && ctrl()->id != before && rocket_desk(); }, 300) &&
           space_stage() == stage;
}
// Holds a finger down and moves it dx sideways until the pointer arrows meet the ring; the
// heading at which they met (the vehicle turns before its arrows follow).
double steer_until_busy(Space& s, double dx, int limit = 400) {
    // The press and the move come in separate frames, so the press point is taken before the
    // finger leaves it. A dx of 50 or more counts as a swipe.
    s.g.press(0, 512, 300);
    s.g.frames(1);
    s.g.move(0, 512 + dx, 300);
    double prev = rocket()->image_angle;
    for (int n = 0; !ctrl()->busy && n < limit; ++n) {
        prev = rocket()->image_angle;
        s.g.frames(1);
    }
    // In the meeting frame the vehicle turns by 2 degrees and then already takes the first
    // finishing step, so its heading can't be read afterwards. It is rebuilt from the frame
    // before: 287 with a right turn gives 289.
    return prev + (dx > 0 ? 2 : -2);
}
} // namespace

TEST(SpaceRocketSteering, GetAngleStepsTheShorterWayAndSnaps) {
    struct Case {
        double angle, target, step, want;
    };
    // Angles are compared on the circle: -62 stands for 298 and -70 for 290, so the step goes down
    // to 297.5. From 720, which is 0, to 195 is 195 up but 165 down, giving -0.275. When the rest
    // is no more than a step, the target comes back as it was written, as in 359.9 to -0.05.
    const Case cases[] = {
        {289, 297, 0.5, 289.5},    {296.5, 297, 0.5, 297},
        {297.4, 297, 0.5, 297},    {-62, -70, 0.5, 297.5},
        {-63, -70, 0.5, 296.5},    {297.5, 297, 0.5, 297},
        {-49, -55, 0.5, 310.5},    {-50, -55, 0.5, 309.5},
        {-730, -70, 0.5, 349.5},   {350, 10, 2, 352},
        {10, 350, 2, 8},           {359.9, -0.05, 0.5, -0.05},
        {720, 195, 0.275, -0.275}, {102, 195, 0.275, 102.275},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(get_angle(c.angle, c.target, c.step), c.want, 1e-9) << c.angle << " to " << c.target;
}

TEST(SpaceRocketSteering, TheRecordRingAndPointerArrowsAtBothStages) {
    Space s;
    ASSERT_TRUE(s.boot());
    struct Stage {
        int stage;
        double x, y, scale, max_heading, cx, cy, px, py, f0, f1, speed, radius;
        int target;
        double dist[3];
        const char* anim;
    };
    // The radius is the distance from the ring's centre to the vehicle: at stage 12, 300 across
    // and 500 down give 583.10. The target is the ring place nearest the pointer: place 4 lies at
    // 90 + 3 * 4 = 102 degrees, and stage 16's place 98 at 384, which is 24.
    const Stage stages[] = {
        {16,
         512,
         187,
         0.35,
         260,
         100,
         537,
         595,
         320,
         -55,
         305,
         4,
         540.60,
         98,
         {153.7, 125.7, 97.5},
         "wheels_spin"},
        {12,
         412,
         237,
         0.5,
         240,
         712,
         737,
         592,
         165,
         -70,
         297,
         3,
         583.10,
         4,
         {192.1, 161.9, 131.7},
         "action_flame"},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.stage);
        ASSERT_TRUE(open_rocket(s, st.stage));
        const RocketModuleInfo& m = module_info();
        EXPECT_EQ(global.def_color_trajectory_arrow, 65280);
        EXPECT_EQ(m.pos[0], st.x);
        EXPECT_EQ(m.pos[1], st.y);
        EXPECT_EQ(m.scale, st.scale);
        // The start heading is drawn at random, so only its range and its being a whole number of
        // degrees can be checked.
        EXPECT_GE(m.image_angle, 0);
        EXPECT_LE(m.image_angle, st.max_heading);
        EXPECT_EQ(m.image_angle, std::floor(m.image_angle));
        EXPECT_EQ(m.arrow_circle_centr[0], st.cx);
        EXPECT_EQ(m.arrow_circle_centr[1], st.cy);
        EXPECT_EQ(m.pointer[0], st.px);
        EXPECT_EQ(m.pointer[1], st.py);
        EXPECT_EQ(m.finish_angle[0], st.f0);
        EXPECT_EQ(m.finish_angle[1], st.f1);
        EXPECT_EQ(m.path_speed, st.speed);
        EXPECT_EQ(m.finish_anim, st.anim);
        EXPECT_EQ(m.is_rover, st.stage == 16);
        EXPECT_EQ(rocket()->image_angle, m.image_angle);
        EXPECT_EQ(rocket()->image_xscale, st.scale);
        auto* body = instance_get(ctrl()->rover_corp_idd);
        // Only the rover at stage 16 has a separate body. At stage 12 the lookup gives null, which
        // is the expected answer.
        EXPECT_EQ(body != nullptr, st.stage == 16);
        if (body) {
            EXPECT_LT(body->depth, rocket()->depth);
        }
        // 120 arrows at 90 + 3i degrees on the ring through the vehicle.
        ASSERT_EQ(ctrl()->trajectory_arrows.size(), 120u);
        for (int i = 0; i < 120; ++i) {
            auto* a = instance_get_as<obj_arrows>(ctrl()->trajectory_arrows[i]);
            ASSERT_NE(a, nullptr) << i;
            // Directions are not brought back under 360: the last arrow, place 119, has 447.
            EXPECT_EQ(a->direction, 90 + 3 * i);
            EXPECT_EQ(a->image_angle, a->direction - 180);
            EXPECT_NEAR(point_distance(a->x, a->y, st.cx, st.cy), st.radius, 0.01);
            EXPECT_EQ(a->image_alpha, 0.3);
            EXPECT_EQ(a->image_xscale, 0.3);
        }
        EXPECT_EQ(ring_index(ctrl()->arrow_nearest), st.target);
        auto ps = pointers();
        ASSERT_EQ(ps.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            // The three pointer arrows take the target place and the two after it, for example 98,
            // 99 and 100. No wrap is needed at either stage.
            EXPECT_EQ(ring_index(ps[k]->parent_pointer), st.target + k);
            EXPECT_EQ(ps[k]->image_alpha, 0.7);
            EXPECT_NEAR(point_distance(ps[k]->x, ps[k]->y, st.x, st.y), st.dist[k], 0.05);
        }
        // The desk rises 10 px a frame to 300 above the view's bottom.
        auto* desk = rocket_desk();
        ASSERT_NE(desk, nullptr);
        // The view is 575 high, so 300 above its bottom is 275.
        EXPECT_EQ(desk->pult_pos_y, 275);
        EXPECT_LT(desk->depth, rocket()->depth);
        s.g.frames(40);
        EXPECT_TRUE(desk->pult_show);
        // The desk moves in steps of 10 and stops at the first place at or above 275, so it may
        // pass that line by less than one step.
        EXPECT_LE(desk->y, 275);
        EXPECT_GT(desk->y, 264);
        // The arrows were moved along while the desk rose, so they are fetched and measured again
        // against the same three distances.
        ps = pointers();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(point_distance(ps[k]->x, ps[k]->y, st.x, st.y), st.dist[k], 0.05) << "kept in front";
    }
}

// From each start, a held swipe meets the band where the turning rules say, and the finishing
// turn takes the counted frames to the final heading.
TEST(SpaceRocketSteering, HeldSwipesMeetTheBandAndTurnIntoTheFinalHeading) {
    Space s;
    ASSERT_TRUE(s.boot());
    // With the tutorial done there is no automatic turn, which would change the headings set
    // below.
    global.setting.set_number("tutor_rocket", 1);
    struct Case {
        int stage;
        double start, dx;
        double meet_a, meet_b;
        int turn_a, turn_b;
    };
    // Steps of 2 keep an even start even: 200 meets at 290 and 201 at 289. The finishing turn then
    // goes 0.5 a frame, so 289 to 297 takes 16 frames and 290 takes 14. To the left, 10 meets at
    // -62, which is 298, only 2 steps from 297.
    const Case cases[] = {
        {12, 200, 80, 289, 290, 16, 14}, {12, 201, 80, 289, 290, 16, 14}, {12, 10, -80, -62, -63, 2, 2},
        {12, 11, -80, -62, -63, 2, 2},   {16, 250, 80, 299, 300, 12, 10}, {16, 251, 80, 299, 300, 12, 10},
        {16, 10, -80, -49, -50, 12, 10}, {16, 11, -80, -49, -50, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " from " << c.start);
        ASSERT_TRUE(open_rocket(s, c.stage));
        s.g.frames(2);
        rocket()->image_angle = c.start; // the start heading the record drew, fixed for the case
        // The rover's body has its own heading and must start the same as the vehicle. At stage 12
        // there is none.
        if (auto* b = instance_get(ctrl()->rover_corp_idd)) b->image_angle = c.start;
        const double met = steer_until_busy(s, c.dx);
        ASSERT_TRUE(ctrl()->busy);
        EXPECT_FALSE(rocket_swipe()->md) << "the meeting ends the steering touch";
        int frames = 1; // the finishing turn's first step comes in the meeting frame
        while (!rocket()->is_set && frames < 40) {
            s.g.frames(1);
            ++frames;
        }
        ASSERT_TRUE(rocket()->is_set);
        EXPECT_EQ(rocket()->image_angle, module_info().finish_angle[1]);
        // Exact comparison works here, because whole degrees changed by 2 carry no rounding.
        EXPECT_TRUE(met == c.meet_a || met == c.meet_b) << met;
        EXPECT_EQ(frames, met == c.meet_a ? c.turn_a : c.turn_b) << met;
        if (auto* b = instance_get(ctrl()->rover_corp_idd)) {
            EXPECT_EQ(b->image_angle, module_info().finish_angle[1]);
        }
        // The finger is still down after the turn. It is lifted so that the next stage opens
        // without a touch left over.
        s.g.release(0, 512 + c.dx, 300);
        s.g.frames(1);
    }
}

TEST(SpaceRocketSteering, AlignedTheRingTurnsGreenAndTheModuleFliesIntoTheNextStage) {
    // Drawing is asked for here because a pixel of the finished picture is read later. It is
    // switched off again for the long waits.
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_rocket", 1);
    ASSERT_TRUE(open_rocket(s, 12));
    s.g.frames(12);         // the room's fade-in is drawn
    engine_set_draw(false); // then only the frames of the picture
    s.g.frames(40);
    // From 230 a right turn meets the band after 30 steps of 2, at 290, which leaves room to
    // sample the turning effect first.
    rocket()->image_angle = 230;
    EffectLog fx({"gc_rocket_rotate", "gc_rocket_done", "gc_rocket_engine_start"});
    s.g.press(0, 512, 300);
    s.g.frames(1);
    s.g.move(0, 600, 300);
    for (int i = 0; i < 10; ++i) {
        s.g.frames(1);
        fx.sample();
    }
    EXPECT_EQ(anim(rocket_desk()), "p_action_0");
    // Sampling inside the condition listens in each frame of the wait, not just at its end.
    ASSERT_TRUE(s.g.run_until(
        [&] {
            fx.sample();
            return rocket()->is_set;
        },
        200));
    fx.sample();
    // The finger is still down: a release and a new press do nothing.
    s.g.release(0, 600, 300);
    s.g.frames(1);
    EXPECT_EQ(ctrl()->alarm[0], -1) << "no hint after an aligned release";
    // A full touch after the alignment must start no new steering, or the vehicle could be turned
    // away from its path.
    s.g.touch(0, 300, 300);
    EXPECT_FALSE(rocket_swipe()->md);
    EXPECT_TRUE(pointers().empty());
    int green = 0;
    // 65280 is 255 * 256, full green and nothing else. Both colour and strength must have changed
    // on an arrow for it to count.
    with<obj_arrows>([&](obj_arrows& a) { green += a.image_blend == 65280 && a.image_alpha == 0.7; });
    EXPECT_EQ(green, 120);
    auto* a4 = instance_get(ctrl()->trajectory_arrows[4]);
    // The place is copied, because the arrows are gone when the flight starts.
    const double ax = a4->x, ay = a4->y;
    engine_set_draw(true);
    s.g.frames(3);
    const std::string file = shot("space_rocket_green_ring.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    const int arrow = pixel_at(ax, ay);
    // The arrow is drawn at 0.7 strength over the background, so the colour isn't pure. A lead of
    // 60 over red and blue is enough to tell green.
    EXPECT_GT(colour_get_green(arrow), colour_get_red(arrow) + 60) << "a green ring arrow";
    EXPECT_GT(colour_get_green(arrow), colour_get_blue(arrow) + 60);
    engine_set_draw(false);
    // The praise 15 frames after the alignment, the flight 60.
    ASSERT_TRUE(s.g.run_until([] { return voice_playing("space/gc_inspiration_"); }, 20));
    // The wait above made sure that a praise voice is playing, so starting from true can't pass on
    // silence.
    bool praise_ok = true;
    with<obj_fsnd>([&](obj_fsnd& v) {
        if (v.name.rfind("space/gc_inspiration_", 0) == 0)
            praise_ok &= v.name == "space/gc_inspiration_1" || v.name == "space/gc_inspiration_10";
    });
    EXPECT_TRUE(praise_ok);
    // The path index turns from negative to a real path when the flight begins.
    ASSERT_TRUE(s.g.run_until(
        [&] {
            fx.sample();
            return rocket()->path_index >= 0;
        },
        60));
    fx.sample();
    EXPECT_EQ(fx.heard,
              (std::vector<std::string>{"gc_rocket_rotate", "gc_rocket_done", "gc_rocket_engine_start"}));
    EXPECT_FALSE(instance_exists<obj_arrows>());
    // 195 is the direction of ring place 35: 90 + 3 * 35.
    EXPECT_EQ(rocket()->last_arr_dir, 195);
    EXPECT_EQ(rocket()->path_speed, 3);
    EXPECT_EQ(path_get_number(rocket()->path_index), 31) << "the module's place and 30 ring places";
    EXPECT_EQ(anim(rocket()), "action_flame");
    const double h0 = rocket()->image_angle, x0 = rocket()->x, y0 = rocket()->y;
    s.g.frames(10);
    // From 297 the way down to 195 is 102 degrees and the way up 258, so the heading falls: 10
    // frames * 0.275 = 2.75.
    EXPECT_NEAR(rocket()->image_angle, h0 - 2.75, 1e-9) << "0.275 a frame down toward 195";
    // 10 frames at 3 px make 30 px along the path. The straight line across a curve is a little
    // shorter, hence the tolerance.
    EXPECT_NEAR(point_distance(x0, y0, rocket()->x, rocket()->y), 30, 1.5);
    EXPECT_FALSE(instance_exists<obj_rocket_ts>()) << "the desk sank away";
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_space_action_lvl"), 200));
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_rocket"], 1);
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 13);
}

// While the tutorial is pending the first hint turns the vehicle once by itself; later hints only
// show the hand and speak.
TEST(SpaceRocketSteering, TheFirstHintTurnsTheVehicleOnceLaterHintsOnlyShow) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(open_rocket(s, 12));
    ASSERT_TRUE(ctrl()->auto_tutor);
    // The heading decides the side of the hint. From 100 the way to the band is to the right, so
    // the hand will start at 312 and move right to 712. Set it before the hint comes.
    rocket()->image_angle = 100;
    // The intro voice (2 s) and one second more.
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_rocket_helper>(); }, 200));
    auto* h = instance_find<obj_rocket_helper>();
    EXPECT_EQ(h->x, 312);
    EXPECT_EQ(h->y, 387);
    EXPECT_TRUE(ctrl()->right_help);
    EXPECT_TRUE(voice_playing("space/ph_auto_light_tutor_control_right"));
    EXPECT_EQ(ctrl()->alarm[0], 480) << "hints repeat every 8 seconds";
    // No finger is used here: the hand sets the swipe itself on reaching the end of its path.
    ASSERT_TRUE(s.g.run_until([] { return rocket_swipe()->right_swipe; }, 80)) << "the hand's path ends";
    EXPECT_EQ(h->x, 712);
    const double start = rocket()->image_angle;
    ASSERT_TRUE(s.g.run_until([] { return !rocket_swipe()->right_swipe; }, 30));
    // One 2 degree step may fall inside or outside the two readings, so the tolerance is just over
    // one step.
    EXPECT_NEAR(rocket()->image_angle - start, 40, 2.1) << "20 frames at 2 degrees";
    EXPECT_FALSE(ctrl()->auto_tutor);
    EXPECT_FALSE(ctrl()->busy) << "the automatic turn never meets the band";
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_rocket_helper>(); }, 30)) << "faded out";
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_rocket_helper>(); }, 480));
    EXPECT_TRUE(voice_playing("space/ph_help_control_right_"));
    const double held = rocket()->image_angle;
    // 90 frames are longer than the hand's path and the 20 frame turn together took in the first
    // hint's limits, so a second turn would have shown by now.
    s.g.frames(90);
    EXPECT_EQ(rocket()->image_angle, held) << "no second automatic turn";
}

// A press during the automatic turn removes the hand but keeps the turn until the release; a
// heading of 0 gets the left-hand hint.
TEST(SpaceRocketSteering, APressDuringTheAutomaticTurnHoldsItUntilTheRelease) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(open_rocket(s, 12));
    rocket()->image_angle = 0;
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_rocket_helper>(); }, 200));
    EXPECT_EQ(instance_find<obj_rocket_helper>()->x, 712);
    EXPECT_TRUE(voice_playing("space/ph_auto_light_tutor_control_left"));
    ASSERT_TRUE(s.g.run_until([] { return rocket_swipe()->left_swipe; }, 80));
    s.g.press(0, 500, 300);
    s.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_rocket_helper>());
    EXPECT_EQ(ctrl()->alarm[0], -1) << "the press cancels the hint timer";
    const double at = rocket()->image_angle;
    s.g.frames(10);
    EXPECT_TRUE(rocket_swipe()->left_swipe);
    // 10 frames at 2 degrees. The press took the hand away but not the turn it had begun.
    EXPECT_EQ(rocket()->image_angle, at - 20) << "still turning clockwise";
    EXPECT_FALSE(ctrl()->busy);
    s.g.release(0, 500, 300);
    s.g.frames(1);
    EXPECT_FALSE(rocket_swipe()->left_swipe);
    // The animation names run opposite to the swipes: a left swipe plays the move_right ones and a
    // right swipe the move_left ones.
    EXPECT_EQ(anim(rocket()), "move_right_end");
    // The timer was set to 480 at the release and has counted one frame by the time it is read.
    EXPECT_EQ(ctrl()->alarm[0], 479) << "the release arms the hint again";
    const double stopped = rocket()->image_angle;
    s.g.frames(5);
    EXPECT_EQ(rocket()->image_angle, stopped);
}

// The 50 px latch, the desk's answer to a swipe, and an app pause ending the swipe as a release.
TEST(SpaceRocketSteering, TheSwipeLatchTheDeskAndAnAppPause) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_rocket", 1);
    ASSERT_TRUE(open_rocket(s, 12));
    s.g.frames(40);
    rocket()->image_angle = 20;
    s.g.press(0, 500, 300);
    s.g.frames(1);
    // The swipe is measured from the press point: 549 - 500 = 49 falls one short, and 550 gives
    // the 50 that counts.
    s.g.move(0, 549, 300);
    s.g.frames(3);
    EXPECT_EQ(rocket()->image_angle, 20) << "49 px is not a swipe";
    s.g.move(0, 550, 300);
    s.g.frames(1);
    EXPECT_TRUE(rocket_swipe()->right_swipe);
    EXPECT_EQ(anim(rocket()), "move_left_start");
    EXPECT_EQ(anim(rocket_desk()), "p_action_0");
    s.g.move(0, 520, 300);
    s.g.frames(30);
    // 31 steps: one in the frame in which the swipe began and 30 since, so 20 + 62 = 82. Moving
    // back to 20 px from the press point doesn't end a swipe.
    EXPECT_EQ(rocket()->image_angle, 20 + 2 * 31) << "back within 50 px it keeps turning right";
    EXPECT_EQ(anim(rocket()), "move_left_idle");
    EXPECT_EQ(anim(rocket_desk()), "p_idle_1");
    // 440 is 60 px left of the press point, enough for a swipe the other way, which replaces the
    // first without a release.
    s.g.move(0, 440, 300);
    s.g.frames(1);
    EXPECT_TRUE(rocket_swipe()->left_swipe);
    EXPECT_FALSE(rocket_swipe()->right_swipe);
    EXPECT_EQ(anim(rocket_desk()), "p_action_2");
    s.g.frames(30);
    EXPECT_EQ(anim(rocket_desk()), "p_idle_2");
    // The finger stays down here, so the end of the swipe can only come from the pause. The hint
    // timer is set as after a real release.
    platform().device().report_paused(true);
    s.g.frames(1);
    platform().device().report_paused(false);
    EXPECT_FALSE(rocket_swipe()->md);
    EXPECT_FALSE(rocket_swipe()->left_swipe);
    EXPECT_EQ(anim(rocket()), "move_right_end");
    EXPECT_EQ(ctrl()->alarm[0], 480);
    const double h = rocket()->image_angle;
    ASSERT_TRUE(s.g.run_until([] { return anim(rocket_desk()) == "p_action_3"; }, 60)) << "the desk returns";
    ASSERT_TRUE(s.g.run_until([] { return anim(rocket_desk()) != "p_action_3"; }, 60));
    EXPECT_EQ(rocket()->image_angle, h);
    EXPECT_EQ(anim(rocket()), "idle");
    // At rest the desk points toward the band: right below the final heading.
    ASSERT_TRUE(s.g.run_until([] { return anim(rocket_desk()).rfind("strelka_", 0) == 0; }, 120));
    EXPECT_EQ(anim(rocket_desk()), "strelka_right");
    s.g.release(0, 440, 300);
}

// A ring place on the controller's own place stays empty: the pointer arrow there is passed over,
// and the pointer copies wrap at the end of the ring.
TEST(SpaceRocketSteering, AnEmptyRingPlaceIsPassedOverAndTheRingWraps) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_rocket", 1);
    ASSERT_TRUE(open_rocket(s, 12));
    auto* c = ctrl();
    const RocketModuleInfo& m = module_info();
    const double r = point_distance(m.arrow_circle_centr[0], m.arrow_circle_centr[1], m.pos[0], m.pos[1]);
    // Gives a ring place by the same rule as the ring: 3 degrees apart, starting at 90. It writes
    // through its references, so it can move the controller or the pointer.
    auto place = [&](int i, double& px, double& py) {
        px = m.arrow_circle_centr[0] + lengthdir_x(r, 90 + 3 * i);
        py = m.arrow_circle_centr[1] + lengthdir_y(r, 90 + 3 * i);
    };
    c->sprite_index = builtin_sprite("spr_load_game_bar_fill"); // 17 high: places within 8 px
    // Builds the ring anew with the controller standing on one of its places. The old arrows go
    // first and the controller is moved before the event, since the event looks for what blocks a
    // place. The nearest arrow is cleared so that no old id is kept.
    auto rebuild = [&](int on) {
        instance_destroy_all<obj_arrows>();
        place(on, c->x, c->y);
        c->arrow_nearest = noone;
        event_user(*c, 0);
    };
    rebuild(5);
    EXPECT_EQ(c->trajectory_arrows[5], noone);
    // Neighbouring places are about 30.5 px apart, 583.1 * 3 degrees in radians, so the controller
    // blocks one place and no more.
    EXPECT_EQ(std::count(c->trajectory_arrows.begin(), c->trajectory_arrows.end(), noone), 1);
    EXPECT_EQ(ring_index(c->arrow_nearest), 4);
    auto ps = pointers();
    // The three arrows would take places 4, 5 and 6. As 5 is empty, only two are made; no further
    // place is used to fill up the count.
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ring_index(ps[0]->parent_pointer), 4);
    EXPECT_EQ(ring_index(ps[1]->parent_pointer), 6);
    // Moves the pointer itself onto place 119, so that the target is the ring's last arrow and the
    // two places after it must wrap.
    place(119, module_info().pointer[0], module_info().pointer[1]);
    rebuild(0);
    EXPECT_EQ(ring_index(c->arrow_nearest), 119);
    ps = pointers();
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ring_index(ps[0]->parent_pointer), 119);
    // (119 + 2) modulo 120 is 1.
    EXPECT_EQ(ring_index(ps[1]->parent_pointer), 1) << "past 119 the ring starts again at 0 (empty here)";
    // Two frames of following must neither lose a pointer arrow nor add one for the empty place.
    s.g.frames(2);
    EXPECT_EQ(pointers().size(), 2u);
}
