// A whole stage's last level played by injected touches: the joystick toward the nearest enemy
// (still while the doc has one in its sights), the jump button every 40 frames on the way, then to
// the right door and still; the stage ends in the level menu with its finish sequence.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/obj_fox_menu_controler.h"
#include "games/platformer/obj_healplatf_exit.h"
#include "services/mediation_child.h"
#include "shell/sound_manager.h"
#include "tests/games/platformer/platformer_fixture.h"
#include "tests/support/looks_or_sound.h"

namespace {
// Each loop pass asks goal_x for a target, turns it into a stick offset, runs one frame and so
// feeds the next pass. The doc's values are copied out on the way, since the checks on the save
// and the menu come after its room has gone. The two numbers are separate touch ids, so a jump tap
// leaves the held stick alone.
constexpr int stick = 1, jump = 2;
constexpr double stick_x = 190, stick_y = 500;

// Where to go: the nearest enemy, or the right door once the level is clear.
bool goal_x(double& gx) {
    std::vector<obj_healplatf_exit*> doors;
    with<obj_healplatf_exit>([&](obj_healplatf_exit& e) { doors.push_back(&e); });
    auto* d = instance_find<obj_healplatf_doc>();
    if (!d) return false;
    if (!instance_exists<obj_healplatf_enemy>()) {
        if (doors.size() < 2) return false;
        gx = doors[1]->x;
        return true;
    }
    // Far enough out that the first enemy visited replaces it.
    double best = 1e9;
    with<obj_healplatf_enemy>([&](obj_healplatf_enemy& e) {
        if (std::fabs(e.x - d->x) < std::fabs(best - d->x)) best = e.x;
    });
    gx = best;
    return true;
}
} // namespace

TEST(PlatformerStage, TheLastLevelPlayedByTouchesEndsTheStageInTheLevelMenu) {
    Platf p(R"({"stg":0,"lvl":9,"stt":[400,1,20,20,20,8]})");
    ASSERT_TRUE(p.boot());
    // The ad has to be loaded before the stage ends, as the run is expected to leave through the
    // ad transition.
    p.g.platform().ads().answer_inter_load(true);
    p.g.frames(1);
    ASSERT_TRUE(mediation_get()->int_load);
    ASSERT_TRUE(p.enter_by_taps());
    p.g.frames(2);
    const int level_room = room;
    const int enemies = instance_number<obj_healplatf_enemy>();
    EXPECT_GE(enemies, 3) << "the boss, a walker and spitters";
    int shots = 0;
    double door_x = 0, doc_x = 0;
    // Pressed once and held; later moves of the same touch give the direction as an offset from
    // this point.
    p.g.press(stick, view0().x + stick_x, view0().y + stick_y);
    p.g.frames(1);
    double start_hp = 0, hp = 0, max_hp = 1;
    bool down_skill = false;
    int gun = -1, boost = -1;
    int f = 0;
    for (; f < 3000 && room == level_room; ++f) {
        auto* d = p.doc();
        double gx = 0;
        if (!d || !goal_x(gx)) {
            p.g.frames(1);
            // Frames spent waiting count towards the 3000 too, so the loop ends even if no goal
            // appears.
            continue;
        }
        start_hp = d->start_hp, hp = d->hp, max_hp = d->max_hp, down_skill = d->down_skill;
        gun = d->gun_type;
        shots = d->shots_fired;
        doc_x = d->x;
        if (!instance_exists<obj_healplatf_enemy>()) door_x = gx;
        // A zero reading is skipped, so the last boost seen on the door survives.
        if (auto* right = instance_find<obj_healplatf_exit>(1); right && right->boost_type)
            boost = right->boost_type;
        const bool clear = !instance_exists<obj_healplatf_enemy>();
        double dx = 0;
        // Within 20 px the stick returns to its centre: a door at 500 gives 108 from x 470, but 0
        // from x 485.
        if (clear)
            dx = std::fabs(gx - d->x) < 20 ? 0 : (gx > d->x ? 108 : -108);
        else if (d->target_lock == noone)
            dx = gx > d->x ? 108 : -108;
        // The view's corner is added afresh each frame, which keeps the touch in place on the
        // screen while the view moves.
        p.g.move(stick, view0().x + stick_x + dx, view0().y + stick_y);
        if (dx != 0 && f % 40 == 0) p.g.touch(jump, view0().x + 944, view0().y + 505);
        p.g.frames(1);
    }
    ASSERT_EQ(p.g.current_room_name(), "rm_universal_inter")
        << "the door taken through the ad transition, frame " << f << " boost " << boost;
    p.g.release(stick, 0, 0);
    EXPECT_GT(shots, enemies) << "the level cleared by the doc's own fire";
    EXPECT_NEAR(doc_x, door_x, 58) << "in front of the right door";
    EXPECT_TRUE(boost == 6 || boost == 7) << "the right door's gun, not the one held: " << boost;
    const auto saved = read_json(p.g.save(platf_save_file));
    EXPECT_EQ(saved["stg"], 1);
    EXPECT_EQ(saved["lvl"], 0);
    EXPECT_EQ(gun, 1);
    EXPECT_EQ(saved["stt"][1], boost == 6 ? 2 : 0);
    // A loss of 20 out of 400 is 0.05 and gives 1.04; 100 out of 400 is 0.25 and gives 0.93, or
    // 0.8649 with down_skill. From 0.1 to 0.2 the loss changes nothing.
    double k = 1;
    const double loss = (start_hp - hp) / max_hp;
    if (loss < 0.1)
        k *= 1.04;
    else if (loss > 0.2)
        k *= 0.93;
    if (down_skill) k *= 0.93;
    EXPECT_NEAR(saved["skl"].get<double>(), k, 1e-9) << "loss " << loss;
    // Still behind stg, which is how the menu knows a stage was just finished; it catches up
    // below.
    EXPECT_EQ(saved["stgmenu"], 0);

    ASSERT_TRUE(p.g.run_until([&] { return p.g.platform().ads().count("inter_show") == 1; }, 300));
    p.g.platform().ads().answer_inter_closed();
    ASSERT_TRUE(p.g.run_until([] { return instance_exists<obj_fox_menu_controler>(); }, 600));
    auto* m = instance_find<obj_fox_menu_controler>();
    EXPECT_DOUBLE_EQ(m->scroll_val_y, -10);
    p.g.frames(1);
    auto* fox = instance_find<obj_fox_menu>();
    ASSERT_TRUE(fox && fox->skeleton());
    {
        LOOKS_OR_SOUND();
        EXPECT_EQ(fox->skeleton()->animation(), "thumbs_up");
        EXPECT_TRUE(global.sound_manager->_is_playing("healplatf/ph2"));
        EXPECT_FALSE(global.sound_manager->_is_playing("healplatf/ph1")) << "not from the main menu";
    }
    // Starts at 1 for the frame already run before the fox was checked; the cap of 40 ends the
    // loop if the counter never runs out.
    int stroke = 1;
    while (m->counter > 0 && stroke < 40) {
        p.g.frames(1);
        ++stroke;
    }
    EXPECT_EQ(stroke, 17);
    p.g.frames(30);
    EXPECT_DOUBLE_EQ(m->scroll_val_y, -10) << "nothing scrolls after the first stage";
    EXPECT_EQ(read_json(p.g.save(platf_save_file))["stgmenu"], 1);
}
