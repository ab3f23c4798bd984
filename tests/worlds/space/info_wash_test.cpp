// The telescope cleaning: the spray zone, the four sprays, the rubs, the help hand and the end.
#include <gtest/gtest.h>

#include <cmath>

#include "core/saved_maps.h"
#include "shell/obj_fsnd.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/info_wash/info_wash_parts.h"
#include "worlds/space/info_wash/obj_info_wash_control.h"
#include "worlds/space/wash/obj_star_wash.h"

namespace {
obj_spray* spray() { return instance_find<obj_spray>(); }
obj_clout* rag() { return instance_find<obj_clout>(); }
obj_wash_item* telescope() { return instance_find<obj_wash_item>(); }
bool praise_playing() {
    bool on = false;
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name.rfind("space/gc_inspiration_", 0) == 0; });
    return on;
}
} // namespace

TEST(SpaceTelescopeCleaning, TheSprayZoneFourSpraysAndRubsToTheEnd) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(3, "rm_info_wash"));
    ASSERT_TRUE(info_wash_ctrl()->active) << "the tutorial is pending";
    EXPECT_EQ(spray()->x, 942);
    EXPECT_EQ(spray()->y, 507);
    EXPECT_EQ(telescope()->dirt_alpha, 0.7);
    // The rag refuses a press before the fourth spray.
    s.g.touch(0, rag()->x + 10, rag()->y + 30);
    EXPECT_FALSE(rag()->md);
    // Left of x 720 the spray never sprays, even over the telescope.
    // Round the zone: down, left along the bottom, then up at x 700.
    s.g.press(0, 942, 507);
    s.g.frames(1);
    ASSERT_TRUE(spray()->md);
    for (auto [px, py] :
         {std::pair{942.0, 570.0}, {820.0, 570.0}, {700.0, 570.0}, {700.0, 450.0}, {700.0, 300.0}}) {
        s.g.move(0, px, py);
        s.g.frames(1);
    }
    s.g.frames(90);
    EXPECT_EQ(spray()->cnt_spray, 0);
    EXPECT_TRUE(spray()->spray_end);
    // At (760, 300) it sprays four times in a row, then flies home with the finger still down.
    s.g.move(0, 760, 300);
    const double soap[4] = {0.2, 0.4, 0.6, 0.8}, dirt[4] = {0.65, 0.55, 0.4, 0.2};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(s.g.run_until([i] { return spray()->cnt_spray == i + 1; }, 80)) << i;
        EXPECT_NEAR(telescope()->soap_alpha, soap[i], 1e-9) << i;
        EXPECT_NEAR(telescope()->dirt_alpha, dirt[i], 1e-9) << i;
    }
    EXPECT_FALSE(spray()->md);
    EXPECT_TRUE(spray()->stage_end);
    EXPECT_GE(spray()->path_index, 0) << "flying home";
    s.g.frames(5);
    s.g.release(0, 760, 300);
    s.g.frames(1);
    s.g.touch(0, spray()->x, spray()->y);
    EXPECT_FALSE(spray()->md) << "pressed again after the fourth";
    // The rag: rightward strokes count nothing.
    ASSERT_TRUE(rag()->clout_start);
    // Carried to the telescope at 8 px a frame, too slow for a rub.
    double x = rag()->x + 10, y = rag()->y + 30;
    s.g.press(0, x, y);
    s.g.frames(1);
    ASSERT_TRUE(rag()->md);
    while (x > 388 || y > 272) {
        const double d = std::hypot(x - 380, y - 270), f = std::min(1.0, 8 / d);
        x += (380 - x) * f;
        y += (270 - y) * f;
        s.g.move(0, x, y);
        s.g.frames(1);
    }
    y = 270;
    EXPECT_EQ(rag()->cnt_clout, 0);
    x = stroke(s, x, 270, 20, 6);
    s.g.frames(25);
    EXPECT_EQ(rag()->cnt_clout, 0);
    // A leftward stroke let go within 20 frames counts nothing either.
    x = stroke(s, x, 270, -20, 3);
    EXPECT_TRUE(rag()->alarm_check);
    s.g.release(0, x, 270);
    s.g.frames(25);
    EXPECT_EQ(rag()->cnt_clout, 0);
    ASSERT_TRUE(s.g.run_until([] { return rag()->path_index < 0; }, 60));
    x = rag()->x + 10;
    y = rag()->y + 30;
    s.g.press(0, x, y);
    s.g.frames(1);
    ASSERT_TRUE(rag()->md);
    while (x > 528 || y > 272) {
        const double d = std::hypot(x - 520, y - 270), f = std::min(1.0, 8 / d);
        x += (520 - x) * f;
        y += (270 - y) * f;
        s.g.move(0, x, y);
        s.g.frames(1);
    }
    s.g.move(0, 520, 270);
    s.g.frames(2);
    const double soap_rub[5] = {0.74, 0.62, 0.44, 0.2, -0.1}, dirt_rub[5] = {0.17, 0.11, 0.02, -0.1, -0.25};
    for (int i = 0; i < 5; ++i) {
        x = stroke(s, 520, 270, -20, 3);
        s.g.frames(20);
        EXPECT_EQ(rag()->cnt_clout, i + 1);
        EXPECT_NEAR(telescope()->soap_alpha, soap_rub[i], 1e-9) << i;
        EXPECT_NEAR(telescope()->dirt_alpha, dirt_rub[i], 1e-9) << i;
        if (i < 4) stroke(s, x, 270, 20, 2); // back right: nothing
    }
    EXPECT_TRUE(rag()->clout_end);
    EXPECT_FALSE(rag()->md);
    ASSERT_EQ(instance_number<obj_star_wash>(), 3);
    int k = 0;
    with<obj_star_wash>([&](obj_star_wash& st) {
        EXPECT_GE(st.x, obj_wash_item::stars[k][0]);
        EXPECT_LE(st.x, obj_wash_item::stars[k][0] + 10);
        EXPECT_GE(st.y, obj_wash_item::stars[k][1]);
        EXPECT_LE(st.y, obj_wash_item::stars[k][1] + 10);
        ++k;
    });
    s.g.release(0, x, 270);
    EXPECT_TRUE(praise_playing());
    ASSERT_TRUE(s.g.run_until([] { return !praise_playing(); }, 200));
    const long long praised = s.g.frame();
    ASSERT_TRUE(s.g.run_until([] { return global.room_next == room_id("rm_movie"); }, 30));
    EXPECT_NEAR(s.g.frame() - praised, 5, 1);
    EXPECT_EQ(read_json(s.g.save("setting.json"))["tutor_info_wash"], 1);
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 4);
}

