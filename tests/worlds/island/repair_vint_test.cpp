#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/surface.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "tests/worlds/island/repair_fixture.h"
#include "tests/worlds/island/repair_play.h"
#include "worlds/island/repair/vint_parts.h"

namespace {
const char* const prop_done = R"("island_repair_prop_tutor":0)";

obj_vint_el* blade(obj_vint_controller* w, int i) { return instance_get_as<obj_vint_el>(w->vint_els[i]); }
obj_vint_molot* hammer(obj_vint_controller* w) { return instance_get_as<obj_vint_molot>(w->molot); }
std::string look(obj_vint_el* b) { return b->skeleton()->animation(); }

// The first bent or straight blade.
obj_vint_el* find_blade(obj_vint_controller* w, bool bent) {
    for (int i = 0; i < 5; ++i)
        if ((blade(w, i)->heal > 0) == bent) return blade(w, i);
    return nullptr;
}

void tap(Repair& t, obj_vint_el* b) {
    const auto p = b->help_point();
    t.g.touch(0, p[0], p[1]);
}

// Waits for the hammer to finish its strike and rest.
bool strike_done(Repair& t, obj_vint_controller* w) {
    t.g.frames(2);
    return t.g.run_until([&] { return !hammer(w)->busy && w->queque.empty(); }, 120);
}

obj_vint_controller* open_vint(Repair& t) {
    auto* w = t.open_task<obj_vint_controller>("vint");
    if (w) t.g.run_until([&] { return w->bbol; }, 80);
    return w;
}
} // namespace

TEST(RepairVint, TheShakeListHalvesDownToAHundredth) {
    const auto& l = vint_shake_list();
    ASSERT_EQ(l.size(), 66u);
    EXPECT_DOUBLE_EQ(l[0], -10);
    EXPECT_DOUBLE_EQ(l[1], 9);
    EXPECT_NEAR(l[2], -8.1, 1e-9);
    EXPECT_NEAR(l[3], 7.29, 1e-9);
    EXPECT_NEAR(std::fabs(l.back()), 0.0106, 0.0001);
}

// Taps before the window is open queue nothing; three strikes straighten a bent blade through its
// looks, the shadow remade after the first and third; a tap near the top strikes at y 150.
TEST(RepairVint, ThreeStrikesStraightenABlade) {
    Repair t(0, true, prop_done);
    ASSERT_TRUE(t.enter());
    auto* w = t.open_task<obj_vint_controller>("vint");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->tutorial);
    int bent = 0;
    for (int i = 0; i < 5; ++i) {
        auto* b = blade(w, i);
        EXPECT_DOUBLE_EQ(b->image_angle, 72 * i);
        bent += b->heal > 0;
        EXPECT_EQ(look(b).rfind(b->heal > 0 ? "idle_0_" : "idle_3_", 0), 0u) << look(b);
    }
    EXPECT_EQ(bent, 3);
    EXPECT_EQ(hammer(w)->x, 700);
    EXPECT_EQ(hammer(w)->y, 288);
    auto* b = find_blade(w, true);
    tap(t, b); // still flying in
    t.g.frames(2);
    EXPECT_TRUE(w->queque.empty());
    EXPECT_EQ(b->heal_buffer, 1.5);
    EXPECT_FALSE(hammer(w)->busy);
    ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 80));
    EXPECT_EQ(t.bubble("vint"), nullptr);

    const double heals[] = {1, 0.5, 0};
    for (int k = 0; k < 3; ++k) {
        const int shadow = w->spr_shadow;
        tap(t, b);
        t.g.frames(1);
        EXPECT_TRUE(hammer(w)->busy);
        EXPECT_EQ(hammer(w)->metka_que.size(), 1u);
        ASSERT_TRUE(strike_done(t, w));
        EXPECT_DOUBLE_EQ(b->heal, heals[k]);
        EXPECT_EQ(b->action, k + 1);
        EXPECT_EQ(look(b).rfind("idle_" + std::to_string(k + 1) + "_", 0), 0u) << look(b);
        EXPECT_EQ(w->spr_shadow != shadow, k != 1) << "strike " << k + 1;
        EXPECT_TRUE(hammer(w)->metka_que.empty());
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(blade(w, i)->drozh_bol);
        if (k == 0) {
            t.g.screenshot(repair_shot("repair_vint_strike.png"));
            // The straightened blade shows over the tinted background, the cap over the hub.
            const int hub = surface_getpixel(application_surface, 512, 285);
            EXPECT_LT((hub & 0xFF) + (hub >> 8 & 0xFF), 0x50 * 2 + 40) << std::hex << hub;
            const auto p = b->help_point();
            const int on_blade =
                surface_getpixel(application_surface, static_cast<int>(p[0]), static_cast<int>(p[1]));
            EXPECT_NE(on_blade & 0xFFFFFF, surface_getpixel(application_surface, 512, 520) & 0xFFFFFF);
        }
    }
    // A tap above the top: blade 0 reaches up to about y 130, the strike lands at y 150.
    auto* top = blade(w, 0);
    const double before = top->heal;
    t.g.frames(200);
    t.g.touch(0, 440, 140);
    t.g.frames(1);
    if (top->hit(440, 140)) {
        EXPECT_EQ(w->now_beat.y, 150);
        ASSERT_TRUE(strike_done(t, w));
        EXPECT_NEAR(hammer(w)->stopped_y, 150, 1);
        EXPECT_EQ(top->heal, std::max(0.0, before - 0.5));
    } else {
        ADD_FAILURE() << "the stand-in blade 0 does not reach y 140";
    }
}

