// The idle help: a help drone and hand flying one drone's planned route after a while without
// a touch, never while a route waits or a drone flies, failing and retrying around a ringed
// parcel, and gone at any press.
#include <gtest/gtest.h>

#include "engine/runtime/maths.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/drone_delivery/help_planner.h"
#include "games/drone_delivery/voice_channel.h"
#include "tests/games/drone_delivery/delivery_fixture.h"

namespace {
void rows(Delivery& d) {
    for (obj_drone* dr : d.drones())
        d.lay_out_row(dr, dr->y);
}
obj_controller_hand_help* helper() { return instance_find<obj_controller_hand_help>(); }
// The greedy order: the own parcel nearest the drone, then the nearest to that one, ...
std::vector<int> nearest_first(Delivery& d, const obj_drone& dr) {
    auto own = d.boxes_of(dr.color);
    std::vector<int> order;
    double cx = dr.x, cy = dr.y;
    while (!own.empty()) {
        auto it = std::min_element(own.begin(), own.end(), [&](obj_box* a, obj_box* b) {
            return point_distance(cx, cy, a->x, a->y) < point_distance(cx, cy, b->x, b->y);
        });
        order.push_back((*it)->id);
        cx = (*it)->x;
        cy = (*it)->y;
        own.erase(it);
    }
    order.push_back(instance_find<obj_mail>()->id);
    return order;
}
} // namespace

TEST(DeliveryHelp, AfterTwelveSecondsAHelpDroneFliesAPlannedRoute) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    rows(d);
    // The own parcels of each row out of order, so nearest-first differs from creation order.
    for (obj_drone* dr : d.drones()) {
        auto own = d.boxes_of(dr->color);
        std::swap(own[0]->x, own[2]->x);
        own[0]->xstart = own[0]->x;
        own[2]->xstart = own[2]->x;
    }
    auto* h = helper();
    ASSERT_NE(h, nullptr);
    const long long due = d.g.frame() + h->alarm[0];
    EXPECT_GE(h->alarm[0], 12 * room_speed - 10) << "12 s from entry";
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_help_drone>(); }, 800));
    EXPECT_EQ(d.g.frame(), due);
    auto* help = instance_find<obj_help_drone>();
    auto* hand = instance_find<obj_hand_help>();
    ASSERT_NE(hand, nullptr);
    obj_drone* chosen = nullptr;
    for (obj_drone* dr : d.drones())
        if (dr->color == help->color) chosen = dr;
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(help->targets_list, nearest_first(d, *chosen));
    EXPECT_EQ(help->color_blend, chosen->color_blend);
    EXPECT_DOUBLE_EQ(help->x, chosen->x) << "back at the drone for the showing";
    EXPECT_EQ(hand->image_yscale, chosen->y > room_height / 2.0 ? -1 : 1);
    EXPECT_EQ(instance_number<obj_wrong_box>(), 6);
    EXPECT_EQ(instance_number<obj_right_box>(), 0);
    EXPECT_NEAR(audio_sound_length(global.last_sound), 2.5, 0.01) << "the help voice";
    // Its route is 10 px steps that keep the drone's box off the other parcels.
    const int n = path_get_number(help->path);
    ASSERT_GT(n, 10);
    EXPECT_NEAR(path_get_point_x(help->path, n - 1), 996, 1e-9);
    EXPECT_NEAR(path_get_point_y(help->path, n - 1), 420, 1e-9);

    // The hand presses, then the pair flies the route at 10 px a frame.
    ASSERT_TRUE(d.g.run_until([&] { return help->flying; }, 200));
    EXPECT_EQ(hand->skeleton()->animation(), "action_2_1");
    int tens = 0;
    double px = help->x, py = help->y;
    ASSERT_TRUE(d.g.run_until(
        [&] {
            if (!instance_exists<obj_help_drone>()) return true;
            const double step = point_distance(px, py, help->x, help->y);
            if (std::abs(step - 10) < 1e-6) ++tens;
            EXPECT_LE(step, 10 + 1e-6);
            EXPECT_DOUBLE_EQ(hand->x, help->x);
            px = help->x;
            py = help->y;
            return false;
        },
        400));
    EXPECT_GT(tens, n / 2);
    EXPECT_FALSE(instance_exists<obj_wrong_box>());
    ASSERT_TRUE(hand->back);
    ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_hand_help>(); }, 200));
    EXPECT_EQ(h->alarm[0], 6 * room_speed) << "6 s after a showing";
}

TEST(DeliveryHelp, APressRemovesItAndAReleaseWaitsEightSeconds) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    rows(d);
    auto* h = helper();
    h->alarm[0] = 1;
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_help_drone>(); }, 10));
    d.g.frames(30);
    d.g.press(0, 512, 40);
    d.g.frames(1);
    EXPECT_FALSE(instance_exists<obj_help_drone>());
    EXPECT_FALSE(instance_exists<obj_hand_help>());
    EXPECT_FALSE(instance_exists<obj_wrong_box>());
    EXPECT_EQ(h->alarm[0], -1);
    d.g.release(0, 512, 40);
    d.g.frames(1);
    EXPECT_EQ(h->alarm[0], 8 * room_speed - 1);
    d.g.frames(8 * room_speed - 1);
    EXPECT_TRUE(instance_exists<obj_help_drone>()) << "480 frames after the release";
}