TEST(SpaceTelescopeCleaning, TheFirstHintCarriesTheSprayWhichSpraysOnce) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(3, "rm_info_wash"));
    ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_info_wash_help>(); }, 500));
    EXPECT_TRUE(instance_find<obj_info_wash_help>()->spray_help);
    ASSERT_TRUE(s.g.run_until([] { return spray()->md; }, 10));
    EXPECT_FALSE(spray()->mt_enable);
    ASSERT_TRUE(s.g.run_until([] { return !spray()->spray_end; }, 60)) << "it sprays on the way";
    ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_info_wash_help>(); }, 300));
    EXPECT_FALSE(spray()->md);
    EXPECT_TRUE(spray()->mt_enable);
    ASSERT_TRUE(s.g.run_until([] { return spray()->path_index < 0; }, 60));
    EXPECT_EQ(spray()->x, spray()->xstart);
    s.g.frames(60);
    EXPECT_EQ(spray()->cnt_spray, 1) << "counted when its spray ended, never a second";
}

namespace {
bool hint_voice_on() {
    bool on = false;
    with<obj_fsnd>([&](obj_fsnd& v) { on |= v.name == "space/ph_help_clean_1"; });
    return on;
}
// Frames from now until the hint voice starts, or -1.
long long frames_to_hint(Space& s, int limit) {
    const long long from = s.g.frame();
    if (!s.g.run_until(hint_voice_on, limit)) return -1;
    return s.g.frame() - from;
}
} // namespace

// The hint timer: 1 s after the intro on the first visit, 8 s on a later one; 10 s after each
// hint; 8 s after the spray is let go. A later visit's hand shows the spray but never carries it.
TEST(SpaceTelescopeCleaning, TheHintTimerAfterTheIntroEachHintAndADrop) {
    for (const bool first_visit : {true, false}) {
        SCOPED_TRACE(first_visit);
        Space s;
        ASSERT_TRUE(s.boot());
        if (!first_visit) global.setting.set_number("tutor_info_wash", 1);
        ASSERT_TRUE(s.open(3, "rm_info_wash"));
        ASSERT_TRUE(s.g.run_until([] { return !instance_exists<obj_fsnd>(); }, 600)) << "the intro";
        EXPECT_NEAR(frames_to_hint(s, 600), first_visit ? 60 : 480, 1);
        if (first_visit) continue;
        const long long hint = s.g.frame();
        ASSERT_TRUE(s.g.run_until([] { return instance_exists<obj_info_wash_help>(); }, 400));
        EXPECT_FALSE(hint_voice_on()) << "the hand comes at the voice's end";
        auto* h = instance_find<obj_info_wash_help>();
        EXPECT_TRUE(h->spray_help);
        EXPECT_EQ(h->xstart, spray()->xstart);
        EXPECT_EQ(h->ystart, spray()->ystart - 100);
        s.g.frames(30);
        EXPECT_FALSE(spray()->md);
        EXPECT_EQ(spray()->x, spray()->xstart) << "shown, not carried";
        ASSERT_GT(frames_to_hint(s, 700), 0);
        EXPECT_EQ(s.g.frame() - hint, 600);
        // Down first and then left, clear of the zone where the spray sprays.
        const double sx = spray()->x, sy = spray()->y;
        s.g.drag(0, sx, sy, sx, 570, 4, false);
        for (double x = sx - 40; x >= 300; x -= 40) {
            s.g.move(0, x, 570);
            s.g.frames(1);
        }
        ASSERT_TRUE(s.g.run_until([] { return !hint_voice_on(); }, 400));
        s.g.frames(5);
        EXPECT_FALSE(instance_exists<obj_info_wash_help>()) << "no hand for a held spray";
        EXPECT_EQ(instance_find<obj_info_wash_control>()->alarm[0], -1) << "cancelled while held";
        s.g.release(0, 300, 570);
        s.g.frames(1);
        EXPECT_EQ(frames_to_hint(s, 600), 480 - 1) << "8 s after the drop";
        EXPECT_EQ(spray()->cnt_spray, 0);
    }
}