// One strike waits at most: a third quick tap is dropped; a tap on a straight blade strikes,
// changes nothing and shows a hint hand on a bent blade.
TEST(RepairVint, OneStrikeWaitsAndAStraightBladeChangesNothing) {
    Repair t(0, true, prop_done);
    ASSERT_TRUE(t.enter());
    auto* w = open_vint(t);
    ASSERT_NE(w, nullptr);
    auto* b = find_blade(w, true);
    for (int k = 0; k < 3; ++k) {
        tap(t, b);
        t.g.frames(2);
    }
    EXPECT_EQ(b->heal_buffer, 0.5) << "the third tap is dropped";
    ASSERT_TRUE(strike_done(t, w));
    EXPECT_EQ(b->heal, 0.5);
    instance_destroy_all<obj_hnd>();
    t.g.frames(1);
    auto* s = find_blade(w, false);
    const std::string was = look(s);
    tap(t, s);
    t.g.frames(1);
    EXPECT_TRUE(hammer(w)->busy);
    EXPECT_TRUE(instance_exists<obj_hnd>()) << "a bent blade shows its hand";
    ASSERT_TRUE(strike_done(t, w));
    EXPECT_EQ(look(s), was);
    EXPECT_EQ(s->heal, 0);
    EXPECT_EQ(s->action, 3);
    EXPECT_TRUE(s->drozh_bol);
}

// The first run: 90 frames after the start voice the first hint strikes a bent blade by itself.
TEST(RepairVint, TheTutorialsFirstHintStrikesByItself) {
    Repair t;
    ASSERT_TRUE(t.enter());
    auto* w = t.open_task<obj_vint_controller>("vint");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tutorial);
    ASSERT_TRUE(
        t.g.run_until([] { return players_ending_with("ph_light_tutor_auto_repair_screw") == 1; }, 300));
    const long long voice = t.g.frame();
    ASSERT_TRUE(t.g.run_until([&] { return hammer(w)->busy; }, 120));
    EXPECT_NEAR(t.g.frame() - voice, 90, 1);
    EXPECT_FALSE(w->first_beat);
    EXPECT_TRUE(instance_exists<obj_hnd>());
    auto* b = instance_get_as<obj_vint_el>(w->now_beat.blade);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->heal, 0);
    EXPECT_TRUE(b->kurva);
}

// A whole propeller repair from its bubble: the hammer leaves, the flag is saved, the propeller
// turns once as the window slides out and the barge swims out.
TEST(RepairVint, AWholePropellerRepairEndsWithTheSwimOut) {
    Repair t(0, true, prop_done);
    ASSERT_TRUE(t.enter());
    auto* w = open_vint(t);
    ASSERT_NE(w, nullptr);
    for (int k = 0; k < 9 && find_blade(w, true); ++k) {
        tap(t, find_blade(w, true));
        ASSERT_TRUE(strike_done(t, w));
    }
    EXPECT_TRUE(hammer(w)->complated);
    ASSERT_TRUE(t.g.run_until([&] { return w->final_out; }, 120));
    EXPECT_GT(hammer(w)->x, global.view_x_2 + 50);
    EXPECT_EQ(t.progress("island_repair_prop_tutor"), 0);
    EXPECT_EQ(players_ending_with("gc_propeller"), 1);
    double last = 0;
    bool turning = true;
    for (int k = 0; k < 40 && instance_exists<obj_vint_controller>(); ++k) {
        turning = turning && w->vint_angle >= last;
        last = w->vint_angle;
        t.g.frames(1);
    }
    EXPECT_TRUE(turning);
    EXPECT_NEAR(last, 360, 30);
    expect_next_barge(t);
}

