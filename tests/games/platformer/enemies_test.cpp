// Bacteria and projectiles: jump timing, the boss's aim, drops, shot sub-steps, homing life, contacts
// with the stomp, a shield pickup waiting for the bubble to go, and the boss shot's burst.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/maths.h"
#include "engine/runtime/particles.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_burst.h"
#include "games/platformer/obj_healplatf_shield.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
obj_healplatf_bullet* shot(double x, double y, int kind, int variant, double speed, double angle,
                           double dmg) {
    auto* b = instance_create<obj_healplatf_bullet>(x, y, -4);
    b->b_init(kind, variant, speed, angle, dmg);
    return b;
}
} // namespace

TEST(PlatformerEnemies, AWalkersFirstJumpComesLaterOnEarlyStages) {
    struct Case {
        int stage, lo, hi;
    } cases[] = {{0, 500, 750}, {10, 143, 215}};
    for (const Case& c : cases) {
        Platf p(R"({"stg":)" + std::to_string(c.stage) + "}");
        ASSERT_TRUE(p.enter());
        clear_level(p);
        p.doc()->x = 200; // out of the walker's way
        p.doc()->bb_update();
        auto* e = enemy_at(900, 480, 0);
        e->move_speed = 0;
        e->on_ground = false; // made in the air: the count starts on landing
        ASSERT_TRUE(p.g.run_until([&] { return e->on_ground; }, 60));
        EXPECT_GE(e->j_counter, 2000 - 2 * e->j_reload);
        int frames = 0;
        while (e->y_speed >= 0 && frames < 800) {
            p.g.frames(1);
            ++frames;
        }
        EXPECT_GE(frames, c.lo - 1) << c.stage;
        EXPECT_LE(frames, c.hi) << c.stage;
    }
}

TEST(PlatformerEnemies, TheBossNeverFiresDownward) {
    Platf p(R"({"lvl":9})");
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = p.doc();
    struct Case {
        double dx, dy; // the doc from the boss
        double angle;  // -1: aimed at the doc
    } cases[] = {{300, 300, 0}, {-300, 300, 180}, {0, 300, 180}, {200, -150, -1}};
    for (const Case& c : cases) {
        auto* boss = enemy_at(600, 46, 2);
        boss->xstart = 600;
        boss->max_distance = 0;
        boss->graviti_on = false;
        p.g.frames(1);
        instance_destroy_all<obj_healplatf_bullet>();
        d->x = boss->x + c.dx;
        d->y = boss->y + c.dy;
        d->bb_update();
        boss->shoot_count = 1;
        const double bx = boss->x, by = (boss->bb_top + boss->bb_bottom) / 2;
        p.g.frames(1);
        obj_healplatf_bullet* b = nullptr;
        with<obj_healplatf_bullet>([&](obj_healplatf_bullet& s) {
            if (s.b_type == 2) b = &s;
        });
        ASSERT_NE(b, nullptr) << c.dx;
        if (c.angle >= 0) {
            // The first turn toward the doc is at most 3 degrees.
            EXPECT_LE(std::fabs(angle_difference(b->angle, c.angle)), 3.0 + 1e-9) << c.dx << " " << c.dy;
        } else {
            EXPECT_NEAR(angle_difference(b->angle, point_direction(bx, by, d->x, d->y - 20)), 0, 4) << c.dx;
        }
        instance_destroy(boss);
        p.g.frames(1);
    }
}

TEST(PlatformerEnemies, SpittersDropPickupsAtTheirRates) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    p.doc()->x = 100;
    p.doc()->bb_update();
    for (int type : {3, 4}) {
        int drops = 0;
        const int deaths = 300;
        for (int i = 0; i < deaths; ++i) {
            auto* e = enemy_at(700, 400, type);
            e->hit(e->hp);
            with<obj_healplatf_bullet>([&](obj_healplatf_bullet& b) {
                if (b.b_type == 4 || b.b_type == 5) {
                    EXPECT_EQ(b.b_type, type == 3 ? 4 : 5);
                    ++drops;
                    instance_destroy(&b);
                }
            });
        }
        const double rate = double(drops) / deaths;
        EXPECT_NEAR(rate, type == 3 ? 1.3 / 3 : 2.2 / 3, 0.08) << type;
    }
}

TEST(PlatformerShots, SubStepsAndTheLifeOfAHomingSpit) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    struct Case {
        double speed;
        int steps;
        double step;
    } cases[] = {{15, 2, 7.5}, {40, 5, 8}, {9, 1, 9}, {10, 2, 5}};
    for (const Case& c : cases) {
        auto* b = shot(300, 200, 0, 0, c.speed, 0, 1);
        EXPECT_EQ(b->step_n, c.steps) << c.speed;
        EXPECT_DOUBLE_EQ(b->d_speed, c.step) << c.speed;
        EXPECT_DOUBLE_EQ(b->x, 300 + c.step) << "one sub-step at once";
        p.g.frames(1);
        EXPECT_DOUBLE_EQ(b->x, 300 + c.step + c.speed) << c.speed;
        instance_destroy(b);
    }
    // A yellow spit of damage 30 lives 30 x 3.6 frames, its shooter alive.
    auto* shooter = enemy_at(900, 100, 3);
    shooter->shoot_count = 1e9;
    auto* d = p.doc();
    d->x = 300;
    d->bb_update();
    auto* spit = shot(600, -600, 1, 1, 0.5, 90, 30); // slow, far above: it dies of age
    spit->target_enemy_id = shooter->id;
    const int id = spit->id;
    int life = 0;
    while (instance_exists(id) && life < 200) {
        p.g.frames(1);
        ++life;
    }
    EXPECT_EQ(life, 109) << "removed in the frame its age passes 108";
    // A shooter's shots go with it.
    auto* other = shot(600, -600, 1, 0, 0.5, 90, 30);
    other->target_enemy_id = shooter->id;
    const int other_id = other->id;
    shooter->hit(shooter->hp);
    p.g.frames(1);
    EXPECT_FALSE(instance_exists(other_id));
}

