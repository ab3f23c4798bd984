// Robbers that stay ahead escape by helicopter or through a manhole, ride scooters, and follow
// the platform and its gap; their sounds fade with their distance from the view's middle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/global.h"
#include "engine/audio/audio_plays.h"
#include "engine/runtime/collision_query.h"
#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_copter.h"
#include "games/police_race/obj_g14_platform.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/race_distance.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_sound_z2.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
// A robber already running on the road, dx ahead of the car.
obj_g14_robber* runner(Race& r, double dx, double dy = 0) {
    auto* car = r.car();
    auto* rb = instance_create<obj_g14_robber>(car->x + dx, car->y + dy, r.ctrl()->depth_robber);
    rb->state = 1;
    rb->image_speed = 1;
    rb->set_animation("run");
    rb->escape_counter = rb->escape_timer;
    return rb;
}
// The race with a car that waits (slow on the ground), so robbers keep ahead of it.
bool enter_waiting(Race& r) {
    if (!r.enter(12345)) return false;
    if (!r.drive_to(1000, 400)) return false;
    r.car()->robber_finded = false;
    return true;
}
// A running robber dx ahead whose escape decision chose the given state (2 helicopter,
// 3 manhole); the others are taken away again.
obj_g14_robber* escaping(Race& r, double dx, int want) {
    for (int k = 0; k < 60; ++k) {
        auto* rb = runner(r, dx);
        event_user(*rb, 0);
        if (rb->state == want) return rb;
        instance_destroy(rb->luke);
        instance_destroy(rb->copter);
        instance_destroy(rb);
    }
    return nullptr;
}
double play_gain(int player) {
    auto* p = instance_get_as<obj_sound_z2>(player);
    return p && p->sound >= 0 ? audio_sound_get_gain(p->sound) : -1;
}
int manhole_robbers() {
    int n = 0;
    with<obj_g14_robber>([&](obj_g14_robber& rb) { n += rb.luke != noone && rb.state == 0; });
    return n;
}
} // namespace

TEST(RaceEscape, AfterTwentySecondsAheadTheRobberDecides) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(1000, 400));
    auto* car = r.car();
    car->samokat_create_counter = 1e9; // no scooter comes for it
    auto* rb = runner(r, 300);
    EXPECT_DOUBLE_EQ(rb->escape_timer, 1200);
    const int id = rb->id;
    int frames = 0;
    // Held ahead of the car and out of its reach.
    while (frames < 1300) {
        auto* a = instance_get_as<obj_g14_robber>(id);
        ASSERT_NE(a, nullptr);
        if (a->state != 1) break;
        a->x = car->x + 300;
        r.g.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 1200, 1);
    auto* a = instance_get_as<obj_g14_robber>(id);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state == 2 || a->state == 3) << a->state;
}

TEST(RaceEscape, TheDecisionByWhereTheRobberRuns) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    // Far from any road piece: it tries again two frames later.
    auto* lost = runner(r, 300);
    lost->y -= 1000;
    event_user(*lost, 0);
    EXPECT_EQ(lost->state, 1);
    EXPECT_DOUBLE_EQ(lost->escape_counter, 2);
    instance_destroy(lost);

    // On the surface both escapes come.
    int heli = 0, hole = 0;
    for (int k = 0; k < 24; ++k) {
        auto* rb = runner(r, 300);
        const double d = rb->depth;
        event_user(*rb, 0);
        if (rb->state == 2) {
            ++heli;
            auto* h = instance_get_as<obj_g14_copter>(rb->copter);
            ASSERT_NE(h, nullptr);
            EXPECT_DOUBLE_EQ(h->x, rb->x - 19);
            EXPECT_DOUBLE_EQ(h->y, rb->y - 75);
            EXPECT_DOUBLE_EQ(rb->depth, d - 1);
            EXPECT_DOUBLE_EQ(h->depth, rb->depth + 1);
            EXPECT_EQ(rb->animation(), "exit");
            EXPECT_DOUBLE_EQ(rb->image_speed, 0);
        } else {
            ASSERT_EQ(rb->state, 3);
            ++hole;
            auto* l = instance_get_as<obj_g14_luke>(rb->luke);
            ASSERT_NE(l, nullptr);
            EXPECT_GT(l->x, rb->x + 300) << "about 600 px ahead, on a level piece";
        }
        instance_destroy(rb->luke);
        instance_destroy(rb->copter);
        instance_destroy(rb);
    }
    EXPECT_GT(heli, 0);
    EXPECT_GT(hole, 0);

    // On the tunnel floor always a manhole, on the floor too.
    auto* floor = race_piece(22, true);
    ASSERT_NE(floor, nullptr);
    for (int k = 0; k < 8; ++k) {
        auto* rb = instance_create<obj_g14_robber>(floor->x + 60, floor->y + 60, r.ctrl()->depth_robber);
        rb->state = 1;
        event_user(*rb, 0);
        ASSERT_EQ(rb->state, 3);
        auto* l = instance_get_as<obj_g14_luke>(rb->luke);
        ASSERT_NE(l, nullptr);
        auto* under = instance_nearest<obj_g14_ground>(l->x, l->y);
        ASSERT_NE(under, nullptr);
        EXPECT_TRUE(under->tonel);
        instance_destroy(l);
        instance_destroy(rb);
    }
}