TEST(DeliveryHelp, NoneWhileAGhostWaitsOrADroneFlies) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    rows(d);
    auto* h = helper();
    // A parked ghost at the first parcel.
    obj_drone* top = d.drones()[0];
    auto own = d.boxes_of(top->color);
    d.draw_route({{top->x, top->y}, {own[0]->x + 30, top->y}}, 10);
    ASSERT_TRUE(instance_exists<obj_phantom_drone>());
    h->alarm[0] = 1;
    d.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_help_drone>());
    EXPECT_EQ(h->alarm[0], 8 * room_speed - 1);

    // A drone on its way.
    auto pts = d.lay_out_row(top, top->y);
    d.draw_route(pts, 25, false);
    ASSERT_TRUE(top->busy);
    EXPECT_EQ(h->alarm[0], -1) << "a completed route stops the timer";
    d.g.release(0, 996, 420);
    d.g.frames(1);
    EXPECT_EQ(h->alarm[0], 8 * room_speed - 1) << "the lifted finger starts it again";
    h->alarm[0] = 1;
    d.g.frames(2);
    EXPECT_FALSE(instance_exists<obj_help_drone>());
    EXPECT_EQ(h->alarm[0], 8 * room_speed - 1);
}

TEST(DeliveryHelp, ARingedParcelFailsThePlanAndItRetriesASecondLater) {
    Delivery d;
    ASSERT_TRUE(d.enter());
    d.g.frames(300); // the instructions have been spoken
    // One drone left, so the plan is for it; its first parcel ringed by the six foreign ones.
    auto ds = d.drones();
    instance_destroy(ds[1]);
    instance_destroy(ds[2]);
    obj_drone* top = ds[0];
    auto own = d.boxes_of(top->color);
    own[0]->x = 600;
    own[0]->y = 290;
    own[1]->x = 400;
    own[1]->y = 120;
    own[2]->x = 800;
    own[2]->y = 120;
    const double ring[6][2] = {{-60, -45}, {0, -60}, {60, -45}, {-60, 45}, {0, 60}, {60, 45}};
    auto foreign = d.foreign_to(top->color);
    ASSERT_EQ(foreign.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        foreign[i]->x = 600 + ring[i][0];
        foreign[i]->y = 290 + ring[i][1];
    }
    auto* h = helper();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int before = global.last_sound;
        h->alarm[0] = 1;
        d.g.frames(2);
        EXPECT_FALSE(instance_exists<obj_help_drone>()) << attempt;
        EXPECT_FALSE(instance_exists<obj_hand_help>());
        EXPECT_FALSE(instance_exists<obj_wrong_box>());
        EXPECT_FALSE(instance_exists<obj_right_box>());
        EXPECT_EQ(h->alarm[0], room_speed - 1) << "a new try a second later";
        if (attempt == 0) {
            EXPECT_NE(global.last_sound, before) << "the help voice still plays";
            EXPECT_NEAR(audio_sound_length(global.last_sound), 2.5, 0.01);
        }
        d.g.frames(room_speed - 1);
        EXPECT_FALSE(instance_exists<obj_help_drone>()) << "it fails again";
        EXPECT_EQ(h->alarm[0], room_speed) << "and again waits a second";
        d.g.frames(200);
    }
    // Opened up, the next try shows.
    for (obj_box* b : foreign)
        b->y += 200;
    h->alarm[0] = 1;
    d.g.frames(2);
    EXPECT_TRUE(instance_exists<obj_help_drone>());
}

// Without the hand's file (a cut-off download) the help drone still flies its route and the
// help ends as it does with the hand shown.
TEST(DeliveryHelp, WithoutTheHandsFileTheHelpDroneStillFliesAndEnds) {
    PackWithout pack{"games/delivery/sprites/hand.json"};
    Delivery d("en", true, false, &pack);
    ASSERT_TRUE(d.enter());
    rows(d);
    auto* h = helper();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(d.g.run_until([] { return instance_exists<obj_help_drone>(); }, 800));
    EXPECT_TRUE(d.g.debug_has("games/delivery/sprites/hand.json"));
    auto* help = instance_find<obj_help_drone>();
    ASSERT_TRUE(d.g.run_until([&] { return help->flying; }, 200)) << "the help drone never started";
    ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_help_drone>(); }, 400));
    ASSERT_TRUE(d.g.run_until([] { return !instance_exists<obj_hand_help>(); }, 200));
    EXPECT_EQ(h->alarm[0], 6 * room_speed) << "6 s after a showing";
}