// With the welding bubble still there, the propeller window leaves the hub alone, and the welding
// bubble then opens its window.
TEST(RepairVint, WithABubbleLeftTheBargeWaitsForTheOtherRepair) {
    Repair t(0, true, prop_done);
    ASSERT_TRUE(t.enter());
    for (int k = 0; k < 50 && !(t.bubble("vint") && t.bubble("welding")); ++k) {
        instance_destroy_all<obj_buble_to_do>();
        event_user(*Repair::hub(), 3);
    }
    ASSERT_TRUE(t.touchable());
    instance_destroy_all<obj_hnd>();
    t.g.touch(0, t.bubble("vint")->x, t.bubble("vint")->y);
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_vint_controller>(); }, 40));
    auto* w = instance_find<obj_vint_controller>();
    ASSERT_TRUE(t.g.run_until([&] { return w->bbol; }, 80));
    for (int k = 0; k < 9 && find_blade(w, true); ++k) {
        tap(t, find_blade(w, true));
        ASSERT_TRUE(strike_done(t, w));
    }
    ASSERT_TRUE(t.g.run_until([] { return !instance_exists<obj_vint_controller>(); }, 200));
    t.g.frames(5);
    EXPECT_EQ(t.debug_count("repair: swim out"), 0);
    auto* b = t.bubble("welding");
    ASSERT_NE(b, nullptr);
    instance_destroy_all<obj_hnd>();
    t.g.touch(0, b->x, b->y);
    EXPECT_TRUE(t.g.run_until([] { return instance_exists<obj_welding_controller>(); }, 40));
}

namespace {
int screw_help_voices() {
    return players_ending_with("ph_repair_screw_help_1") + players_ending_with("ph_repair_screw_help_2") +
           players_ending_with("ph_repair_screw_help_3");
}
} // namespace

// A plain hint pulses a blade that still needs strikes, shows the hand at its hint point and speaks
// a help voice, striking nothing: on a later run 7 s after the start voice, and in the tutorial once
// the child has struck a bent blade (5 s after that strike).
TEST(RepairVint, APlainHintPulsesANeedyBladeAndSpeaksWithoutStriking) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        // Half size keeps the drawn frames cheap; nothing here reads pixels.
        Repair t(0, true, tutorial ? "" : prop_done, {}, {.window_w = 512, .window_h = 288, .draw = true});
        ASSERT_TRUE(t.enter());
        auto* w = open_vint(t);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->tutorial, tutorial);
        engine_set_draw(false); // open: the rest needs no drawn frame
        ASSERT_TRUE(t.g.run_until(
            [] {
                return players_ending_with("ph_repair_screw_start_1") + players_ending_with("ph_repair_screw_start_2") ==
                       0;
            },
            600));
        int wait = 420;
        if (tutorial) {
            // Struck by the child before the first hint could strike by itself.
            tap(t, find_blade(w, true));
            ASSERT_TRUE(strike_done(t, w));
            EXPECT_FALSE(w->first_beat);
            wait = 300;
        }
        EXPECT_NEAR(w->alarm[4], wait, 1);
        ASSERT_TRUE(t.g.run_until([] { return screw_help_voices() == 1; }, wait + 10));
        EXPECT_EQ(w->alarm[4], tutorial ? 300 : 480);
        obj_vint_el* pulsed = nullptr;
        for (int i = 0; i < 5; ++i)
            if (blade(w, i)->kurva) pulsed = blade(w, i);
        ASSERT_NE(pulsed, nullptr);
        EXPECT_NE(pulsed->heal_buffer, 0) << "only a blade that still needs strikes";
        EXPECT_TRUE(w->queque.empty()) << "a plain hint strikes nothing";
        t.g.frames(2);
        EXPECT_FALSE(hammer(w)->busy);
        auto* h = instance_find<obj_hnd>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->type, "click");
        EXPECT_EQ(h->callback_obj, noone);
        EXPECT_EQ(h->xstart, pulsed->help_point()[0]);
        EXPECT_EQ(h->ystart, pulsed->help_point()[1]);
        if (!tutorial) {
            EXPECT_EQ(players_ending_with("ph_light_tutor_auto_repair_screw"), 0);
        }
    }
}