TEST(RaceEscape, HelicopterLandsWaitsForTheViewAndFliesOff) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    auto* car = r.car();
    auto* rb = escaping(r, 1100, 2);
    ASSERT_NE(rb, nullptr);
    const int rid = rb->id, hid = rb->copter;
    auto* h = instance_get_as<obj_g14_copter>(hid);
    ASSERT_NE(h, nullptr);
    // Landed beyond the view: the robber waits there with its helicopter idling.
    ASSERT_TRUE(r.g.run_until([&] { return h->skeleton()->animation() == "idle"; }, 90));
    r.g.frames(2);
    ASSERT_TRUE(instance_exists(rid));
    ASSERT_GT(rb->x, race_view_right() - 100);
    EXPECT_TRUE(rb->escape_ready);
    EXPECT_DOUBLE_EQ(rb->image_speed, 0);
    EXPECT_TRUE(race_playing(h->snd_idle));
    EXPECT_NEAR(play_gain(h->snd_idle), race_distance_gain(h->x), 0.02);
    EXPECT_LT(play_gain(h->snd_idle), 0.9) << "far from the view's middle";
    // In view it climbs in at double speed.
    ASSERT_TRUE(r.g.run_until([&] { return rb->image_speed == 2; }, 400));
    EXPECT_LT(rb->x, race_view_right() - 100);
    EXPECT_FALSE(rb->escape_ready);
    const int before = manhole_robbers();
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(rid); }, 120));
    EXPECT_FALSE(instance_exists<obj_g14_handcuffs>());
    EXPECT_TRUE(h->leaving);
    EXPECT_EQ(h->skeleton()->animation(), "helicopter away");
    EXPECT_FALSE(race_playing(h->snd_idle));
    // Gone, it brings the next robber out of a manhole ahead.
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(hid); }, 150));
    EXPECT_EQ(manhole_robbers(), before + 1);
    EXPECT_GT(car->x, 1000);
}

// The level's end sends the robber running: its helicopter leaves instead of idling on.
TEST(RaceEscape, AHelicopterWithoutItsRobberFliesOff) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    auto* rb = escaping(r, 900, 2);
    ASSERT_NE(rb, nullptr);
    const int hid = rb->copter;
    r.g.frames(70);
    auto* h = instance_get_as<obj_g14_copter>(hid);
    ASSERT_NE(h, nullptr);
    auto* bar = race_bar();
    event_user(*bar, 0);
    event_user(*bar, 0);
    ASSERT_TRUE(r.car()->to_house);
    EXPECT_EQ(rb->state, 8);
    r.g.frames(1);
    EXPECT_TRUE(h->leaving);
    EXPECT_FALSE(race_playing(h->snd_idle));
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(hid); }, 150));
    EXPECT_FALSE(instance_exists<obj_g14_copter>());
}

