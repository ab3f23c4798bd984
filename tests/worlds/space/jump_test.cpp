// The moon jump: the road and its craters, the run-in, stops at the rims, single and double jumps,
// the speed fitting, the hints with their tap icon, the lander and the finale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/runtime/maths.h"
#include "shell/obj_fsnd.h"
#include "tests/support/screen_shots.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/jump/jump_parts.h"
#include "worlds/space/jump/obj_jump_controller.h"

namespace {
obj_jump_controller* ctrl() { return jump_ctrl(); }
obj_jump_astronaut* astro() { return jump_astronaut(); }
obj_jump_crater* crater(int ind) {
    obj_jump_crater* found = nullptr;
    with<obj_jump_crater>([&](obj_jump_crater& c) {
        if (c.ind == ind) found = &c;
    });
    return found;
}
bool voice(const std::string& prefix) {
    bool on = false;
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind(prefix, 0) == 0; });
    return on;
}
bool stopped_at(int ind) {
    auto* c = crater(ind);
    return c && astro()->crater == c->id && !ctrl()->move_enable && astro()->animation() == "run" &&
           jump_mask()->jump_allow;
}
// Past the crater: running again with the crater wholly behind.
bool cleared(int ind) {
    auto* c = crater(ind);
    return !c || (c->bbox().right < astro()->bbox().left && astro()->animation() == "run");
}
void tap(Space& s, int times) {
    for (int i = 0; i < times; ++i) {
        s.g.touch(0, 500, 300);
        s.g.frames(2);
    }
}
} // namespace

TEST(SpaceMoonJump, AFreshRunTheCratersTheWalkInAndTheTutorialTaps) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(14, "rm_jump"));
    ASSERT_FALSE(ctrl()->move_enable);
    EXPECT_EQ(ctrl()->road_y, 500) << "800 less the road's height";
    const char* kinds[] = {"small", "small", "big", "big", "big"};
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(crater(i), nullptr);
        EXPECT_EQ(crater(i)->x, 1500 * i);
        EXPECT_EQ(crater(i)->y, 460);
        EXPECT_EQ(crater(i)->crater_type, kinds[i - 1]);
    }
    auto* lander = instance_get(ctrl()->moon_module);
    ASSERT_NE(lander, nullptr);
    EXPECT_EQ(lander->x, 150);
    EXPECT_EQ(lander->y, 280);
    EXPECT_EQ(astro()->jump_length["jump_start"], 90) << "0.3 s at 5 px a step";
    // The walk-in: 5 px a step to x 100, then the road moves 5 px a step.
    const double x0 = astro()->x;
    int steps = 0;
    while (!astro()->start_run && steps < 60) {
        s.g.frames(1);
        ++steps;
    }
    EXPECT_EQ(steps, (100 - x0) / 5);
    EXPECT_EQ(astro()->x, 100);
    EXPECT_TRUE(ctrl()->move_enable);
    const double c1 = crater(1)->x;
    s.g.frames(10);
    EXPECT_EQ(crater(1)->x, c1 - 50);

    EffectLog fx({"gc_run", "gc_jump_start", "gc_jump_end", "gc_drop", "gc_double_jump"});
    auto run = [&](const std::function<bool()>& cond, int limit) {
        return s.g.run_until(
            [&] {
                fx.sample();
                return cond();
            },
            limit);
    };
    // Crater 1: the tutorial voice 10 steps after the stop, then one tap by itself.
    ASSERT_TRUE(run([] { return stopped_at(1); }, 400));
    const long long stop = s.g.frame();
    ASSERT_TRUE(run([] { return voice("space/ph_auto_light_tutor_jump_low"); }, 20));
    EXPECT_NEAR(s.g.frame() - stop, 11, 1);
    ASSERT_TRUE(run([] { return instance_exists<obj_jump_help>(); }, 200));
    EXPECT_EQ(instance_find<obj_jump_help>()->cnt_tap, 1);
    ASSERT_TRUE(run([] { return astro()->animation() == "jump_start"; }, 60)) << "the icon taps";
    ASSERT_TRUE(run([] { return cleared(1); }, 200));
    // Crater 2: eight seconds, a help voice, and an icon that does not tap.
    ASSERT_TRUE(run([] { return stopped_at(2); }, 400));
    const long long stop2 = s.g.frame();
    ASSERT_TRUE(run([] { return voice("space/ph_help_jump_low_"); }, 500));
    EXPECT_NEAR(s.g.frame() - stop2, 481, 2);
    ASSERT_TRUE(run([] { return instance_exists<obj_jump_help>(); }, 200));
    EXPECT_FALSE(instance_find<obj_jump_help>()->auto_t);
    ASSERT_TRUE(run([] { return !instance_exists<obj_jump_help>(); }, 200));
    EXPECT_EQ(astro()->animation(), "run") << "no tap by itself";
    tap(s, 1);
    ASSERT_TRUE(run([] { return cleared(2); }, 200));
    // Crater 3, a big one: the tutorial taps twice and the double jump clears it.
    ASSERT_TRUE(run([] { return stopped_at(3); }, 400));
    ASSERT_TRUE(run([] { return voice("space/ph_auto_light_tutor_jump_high"); }, 20));
    ASSERT_TRUE(run([] { return instance_exists<obj_jump_help>(); }, 200));
    EXPECT_EQ(instance_find<obj_jump_help>()->cnt_tap, 2);
    ASSERT_TRUE(run([] { return astro()->animation() == "jump_double"; }, 120));
    ASSERT_TRUE(run([] { return cleared(3); }, 200));
    for (const char* e : {"gc_run", "gc_jump_start", "gc_jump_end", "gc_drop", "gc_double_jump"})
        EXPECT_NE(std::find(fx.heard.begin(), fx.heard.end(), e), fx.heard.end()) << e;
}

