// Pictures of a robber climbing out of its manhole (drawn only inside the opening) and of the
// handcuffs' chain, a helicopter and a scooter, each checked for what it must show.
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_race/obj_g14_actors.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/obj_g14_copter.h"
#include "games/police_race/obj_g14_robber.h"
#include "tests/games/police_race/race_screens.h"

TEST(RaceScreens, ARobberClimbingOutIsMaskedAndTheChainIsDrawn) {
    Race r(TestGameOptions{.window_w = 1024, .window_h = 575, .draw = true});
    engine_set_draw(false);
    ASSERT_TRUE(r.enter(12345));
    r.g.frames(20);
    auto* car = r.car();
    car->robber_finded = false;
    // On the level stretch of the start: one climbing out, one standing plainly.
    auto stand = [&](double dx, const char* anim) {
        auto* rb = instance_create<obj_g14_robber>(car->x + dx, car->y, r.ctrl()->depth_robber);
        rb->set_animation(anim);
        return rb;
    };
    auto* masked = stand(260, "hatch_jump_1");
    auto* plain = stand(480, "run");
    auto* caught = stand(130, "run");
    const int cid = caught->id;
    ASSERT_TRUE(drive_then_draw(
        r,
        [&] {
            auto* h = instance_find<obj_g14_handcuffs>();
            return h && h->perc > 0.3;
        },
        30));
    take(r, "race_robber_masked.png");
    ASSERT_EQ(masked->animation(), "hatch_jump_1");
    ASSERT_NEAR(masked->image_angle, 0, 1e-6);
    const int grey = 0x40;
    EXPECT_TRUE(near_colour(pixel_at(sx(masked->x - 38), sy(masked->y - 36)), grey, grey, grey, 20))
        << "inside the opening";
    EXPECT_FALSE(near_colour(pixel_at(sx(masked->x + 20), sy(masked->y - 96)), grey, grey, grey, 20))
        << "outside it nothing of the robber";
    EXPECT_TRUE(near_colour(pixel_at(sx(plain->x + 20), sy(plain->y - 96)), grey, grey, grey, 20))
        << "a robber drawn plainly";

    auto* h = instance_find<obj_g14_handcuffs>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->rob, cid);
    const double mx = (car->window_x + h->x) / 2, my = (car->window_y + h->y) / 2;
    ASSERT_GT(point_distance(car->window_x, car->window_y, h->x, h->y), 40);
    EXPECT_TRUE(near_colour(pixel_at(sx(mx), sy(my)), 0x90, 0x90, 0x98, 30)) << "the chain";

    // A helicopter landing beside its robber, and a scooter on the road.
    obj_g14_copter* heli = nullptr;
    for (int k = 0; k < 40 && !heli; ++k) {
        auto* rb = stand(620, "run");
        rb->state = 1;
        event_user(*rb, 0);
        heli = instance_get_as<obj_g14_copter>(rb->copter);
        if (!heli) instance_destroy(rb->luke), instance_destroy(rb);
    }
    ASSERT_NE(heli, nullptr);
    auto* sc = instance_create<obj_g14_samokat>(car->x + 420, car->y, r.ctrl()->depth_samokat);
    sc->droped = true;
    r.g.frames(3);
    take(r, "race_copter_scooter.png");
    EXPECT_TRUE(near_colour(pixel_at(sx(heli->x), sy(heli->y - 56)), 0x3a, 0x60, 0x40, 30))
        << "the helicopter";
    // Below the name written on its middle.
    EXPECT_TRUE(near_colour(pixel_at(sx(sc->x), sy(sc->y - 22)), 0xc0, 0x40, 0x40, 30)) << "the scooter";
    engine_set_draw(false);
}