TEST(RaceEscape, ManholeDropAndTheLidCloses) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    auto* rb = escaping(r, 300, 3);
    ASSERT_NE(rb, nullptr);
    const int rid = rb->id, lid = rb->luke;
    auto* l = instance_get_as<obj_g14_luke>(lid);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(r.g.run_until([&] { return rb->escape_ready; }, 300));
    EXPECT_EQ(rb->animation(), "hatch_drop");
    EXPECT_DOUBLE_EQ(rb->x, l->x - 50);
    EXPECT_EQ(l->skeleton()->animation(), "hatch_ open2");
    // In view it drops in, and the lid closes over it.
    ASSERT_TRUE(r.g.run_until([&] { return rb->image_speed == 1; }, 300));
    const int before = manhole_robbers();
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(rid); }, 120));
    EXPECT_FALSE(instance_exists<obj_g14_handcuffs>());
    EXPECT_EQ(l->skeleton()->animation(), "hatch_close2");
    ASSERT_TRUE(r.g.run_until([&] { return l->skeleton()->animation() == "idle_close"; }, 90));
    EXPECT_EQ(manhole_robbers(), before + 1) << "the next robber comes";

    // A manhole gone while the robber runs to it: the robber flees.
    auto* other = escaping(r, 300, 3);
    ASSERT_NE(other, nullptr);
    instance_destroy(other->luke);
    r.g.frames(1);
    EXPECT_EQ(other->state, 8);
}

TEST(RaceScooter, TimerRideAndThrow) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    auto* car = r.car();
    // No robber, no count.
    const double c0 = car->samokat_create_counter;
    EXPECT_GE(c0, 0);
    r.g.frames(10);
    EXPECT_DOUBLE_EQ(car->samokat_create_counter, c0);

    auto* rb = runner(r, 300);
    car->samokat_create_counter = 1;
    r.g.frames(1);
    auto* sc = instance_find<obj_g14_samokat>();
    ASSERT_NE(sc, nullptr);
    EXPECT_NEAR(sc->x, car->cam_w + 100, 1e-6);
    EXPECT_EQ(rb->state, 6);
    EXPECT_EQ(sc->robber, rb->id);
    EXPECT_EQ(rb->samokat, sc->id);
    EXPECT_GE(car->samokat_create_counter, 10 * 60);
    EXPECT_LE(car->samokat_create_counter, 30 * 60);
    const int sid = sc->id;

    ASSERT_TRUE(r.g.run_until([&] { return rb->animation() == "samokat_take"; }, 300));
    EXPECT_FALSE(instance_exists(sid)) << "picked up";
    EXPECT_TRUE(rb->image_speed == 0 || rb->x < race_view_right() - 50);
    ASSERT_TRUE(r.g.run_until([&] { return rb->on_samokat; }, 300));
    EXPECT_EQ(rb->animation(), "samokat_ride");
    EXPECT_DOUBLE_EQ(rb->samokat_counter, rb->samokat_timer);
    EXPECT_DOUBLE_EQ(rb->samokat_timer, 7 * 60);
    r.g.frames(1);
    double x0 = rb->x;
    r.g.frames(1);
    EXPECT_NEAR(rb->x - x0, 10.8, 1e-9) << "the scooter speed";
    EXPECT_TRUE(race_playing(rb->snd_samokat));
    EXPECT_FALSE(race_playing(rb->snd_run));

    // The ride ends: it stands while it throws the scooter away, which then lies dropped.
    rb->samokat_counter = 2;
    ASSERT_TRUE(r.g.run_until([&] { return rb->state == 1; }, 5));
    EXPECT_EQ(rb->animation(), "samokat_throw");
    x0 = rb->x;
    r.g.frames(3);
    EXPECT_DOUBLE_EQ(rb->x, x0);
    ASSERT_TRUE(r.g.run_until([&] { return instance_exists<obj_g14_samokat>(); }, 90));
    auto* dropped = instance_find<obj_g14_samokat>();
    EXPECT_TRUE(dropped->droped);
    EXPECT_NEAR(dropped->x, rb->x - 40, 12);
    EXPECT_EQ(rb->animation(), "run");
    EXPECT_FALSE(rb->on_samokat);
    r.g.frames(5);
    EXPECT_EQ(dropped->robber, noone) << "a dropped scooter binds nobody";
}