// The road's speed fitted to a jump by the distance d to the current crater.
TEST(SpaceMoonJump, SpeedFittingByJumpAndCrater) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(14, "rm_jump")); // fresh: craters 1 and 2 small, 3 big
    s.g.frames(5);
    struct Case {
        int crater;
        const char* anim;
        double d, want;
    };
    const Case cases[] = {
        {1, "jump_end", 70, 20.0 / 12},
        {1, "jump_end", 30, 30.0 / 12},
        {1, "jump_end", 180, 5},
        {1, "jump_double", 120, 70.0 / 47},
        {1, "jump_double", 70, 5},
        {3, "jump_double", 95, 135.0 / 47},
        {3, "jump_double", 140, 180.0 / 47},
        {3, "jump_double", 150, 5},
    };
    auto* a = astro();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << " d " << c.d);
        auto* k = crater(c.crater);
        k->x = a->x + c.d; // the fixture: the crater placed at the distance of the case
        a->crater = k->id;
        a->set_anim(c.anim);
        global.road_speed = 5;
        event_user(*a, 0);
        EXPECT_NEAR(global.road_speed, c.want, 1e-9);
    }
}

TEST(SpaceMoonJump, ASingleTapAtABigCraterStumblesBackToTheRim) {
    Space s;
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_jump", 1);
    ASSERT_TRUE(s.open(14, "rm_jump"));
    std::vector<std::string> kinds;
    for (int i = 1; i <= 5; ++i)
        kinds.push_back(crater(i)->crater_type);
    const std::vector<std::string> a = {"small", "big", "small", "big", "small"},
                                   b = {"small", "big", "big", "small", "small"};
    EXPECT_TRUE(kinds == a || kinds == b);
    // A tap on the step that reaches the rim is refused: the road was still carrying the astronaut.
    ASSERT_TRUE(s.g.run_until([] { return astro()->crater != noone && !jump_mask()->jump_allow; }, 400));
    tap(s, 1);
    EXPECT_EQ(astro()->animation(), "run");
    EXPECT_FALSE(jump_mask()->first_jump);
    ASSERT_TRUE(s.g.run_until([] { return stopped_at(1); }, 10));
    tap(s, 1);
    ASSERT_TRUE(s.g.run_until([] { return cleared(1); }, 200));
    ASSERT_TRUE(s.g.run_until([] { return stopped_at(2); }, 400));
    const double rim = crater(2)->x;
    tap(s, 1);
    ASSERT_TRUE(s.g.run_until([] { return astro()->animation() == "fall"; }, 60));
    EXPECT_TRUE(voice("space/ph_help_jump_high_2"));
    EXPECT_FALSE(ctrl()->move_enable);
    ctrl()->alarm[0] = 100; // a hint about to speak
    tap(s, 1);
    EXPECT_EQ(astro()->animation(), "fall") << "no jump from a fall";
    EXPECT_EQ(ctrl()->alarm[0], -1) << "but the hint is cancelled";
    ASSERT_TRUE(s.g.run_until([] { return astro()->animation() == "run"; }, 120));
    EXPECT_EQ(crater(2)->x, rim) << "back running in place at the rim";
    EXPECT_FALSE(ctrl()->move_enable);
    const long long back = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return !voice("space/ph_help_jump_high_"); }, 100))
        << "the stumble's voice";
    ASSERT_TRUE(s.g.run_until([] { return voice("space/ph_help_jump_high_"); }, 500));
    EXPECT_NEAR(s.g.frame() - back, 481, 2) << "hints start again";
}

