// The companion drones: made with the level from the saved drone, the healer's reserve and battery,
// the laser drone's shots, enemy shots bringing a drone down, and its HP carried only by a door.
#include <gtest/gtest.h>

#include <cmath>

#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_drone.h"
#include "games/platformer/obj_healplatf_exit.h"
#include "shell/sound_manager.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
obj_healplatf_drone* drone() { return instance_find<obj_healplatf_drone>(); }

std::string drone_sav(int type, double hp, int level, const std::string& more = "") {
    return R"({"std":[)" + std::to_string(type) + "," + std::to_string(static_cast<int>(hp)) + "," +
           std::to_string(level) + "]" + more + "}";
}

int bullets_of(int kind) {
    int n = 0;
    with<obj_healplatf_bullet>([&](obj_healplatf_bullet& b) { n += b.b_type == kind; });
    return n;
}
} // namespace

TEST(PlatformerDrones, TheDocMakesTheSavedDroneAboveItInFront) {
    {
        Platf none;
        ASSERT_TRUE(none.enter());
        EXPECT_EQ(drone(), nullptr) << "no drone while drone_setting[0] is 0";
    }

    Platf p(drone_sav(2, 70, 6));
    ASSERT_TRUE(p.enter());
    auto* dr = drone();
    ASSERT_NE(dr, nullptr);
    auto* d = p.doc();
    EXPECT_EQ(d->drone, dr->id);
    EXPECT_EQ(dr->depth, d->depth - 1);
    EXPECT_EQ(dr->type_drone, 2);
    EXPECT_DOUBLE_EQ(dr->hp, 70);
    EXPECT_DOUBLE_EQ(dr->max_hp, 120);
    EXPECT_DOUBLE_EQ(dr->damage, 24);
    EXPECT_DOUBLE_EQ(dr->b_speed, 30);
    // Made at (doc x - 50, doc y - 120), the doc as it was when it was made.
    EXPECT_NEAR(dr->xstart, 112 - 50, 1e-9);
}

TEST(PlatformerDrones, AHealerGivesATenthOfItsLevelAFrameUpToTwentyLevelsAndThenShowsItEmpty) {
    struct Case {
        int level;
        double per_frame, reserve;
    } cases[] = {{5, 0.5, 100}, {6, 0.6, 120}};
    for (const Case& c : cases) {
        // Max HP 400, so the whole reserve fits.
        Platf p(drone_sav(1, 100, c.level, R"(,"stt":[10,0,20,5,5,5])"));
        ASSERT_TRUE(p.enter());
        clear_level(p);
        auto* d = doc_on_floor(p, 400);
        auto* dr = drone();
        ASSERT_NE(dr, nullptr);
        EXPECT_DOUBLE_EQ(dr->revive_max_hp, c.reserve);
        // It flies to 80 px above the doc, on the side where it is, and starts healing there.
        ASSERT_TRUE(p.g.run_until([&] { return dr->draw_activity; }, 200)) << c.level;
        EXPECT_NEAR(dr->ystart, d->y - 80, 20);
        EXPECT_NEAR(std::fabs(dr->x - d->x), 65, 20);
        EXPECT_TRUE(d->regen);
        EXPECT_TRUE(global.sound_manager->_is_playing("snd_healing_drone"));
        const double hp0 = d->hp;
        p.g.frames(1);
        EXPECT_NEAR(d->hp - hp0, c.per_frame, 1e-9) << c.level;
        ASSERT_TRUE(p.g.run_until([&] { return !dr->draw_activity; }, 400));
        EXPECT_NEAR(d->hp - hp0, c.reserve - c.per_frame, 1e-6) << "the whole reserve, and no more";
        EXPECT_LE(dr->revive_max_hp, 1e-9);
        EXPECT_FALSE(d->regen);
        // Spent: the doc hurt again gets nothing.
        d->hp = 50;
        p.g.frames(30);
        EXPECT_DOUBLE_EQ(d->hp, 50);
        EXPECT_FALSE(dr->draw_activity);
    }
}

TEST(PlatformerDrones, AHealerAtFullHpOrOutOfPlaceDoesNotHeal) {
    Platf p(drone_sav(1, 100, 5));
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 400);
    auto* dr = drone();
    p.g.frames(150);
    EXPECT_DOUBLE_EQ(dr->revive_max_hp, 100) << "the doc was full";
    EXPECT_FALSE(dr->draw_activity);
    // Far from its place (d >= 20): no healing, whatever the doc's HP.
    d->hp = 40;
    dr->x = d->x + 400;
    dr->ystart = d->y - 300;
    p.g.frames(1);
    EXPECT_DOUBLE_EQ(d->hp, 40);
    EXPECT_FALSE(d->regen);
    // Destroyed while healing, it leaves the doc without plus signs.
    ASSERT_TRUE(p.g.run_until([&] { return dr->draw_activity; }, 200));
    const int id = dr->id;
    dr->hit(dr->hp);
    EXPECT_FALSE(instance_exists(id));
    EXPECT_FALSE(d->regen);
}