// A rider caught leaves the scooter on the road, where the robber behind it takes it.
TEST(RaceScooter, ACaughtRiderLeavesTheScooterToTheNext) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    auto* car = r.car();
    auto* a = runner(r, 300);
    car->samokat_create_counter = 1;
    ASSERT_TRUE(r.g.run_until([&] { return a->on_samokat; }, 600));
    const int aid = a->id;
    auto* b = runner(r, -180);
    const int bid = b->id;
    obj_g14_samokat* left = nullptr;
    for (int f = 0; f < 60 && !left; ++f) {
        auto* ra = instance_get_as<obj_g14_robber>(aid);
        ASSERT_NE(ra, nullptr);
        if (ra->state != 5) ra->x = car->x + 50, ra->y = car->y;
        r.g.frames(1);
        with<obj_g14_samokat>([&](obj_g14_samokat& s) {
            if (!s.droped) left = &s;
        });
    }
    ASSERT_NE(left, nullptr);
    r.g.frames(1);
    EXPECT_EQ(left->robber, bid);
    auto* rb = instance_get_as<obj_g14_robber>(bid);
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->state, 6);
    EXPECT_NE(rb->samokat, noone);
    auto* ra = instance_get_as<obj_g14_robber>(aid);
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->state, 5);
    EXPECT_FALSE(ra->on_samokat);
}

TEST(RaceEscape, RunningSoundsFadeWithDistance) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    const double w = global.game_w, centre = race_view_left() + w / 2;
    struct Case {
        double off, gain;
    };
    for (Case c : {Case{0, 1}, Case{0.4, 0.5}, Case{0.9, 0}}) {
        auto* rb = runner(r, 0);
        rb->x = centre + c.off * w;
        r.g.frames(2);
        ASSERT_TRUE(race_playing(rb->snd_run)) << c.off;
        EXPECT_NEAR(play_gain(rb->snd_run), race_distance_gain(rb->x), 0.02);
        EXPECT_NEAR(play_gain(rb->snd_run), c.gain, 0.05) << c.off;
        instance_destroy(rb);
    }
}

TEST(RacePlatformRobber, DecksRampsAndTheLeapOverTheGap) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_platform>(); }, 3000));
    obj_g14_platform *deck = nullptr, *gap = nullptr;
    with<obj_g14_platform>([&](obj_g14_platform& p) {
        if (!deck && p.type == "platform") deck = &p;
        if (p.type == "trigger") gap = &p;
    });
    ASSERT_TRUE(deck && gap);
    const double gx = gap->x, gy = gap->y;
    ASSERT_TRUE(r.drive_to(deck->x - 1100, 900));

    // On a deck it always leaves by helicopter.
    for (int k = 0; k < 6; ++k) {
        auto* rb = instance_create<obj_g14_robber>(deck->x, deck->y + 10, r.ctrl()->depth_robber);
        EXPECT_TRUE(rb->on_platform);
        EXPECT_DOUBLE_EQ(rb->y, deck->y + 10);
        rb->state = 1;
        event_user(*rb, 0);
        EXPECT_EQ(rb->state, 2);
        instance_destroy(rb->copter);
        instance_destroy(rb);
    }

    // It runs the deck and leaps the gap on an arc, 7 px a frame faster.
    auto* rb = instance_create<obj_g14_robber>(deck->x, deck->y + 10, r.ctrl()->depth_robber);
    rb->state = 1;
    rb->image_speed = 1;
    rb->set_animation("run");
    rb->escape_counter = rb->escape_timer;
    const int rid = rb->id;
    bool leapt = false;
    double top = 1e9;
    for (int f = 0; f < 400; ++f) {
        auto* a = instance_get_as<obj_g14_robber>(rid);
        ASSERT_NE(a, nullptr);
        const double x0 = a->x;
        r.g.frames(1);
        if (a->state != 1) break;
        if (a->x - x0 > a->mspeed + 3) {
            leapt = true;
            EXPECT_NEAR(a->x - x0, a->mspeed + 7, 1e-6);
            const double feet = gy - 170 - 80 * (1 - std::fabs(a->x - gx) / 200);
            EXPECT_NEAR(a->y, feet + 60, 1e-6);
            top = std::min(top, a->y);
        }
        if (a->x > gx + 600) break;
    }
    EXPECT_TRUE(leapt);
    EXPECT_LT(top, gy - 170 - 40 + 60) << "the arc's top is over the middle of the gap";
    auto* a = instance_get_as<obj_g14_robber>(rid);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->on_platform) << "landed on the far side";
}