TEST(PlatformerEnemies, ContactsHurtOnceAStompOnAHatDoesNot) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 300);
    // Two walkers touching the doc in one frame: one hit.
    auto* a = enemy_at(330, 519 + 8, 0);
    auto* b = enemy_at(270, 519 + 8, 0);
    a->move_speed = b->move_speed = 0;
    const double hp0 = d->hp;
    p.g.frames(1);
    EXPECT_NEAR(d->hp, hp0 - a->m_damage, 1e-9);
    EXPECT_EQ(d->knock_count, 45 - 1 + 1);
    instance_destroy(a);
    instance_destroy(b);
    p.g.frames(50);

    // A hatted walker: from the side it hurts; landed on from above it bounces the doc unhurt.
    auto* w = enemy_at(600, 527, 0);
    w->move_speed = 0;
    auto* hat = instance_create<obj_healplatf_shield>(600, 497, -5);
    hat->type_shield(0);
    hat->owner = w->id;
    w->hat = hat->id;
    p.g.frames(5);
    d->x = w->x;
    d->y = w->y - 60; // more than 40 px above its origin
    d->y_speed = 4;
    d->bb_update();
    const double before = d->hp;
    p.g.frames(1);
    EXPECT_DOUBLE_EQ(d->hp, before);
    EXPECT_EQ(d->y_speed, -14 + 0.6 * 0) << "bounced";
    EXPECT_TRUE(d->jump_more);
}

TEST(PlatformerShots, AShieldPickupWaitsWhileTheDocHasABubble) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 300);
    auto* bubble = instance_create<obj_healplatf_shield>(d->x, d->y - 10, d->depth);
    bubble->type_shield(1);
    d->hat = bubble->id;
    const int bubble_id = bubble->id;
    auto* pick = shot(d->x, 480, 5, 0, 0, 0, 0);
    pick->target_enemy_id = d->id;
    const int pick_id = pick->id;
    p.g.frames(10);
    EXPECT_TRUE(instance_exists(pick_id)) << "stays while the bubble lasts";
    // An enemy's spit is stopped by the bubble.
    const double hp = d->hp;
    auto* spit = shot(d->x + 200, d->y - 10, 1, 0, 10, 180, 20);
    p.g.frames(30);
    (void)spit;
    EXPECT_DOUBLE_EQ(d->hp, hp);
    // The bubble blinks after 3 s and is gone after 5; then the pickup gives a new one.
    // Blinking after 3 s.
    p.g.frames(200);
    ASSERT_TRUE(instance_exists(bubble_id));
    EXPECT_LT(instance_get(bubble_id)->image_alpha, 1);
    ASSERT_TRUE(p.g.run_until([&] { return !instance_exists(bubble_id); }, 120));
    p.g.frames(2);
    EXPECT_FALSE(instance_exists(pick_id));
    EXPECT_TRUE(instance_exists(d->hat));
}

TEST(PlatformerShots, ABossShotEndsInABurstOfTenParticlesThatLiveFifteenToTwentyFiveFrames) {
    Platf p(R"({"lvl":9})");
    ASSERT_TRUE(p.enter());
    // Shots still flying when the level is found clear burst too.
    shot(600, 100, 2, 0, 6, 90, 10);
    shot(700, 100, 2, 0, 6, 90, 10);
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(1);
    auto* burst = instance_find<obj_healplatf_burst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(part_particles_count(burst->sys), 20);
    // The level's end makes none.
    shot(600, 100, 2, 0, 6, 90, 10);
    ASSERT_TRUE(p.restart());
    EXPECT_EQ(instance_find<obj_healplatf_burst>(), nullptr);

    clear_level(p);
    doc_on_floor(p, 200);
    // A spit ends without a burst; a boss shot into the floor ends with one.
    shot(600, 530, 1, 0, 9, 270, 10);
    p.g.frames(3);
    EXPECT_EQ(instance_find<obj_healplatf_burst>(), nullptr);
    auto* b = shot(600, 530, 2, 0, 6, 270, 10);
    const int id = b->id;
    ASSERT_TRUE(p.g.run_until([&] { return !instance_exists(id); }, 20));
    burst = instance_find<obj_healplatf_burst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(part_particles_count(burst->sys), 10);
    p.g.frames(13);
    EXPECT_EQ(part_particles_count(burst->sys), 10) << "none shorter than 15 frames";
    p.g.frames(12);
    EXPECT_EQ(part_particles_count(burst->sys), 0) << "none longer than 25";
}