TEST(PlatformerDrones, ALaserDroneFliesOutToTheNearestEnemyAndShootsEveryTwentyThreeFrames) {
    struct Case {
        int level;
        double speed, damage;
    } cases[] = {{5, 25, 20}, {10, 50, 40}, {12, 50, 48}};
    for (const Case& c : cases) {
        Platf p(drone_sav(2, 100, c.level));
        ASSERT_TRUE(p.enter());
        clear_level(p);
        auto* d = doc_on_floor(p, 400);
        d->reload_spd = 0; // the doc holds its fire: only the drone's shots count
        auto* dr = drone();
        p.g.frames(60);
        EXPECT_EQ(bullets_of(3), 0) << "nothing to shoot at";
        EXPECT_DOUBLE_EQ(dr->image_angle, 0);
        auto* e = enemy_at(750, 500, 1);
        e->hp = e->max_hp = 1e9;
        std::vector<int> shots;
        for (int f = 0; f < 100; ++f) {
            int before = 0;
            with<obj_healplatf_bullet>([&](obj_healplatf_bullet& b) { before = std::max(before, b.id); });
            p.g.frames(1);
            with<obj_healplatf_bullet>([&](obj_healplatf_bullet& b) {
                if (b.b_type == 3 && b.id > before) {
                    shots.push_back(f);
                    EXPECT_DOUBLE_EQ(b.damage, c.damage);
                    EXPECT_EQ(b.step_n, static_cast<int>(c.speed / 10) + 1);
                    EXPECT_NEAR(b.d_speed * b.step_n, c.speed, 1e-9) << c.level;
                    EXPECT_EQ(b.depth, dr->depth + 1);
                }
            });
        }
        ASSERT_GE(shots.size(), 4u) << c.level;
        EXPECT_EQ(shots[0], 0) << "the first shot at a new target leaves at once";
        for (size_t i = 1; i < shots.size(); ++i)
            EXPECT_EQ(shots[i] - shots[i - 1], 23);
        EXPECT_EQ(dr->target_lock, e->id);
        EXPECT_EQ(dr->image_xscale, 1);
        EXPECT_NEAR(dr->x, d->x + 65, 25) << "out on the enemy's side";
        EXPECT_LT(e->hp, 1e9) << "the lasers hit";
        EXPECT_NEAR(dr->image_angle, dr->aim_angle + 35, 1e-9);
    }
}

TEST(PlatformerDrones, EnemyShotsBringADroneDownAndTheDocsOwnShotsPassIt) {
    Platf p(drone_sav(2, 30, 5));
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 400);
    d->reload_spd = 0;
    auto* dr = drone();
    p.g.frames(120); // settled beside the doc, above its box
    // The doc's shot through the drone's box goes on.
    auto* own = instance_create<obj_healplatf_bullet>(dr->x - 40, dr->y, -4);
    own->b_init(0, 0, 15, 0, 50);
    const int own_id = own->id;
    p.g.frames(6);
    EXPECT_DOUBLE_EQ(dr->hp, 30);
    instance_destroy(own_id);
    // A spit flying over the doc hits the drone: 20 of 30, then 20 more brings it down.
    const int dr_id = dr->id;
    for (int n = 0; n < 2; ++n) {
        auto* spit = instance_create<obj_healplatf_bullet>(dr->x + 60, dr->y, -4);
        spit->b_init(1, 0, 9, 180, 20);
        const int spit_id = spit->id;
        const double hp = d->hp;
        p.g.frames(12);
        EXPECT_FALSE(instance_exists(spit_id)) << n;
        EXPECT_DOUBLE_EQ(d->hp, hp);
        if (n == 0) {
            EXPECT_DOUBLE_EQ(dr->hp, 10);
        }
    }
    EXPECT_FALSE(instance_exists(dr_id));
    EXPECT_EQ(drone(), nullptr);
    EXPECT_EQ(platf().drone_setting[0], 0);
    // Dying in the same level saves the loss: the restarted level has no drone.
    d->hit(d->hp);
    p.g.frames(2);
    EXPECT_EQ(read_json(p.g.save(platf_save_file))["std"][0], 0);
    EXPECT_EQ(drone(), nullptr);
}

TEST(PlatformerDrones, OnlyADoorCarriesTheDronesHpAndDroneBoostsShowADrone) {
    Platf p(drone_sav(2, 100, 5, R"(,"lvl":2)"));
    ASSERT_TRUE(p.enter());
    drone()->hp = 37;
    // A death: the drone comes back with the HP it had at the last door.
    p.doc()->hit(p.doc()->hp);
    p.g.frames(2);
    ASSERT_NE(drone(), nullptr);
    EXPECT_DOUBLE_EQ(drone()->hp, 100);
    // A door (boost 10, the drone's level): its HP now, plus 20, at level 6.
    drone()->hp = 37;
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(1);
    obj_healplatf_exit* left = instance_find<obj_healplatf_exit>();
    left->boost_type = 10;
    event_user(*left, 0);
    p.g.frames(2);
    auto saved = read_json(p.g.save(platf_save_file));
    EXPECT_EQ(saved["std"], nlohmann::json::parse("[2,57,6]"));
    ASSERT_NE(drone(), nullptr);
    EXPECT_DOUBLE_EQ(drone()->hp, 57);
    EXPECT_DOUBLE_EQ(drone()->max_hp, 120);
    // Boosts 8 and 9 give a fresh drone of the level's HP; the next level shows it.
    for (int boost : {8, 9}) {
        instance_destroy_all<obj_healplatf_enemy>();
        p.g.frames(1);
        left = instance_find<obj_healplatf_exit>();
        left->boost_type = boost;
        event_user(*left, 0);
        p.g.frames(2);
        ASSERT_NE(drone(), nullptr) << boost;
        EXPECT_EQ(drone()->type_drone, boost == 8 ? 1 : 2);
        EXPECT_DOUBLE_EQ(drone()->hp, 120);
    }
}