// With the car in the tunnel, a robber left up on the surface escapes at once unless a hatch is
// near it; one kept far above the car does not count down.
TEST(RaceEscape, ARobberAboveTheTunnelEscapesAtOnceAwayFromTheHatches) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.g.run_until([] { return instance_exists<obj_g14_tonel_sign>(); }, 10));
    auto* sign = instance_find<obj_g14_tonel_sign>();
    const double sx = sign->x, sy = sign->y;
    ASSERT_TRUE(r.g.run_until([&] { return view0().x + view0().w > sx + 100; }, 600));
    r.g.touch(0, sx, sy);
    auto* floor = race_piece(20, true);
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(r.drive_to(floor->x, 900));
    auto* car = r.car();
    ASSERT_TRUE(car->in_tonel);
    double hatch_x = 0;
    with<obj_g14_tonel_luke>([&](obj_g14_tonel_luke& l) {
        if (l.left) hatch_x = l.x;
    });
    auto* near = runner(r, 40, -300);
    auto* far = runner(r, 400, -300);
    ASSERT_LT(std::fabs(near->x - hatch_x), 800);
    ASSERT_GT(std::fabs(far->x - hatch_x), 800);
    ASSERT_LT(near->y, car->y - 200) << "on the surface";
    r.g.frames(1);
    EXPECT_TRUE(far->state == 2 || far->state == 3) << far->state;
    EXPECT_EQ(near->state, 1);
    EXPECT_DOUBLE_EQ(near->escape_counter, near->escape_timer) << "too far above the car to count";
}

// The junk timer gives a running robber ahead of the car the junk it drops; on reaching it the
// robber turns and kicks it up behind itself, on foot or from the scooter, and runs or rides on.
TEST(RaceKick, ARobberKicksItsJunkUpOnFootAndFromTheScooter) {
    Race r;
    ASSERT_TRUE(enter_waiting(r));
    auto* car = r.car();
    // The timer's draw may give the junk to nobody: then it is taken away and dropped again.
    auto junk_for = [&](obj_g14_robber* rb) -> obj_g14_byaka* {
        for (int k = 0; k < 40 && !instance_exists(rb->byaka); ++k) {
            with<obj_g14_byaka>([](obj_g14_byaka& j) { instance_destroy(&j); });
            car->byaka_create_counter = 1;
            r.g.frames(1);
        }
        return instance_get_as<obj_g14_byaka>(rb->byaka);
    };

    auto* rb = runner(r, 300);
    auto* j = junk_for(rb);
    ASSERT_NE(j, nullptr);
    const int jid = j->id;
    ASSERT_TRUE(r.g.run_until([&] { return rb->state == 4; }, 900)) << "it reaches its junk";
    EXPECT_EQ(rb->animation(), "oborot");
    EXPECT_LT(point_distance(rb->x, rb->y, j->x, j->y), 40);
    EXPECT_FALSE(j->move) << "still lying while the kick winds up";
    const double lying_y = j->y;
    r.g.frames(int(0.3 * room_speed));
    ASSERT_TRUE(instance_exists(jid));
    EXPECT_TRUE(j->move) << "released after 0.3 s";
    EXPECT_DOUBLE_EQ(j->need_y, lying_y - 60) << "aimed 60 px above where it lay";
    EXPECT_EQ(rb->byaka, noone);
    ASSERT_TRUE(r.g.run_until([&] { return rb->state != 4; }, 300));
    EXPECT_EQ(rb->state, 1);
    EXPECT_EQ(rb->animation(), "run");
    instance_destroy(rb);
    with<obj_g14_byaka>([](obj_g14_byaka& jj) { instance_destroy(&jj); });

    // A rider kicks from the scooter and rides on.
    auto* rider = runner(r, 300);
    car->samokat_create_counter = 1;
    ASSERT_TRUE(r.g.run_until([&] { return rider->on_samokat; }, 600));
    rider->samokat_counter = 100000; // the ride must not end before the kick
    auto* jr = junk_for(rider);
    ASSERT_NE(jr, nullptr);
    ASSERT_TRUE(r.g.run_until([&] { return rider->state == 4; }, 900));
    EXPECT_EQ(rider->animation(), "samokat_oborot_0");
    EXPECT_LT(std::fabs(jr->x - rider->x), 20);
    ASSERT_TRUE(r.g.run_until([&] { return rider->state != 4; }, 300));
    EXPECT_EQ(rider->state, 6);
    EXPECT_EQ(rider->animation(), "samokat_ride");
    EXPECT_EQ(rider->byaka, noone);
    EXPECT_TRUE(jr->move || jr->active) << "released: rising, or risen into an obstacle";
}