// With no crater left the lander comes; once it passes x 150 the astronaut waves and the stage
// ends 10 steps before the wave does. A missing "waving" still ends it.
TEST(SpaceMoonJump, TheLanderTheWaveAndAMissingWave) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        Space s;
        ASSERT_TRUE(s.boot());
        ASSERT_TRUE(s.open(14, "rm_jump"));
        if (missing) // a skeleton without a "waving"
            astro()->sprite_index =
                loadSprite("games/space/background/animation_bg/main_menu.json", "anm_bg");
        ASSERT_TRUE(s.g.run_until([] { return astro()->start_run; }, 60));
        instance_destroy_all<obj_jump_crater>();
        s.g.frames(1);
        EXPECT_TRUE(ctrl()->end_game);
        EXPECT_FALSE(jump_mask()->mt_enable) << "no taps once the lander comes";
        auto* lander = instance_get(ctrl()->moon_module);
        ASSERT_NE(lander, nullptr);
        EXPECT_GT(lander->x, 1024);
        ASSERT_TRUE(s.g.run_until([] { return ctrl()->final_anm_set; }, 300));
        EXPECT_LT(lander->x, 150);
        EXPECT_EQ(ctrl()->alarm[2], missing ? 1 : 80);
        if (!missing) {
            EXPECT_EQ(astro()->animation(), "waving");
        }
        ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_puzzle"); }, 90));
        EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_jump"], 1);
        EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 15);
    }
}

TEST(SpaceMoonJump, ADoubleJumpOverABigCrater) {
    Space s(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    ASSERT_TRUE(s.boot());
    global.setting.set_number("tutor_jump", 1);
    ASSERT_TRUE(s.open(14, "rm_jump"));
    s.g.frames(12);         // the room's fade-in is drawn
    engine_set_draw(false); // then only the frames of the picture
    ASSERT_TRUE(s.g.run_until([] { return stopped_at(1); }, 400));
    tap(s, 1);
    ASSERT_TRUE(s.g.run_until([] { return stopped_at(2); }, 600));
    tap(s, 2);
    ASSERT_TRUE(s.g.run_until([] { return astro()->animation() == "jump_double"; }, 60));
    s.g.frames(11);
    engine_set_draw(true);
    s.g.frames(3);
    const BBox me = astro()->bbox();
    const BBox pit = crater(2)->bbox();
    const std::string file = shot("space_moon_double_jump.png");
    s.g.screenshot(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_LT(me.bottom, pit.top) << "in the air above the crater";
    const int body = pixel_at((me.left + me.right) / 2, (me.top + me.bottom) / 2);
    EXPECT_GT(colour_get_red(body), 200) << "the astronaut";
    const int hole = pixel_at((pit.left + pit.right) / 2, (pit.top + pit.bottom) / 2);
    EXPECT_LT(colour_get_red(hole), 0x60) << "the crater";
    ASSERT_TRUE(s.g.run_until([] { return cleared(2); }, 200));
}
