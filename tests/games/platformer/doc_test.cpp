// The doc driven by injected touches and keys: joystick speeds, jumps, crouching, knockback, the
// guns' rhythm, line of sight, and death into the checkpoint.
#include <gtest/gtest.h>

#include <cmath>

#include "core/obj_mtPool.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/obj_healplatf_bullet.h"
#include "games/platformer/obj_healplatf_controls.h"
#include "games/platformer/obj_plus.h"
#include "shell/obj_btnBack.h"
#include "shell/sound_manager.h"
#include "tests/games/platformer/platformer_fixture.h"

namespace {
// A room point from a point of the screen's 1024 x 575 layout.
double sx(double x) { return view0().x + x; }
double sy(double y) { return view0().y + y; }

// The through flag picks the kind. True gives a shelf that the doc can drop through and see past,
// false a solid block that hides what is behind it.
obj_healplatf_ground* block(double x, double y, int w, int h, bool through) {
    auto* b = instance_create<obj_healplatf_ground>(x, y, through ? -2 : -3);
    b->init(w, h, through);
    return b;
}

// Frames at which the doc fired, over n frames.
std::vector<int> shot_frames(Platf& p, int n, int* variant = nullptr) {
    // The list holds frame indices counted from 0, so a shot made in the first frame run here is
    // entry 0. A caller that expects an immediate shot must run no frame between placing the
    // target and calling.
    std::vector<int> at;
    for (int f = 0; f < n; ++f) {
        const int before = p.doc()->shots_fired;
        p.g.frames(1);
        // Just the fact that the counter changed matters, not by how much: a gun that adds 5 to
        // shots_fired in one frame still yields one entry. Callers multiply the number of entries
        // by the bullets per shot to check the total.
        if (p.doc()->shots_fired == before) continue;
        at.push_back(f);
        if (variant)
            with<obj_healplatf_bullet>([&](obj_healplatf_bullet& b) {
                // Kind 0 is what the doc's guns fire. With several such bullets in flight the last
                // one visited wins, so the result is the variant of a live bullet, not a check
                // that they all agree.
                if (b.b_type == 0) *variant = b.variant;
            });
    }
    return at;
}
} // namespace

TEST(PlatformerDoc, TheJoystickGivesItsSpeedsAndKeepsItsBaseOffTheLeftEdge) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    doc_on_floor(p, 600);
    auto* stick = instance_find<obj_healplatf_joystick>();
    ASSERT_NE(stick, nullptr);
    struct Case {
        double dx;
        // The speeds fit 9 * dx / 108 cut toward zero: 54 gives 4.5 and so 4, -30 gives -2.5 and
        // so -2. By that rule 14 would give 1, so its 0 marks a dead zone around the base, and 200
        // shows the cap at 9.
        int speed;
    } cases[] = {{54, 4}, {108, 9}, {14, 0}, {200, 9}, {-54, -4}, {-30, -2}};
    for (const Case& c : cases) {
        p.g.press(1, sx(190), sy(500));
        // The press gets a frame of its own before the move, so that the base settles under the
        // finger at 190 and dx is measured from there.
        p.g.frames(1);
        ASSERT_TRUE(stick->pressed);
        EXPECT_NEAR(stick->base_dx, 190, 1e-6);
        p.g.move(1, sx(190 + c.dx), sy(500));
        p.g.frames(2);
        EXPECT_EQ(p.doc()->move_speed, c.speed) << c.dx;
        const double x0 = p.doc()->x;
        p.g.frames(1);
        EXPECT_NEAR(p.doc()->x - x0, c.speed, 1e-6) << c.dx;
        // At speed 0 the facing is left unchecked, since it depends on what the doc did before.
        if (c.speed != 0) {
            EXPECT_EQ(p.doc()->image_xscale, c.speed > 0 ? 1 : -1);
        }
        p.g.release(1, sx(190 + c.dx), sy(500));
        p.g.frames(1);
        EXPECT_FALSE(stick->pressed);
        EXPECT_EQ(p.doc()->move_speed, 0);
    }
    // A touch left of 160 px puts the base there; the knob follows the finger beyond the area.
    p.g.press(2, sx(110), sy(520));
    p.g.frames(1);
    ASSERT_TRUE(stick->pressed);
    EXPECT_NEAR(stick->base_dx, 160, 1e-6);
    // From the base at 160 the finger is now 440 px to the right, far past the 108 px that give
    // full speed, so the speed stays capped at 9.
    p.g.move(2, sx(600), sy(300));
    p.g.frames(2);
    EXPECT_EQ(p.doc()->move_speed, 9);
    p.g.release(2, sx(600), sy(300));
    p.g.frames(1);
}

TEST(PlatformerDoc, JumpsRiseAbout232PxWithOneAirJumpAndHoldingBounces) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 600);
    ASSERT_TRUE(d->on_ground);
    const double y0 = d->y;
    p.g.press(3, sx(1024 - 60), sy(575 - 60)); // the jump button
    p.g.frames(1);
    p.g.release(3, sx(1024 - 60), sy(575 - 60));
    double top = y0;
    int top_frame = 0;
    // The count starts at 1 because the press has already used a frame. The y axis points down, so
    // a rise is a smaller y, and top_frame is the first frame at the highest point, counted from
    // the press.
    for (int f = 1; f <= 40; ++f) {
        if (d->y < top) {
            top = d->y;
            top_frame = f;
        }
        p.g.frames(1);
    }
    EXPECT_NEAR(y0 - top, 232, 2);
    EXPECT_NEAR(top_frame, 29, 1);
    // One air jump by the Up key, then no more until a landing.
    p.g.run_until([&] { return d->on_ground; }, 60);
    p.g.key(vk_up);
    p.g.frames(5);
    EXPECT_FALSE(d->on_ground);
    EXPECT_TRUE(d->jump_more);
    p.g.key(vk_up);
    EXPECT_FALSE(d->jump_more);
    EXPECT_LT(d->y_speed, -15);
    p.g.frames(5);
    const double vy = d->y_speed;
    p.g.key(vk_up);
    // The 1.2 is what gravity adds while key() itself runs the game. A third jump would have set
    // y_speed back to a large negative value instead.
    EXPECT_NEAR(d->y_speed, vy + 1.2, 1e-9) << "no third jump";
    // Held, the button bounces the doc on every landing.
    p.g.run_until([&] { return d->on_ground; }, 120);
    p.g.press(3, sx(1024 - 60), sy(575 - 60));
    int takeoffs = 0;
    // The doc stands on the floor when the button goes down, so the first jump counts as a takeoff
    // as well. A rise takes about 29 frames and the fall about as long, so takeoffs come near
    // frames 0, 58 and 116, and 130 frames have room for three.
    bool was = true;
    for (int f = 0; f < 130; ++f) {
        p.g.frames(1);
        if (was && !d->on_ground) ++takeoffs;
        was = d->on_ground;
    }
    p.g.release(3, sx(1024 - 60), sy(575 - 60));
    EXPECT_GE(takeoffs, 3);
}

TEST(PlatformerDoc, CrouchingSlowsOnTheGroundAndDropsThroughAShelfForGood) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* shelf = block(512, 384, 6, 1, true); // row 30
    auto* d = doc_on_floor(p, 600);
    // Crouched on the floor, held at full joystick: a third of the speed.
    input_push_key(vk_down, true);
    p.g.frames(1);
    ASSERT_TRUE(d->down);
    p.g.press(1, sx(190), sy(500));
    p.g.frames(1);
    p.g.move(1, sx(190 + 108), sy(500));
    p.g.frames(2);
    const double x0 = d->x;
    p.g.frames(1);
    // A joystick offset of 108 means speed 9, and a third of that is 3 px a frame.
    EXPECT_NEAR(d->x - x0, 3, 1e-6);
    EXPECT_TRUE(d->on_ground);
    p.g.release(1, sx(300), sy(500));
    input_push_key(vk_down, false);
    p.g.frames(2);
    EXPECT_FALSE(d->down);

    // On the shelf, sit: it falls through; standing up mid-fall does not put it back.
    d->x = 600;
    d->y = shelf->top() - 29.1;
    // Writing x and y directly moves the origin alone, so the collision box has to be brought
    // along before the next frame tests it against the shelf.
    d->bb_update();
    p.g.frames(3);
    ASSERT_TRUE(d->on_ground);
    ASSERT_NEAR(d->bb_bottom, shelf->top() - 0.1, 1e-6);
    input_push_key(vk_down, true);
    p.g.frames(2);
    input_push_key(vk_down, false);
    p.g.frames(1);
    EXPECT_FALSE(d->down);
    ASSERT_TRUE(p.g.run_until([&] { return d->on_ground; }, 60));
    EXPECT_NEAR(d->bb_bottom, 544 - 0.1, 1e-6) << "landed on the floor, not back on the shelf";
}

TEST(PlatformerDoc, AKnockbackOfTwentyLastsSeventeenFrames) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 300);
    d->knockback_speed = 20;
    const double x0 = d->x;
    int frames = 0;
    // The limit of 40 ends the loop if the knockback never reaches exactly 0, and the count below
    // then fails.
    while (d->knockback_speed != 0 && frames < 40) {
        p.g.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    // The numbers fit a step of the current speed followed by a drop of 1.2: 20 + 18.8 + ... + 0.8
    // is 17 steps and 176.8 px, after which the speed stops at 0 instead of turning negative.
    // Dropping before moving would give 156.8.
    EXPECT_NEAR(d->x - x0, 176.8, 1e-6);
}

TEST(PlatformerDoc, EachGunKeepsItsRhythm) {
    struct Case {
        int gun;
        std::vector<int> gaps; // frames between shots
        int per_shot;
    } cases[] = {{0, {8, 8, 43, 8, 8, 43}, 1}, {1, {67, 67}, 1}, {2, {62, 62}, 5}};
    for (const Case& c : cases) {
        // The second number of stt is the gun, and the variant of the bullets confirms it at the
        // end of the loop.
        Platf p(R"({"stt":[100,)" + std::to_string(c.gun) + ",5,5,5,5]}");
        ASSERT_TRUE(p.enter());
        clear_level(p);
        doc_on_floor(p, 300);
        enemy_at(800, 519)->hp = 1e9; // stands through the whole rhythm
        int variant = -1;
        const auto at = shot_frames(p, 200, &variant);
        // Checking n gaps takes n + 1 shots. For gun 0 the seventh comes at frame 118, for gun 1
        // the third at 134, so 200 frames are enough.
        ASSERT_GT(at.size(), c.gaps.size()) << c.gun;
        EXPECT_EQ(at[0], 0) << "a target coming into sight is shot at once";
        for (size_t i = 0; i < c.gaps.size(); ++i)
            EXPECT_EQ(at[i + 1] - at[i], c.gaps[i]) << "gun " << c.gun << " gap " << i;
        EXPECT_EQ(p.doc()->shots_fired, static_cast<int>(at.size()) * c.per_shot);
        EXPECT_EQ(variant, c.gun);
    }
}

TEST(PlatformerDoc, SolidBlocksHideEnemiesAndShelvesDoNot) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 300);
    auto* near_one = enemy_at(600, 519);
    auto* far_one = enemy_at(780, 200);
    // The near enemy is 300 px across from the doc and the far one 480 px, so without the wall the
    // near one would be chosen.
    auto* wall = block(448, 448, 2, 3, false); // between the doc and the near one only
    p.g.frames(1);
    EXPECT_EQ(d->target_lock, far_one->id) << "the nearest enemy is behind a solid block";
    instance_destroy(wall);
    // The shelf has the same place and size as the wall, so the through flag alone accounts for
    // the change of target.
    block(448, 448, 2, 3, true);
    p.g.frames(1);
    EXPECT_EQ(d->target_lock, near_one->id) << "a pass-through shelf does not hide it";
    // The gun is held at the aim angle, mirrored while the doc faces left.
    p.g.frames(1);
    SkeletonInstance* sk = d->skeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->animation(1), "rotate_gun");
    // The animation has one frame per degree. Adding 360 first keeps a negative angle in range,
    // since fmod keeps the sign: -30 becomes 330.
    const double a = std::fmod(d->aim_angle + 360, 360);
    EXPECT_NEAR(sk->frame(1), a, 1e-6);
    d->image_xscale = -1;
    p.g.frames(1);
    // Mirroring turns an angle a into 180 - a, so 30 is shown as frame 150. The 720 keeps the
    // value given to fmod positive.
    EXPECT_NEAR(sk->frame(1), std::fmod(180 - d->aim_angle + 720, 360), 1e-6);
    // Out of sight behind a solid block again: no target, the gun level.
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(2);
    EXPECT_EQ(d->target_lock, noone);
    EXPECT_EQ(d->aim_angle, 0);
}

TEST(PlatformerDoc, HpOfExactlyZeroRunsTheCheckpoint) {
    Platf p(R"({"stg":2,"lvl":3,"skl":1.25,"stt":[50,1,6,5,5,5],"stgmenu":2,"std":[0,100,5]})");
    ASSERT_TRUE(p.enter());
    // The id is kept rather than the pointer, because the restart replaces the controller and an
    // old pointer would dangle.
    const int first = p.ctrl()->id;
    p.doc()->hit(50);
    EXPECT_EQ(p.doc()->hp, 0);
    p.g.frames(2);
    ASSERT_NE(p.ctrl(), nullptr);
    EXPECT_NE(p.ctrl()->id, first) << "the room was restarted";
    // One death takes the level from 3 to 0 and the skill from 1.25 to 1, while the stage, gun and
    // upgrades stay. HP is saved full, not as the 50 it began with: the third number of stt, 6,
    // times 20 gives 120.
    EXPECT_EQ(p.saved(), R"({"stg":2,"lvl":0,"skl":1,"stt":[120,1,6,5,5,5],"stgmenu":2,"std":[0,100,5]})");
    EXPECT_EQ(p.ctrl()->lvl_game_platf, 0);
    EXPECT_DOUBLE_EQ(p.doc()->hp, 120);
    EXPECT_EQ(p.g.current_room_name(), "rm_platformer");
}

TEST(PlatformerDoc, TwoLethalHitsInOneFrameMakeOneDeath) {
    Platf p;
    ASSERT_TRUE(p.enter());
    auto* c = p.ctrl();
    const int first = c->id;
    const auto stamp = std::filesystem::last_write_time(p.g.save(platf_save_file));
    // With the file removed, its existence after the hits proves a write. Removing it again before
    // the third hit shows that a doc already dead does not save once more.
    std::filesystem::remove(p.g.save(platf_save_file));
    p.doc()->hit(150);
    p.doc()->hit(150);
    EXPECT_EQ(c->checkpoints, 1);
    EXPECT_TRUE(std::filesystem::exists(p.g.save(platf_save_file)));
    std::filesystem::remove(p.g.save(platf_save_file));
    p.doc()->hit(10);
    EXPECT_FALSE(std::filesystem::exists(p.g.save(platf_save_file))) << "one save";
    (void)stamp;
    EXPECT_DOUBLE_EQ(platf().platf_pskill, 0.8);
    p.g.frames(2);
    ASSERT_NE(p.ctrl(), nullptr);
    EXPECT_NE(p.ctrl()->id, first);
    EXPECT_EQ(p.ctrl()->checkpoints, 0);
    // The skill has the same value before and after the restart, so the drop is not applied a
    // second time when the room is made again.
    EXPECT_DOUBLE_EQ(platf().platf_pskill, 0.8);
}

TEST(PlatformerDoc, AnimationsFollowTheMoveAndHitsCountTowardTheSkillDrop) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 600);
    SkeletonInstance* sk = d->skeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->skin(), "first_gun");
    EXPECT_EQ(sk->animation(0), "idle");
    EXPECT_DOUBLE_EQ(sk->mix("walk", "run"), 0.3);
    EXPECT_DOUBLE_EQ(sk->mix("jump_cycle", "sit_cycle"), 0.2);
    p.g.press(1, sx(190), sy(500));
    p.g.frames(1);
    // 9 * 44 / 108 is 3.67, cut to 3.
    p.g.move(1, sx(190 + 44), sy(500)); // 3 px a frame: a walk
    p.g.frames(2);
    EXPECT_EQ(sk->animation(0), "walk");
    EXPECT_NEAR(d->image_speed, 0.3 * 3 + 0.2, 1e-9);
    p.g.move(1, sx(190 + 108), sy(500));
    p.g.frames(2);
    EXPECT_EQ(sk->animation(0), "run");
    EXPECT_NEAR(d->image_speed, 9.0 / 6, 1e-9);
    p.g.key(vk_up);
    p.g.frames(2);
    EXPECT_EQ(sk->animation(0), "jump_cycle");
    p.g.release(1, sx(300), sy(500));
    ASSERT_TRUE(p.g.run_until([&] { return d->on_ground; }, 80));
    p.g.frames(1);
    EXPECT_EQ(sk->animation(0), "idle");

    // A stomp on a hat (damage 0) stands the doc up without the hit animation; a real hit plays it.
    d->sit();
    d->hit(0);
    EXPECT_FALSE(d->down);
    EXPECT_EQ(sk->animation(0), "idle");
    d->hit(30);
    EXPECT_EQ(sk->animation(0), "hit");
    EXPECT_DOUBLE_EQ(d->hp, 70);
    EXPECT_FALSE(d->down_skill);
    // 100 / 1.3 is about 76.9, so 30 + 47 = 77 is just past the limit, while the first hit alone
    // stays well below it.
    d->hit(47); // 77 taken: above 100 / 1.3
    EXPECT_TRUE(d->down_skill);
    ASSERT_TRUE(p.g.run_until([&] { return sk->animation(0) != "hit"; }, 60));
    EXPECT_EQ(sk->animation(0), "idle");
}

TEST(PlatformerDoc, WhileHealedPlusSignsRiseEveryNineToSixteenFrames) {
    Platf p;
    ASSERT_TRUE(p.enter());
    clear_level(p);
    auto* d = doc_on_floor(p, 600);
    d->regen = true;
    std::vector<int> made;
    int newest = 0;
    for (int f = 0; f < 120; ++f) {
        p.g.frames(1);
        bool fresh = false;
        with<obj_plus>([&](obj_plus& plus) {
            // Ids grow with each new instance, so a larger id than the newest seen means a plus
            // sign made in this frame, even while older ones are still rising.
            if (plus.id > newest) {
                newest = plus.id;
                fresh = true;
            }
        });
        if (fresh) made.push_back(f);
    }
    // At the longest gap of 16, signs made at frames 15, 31, 47, 63, 79, 95 and 111 still make
    // seven within the 120 frames.
    ASSERT_GE(made.size(), 7u);
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_GE(made[i] - made[i - 1], 9);
        EXPECT_LE(made[i] - made[i - 1], 16);
    }
    auto* plus = instance_find<obj_plus>();
    ASSERT_NE(plus, nullptr);
    EXPECT_GE(plus->xstart, d->x - 20);
    EXPECT_LE(plus->xstart, d->x + 20);
    EXPECT_EQ(plus->depth, d->depth - 2);
    // Each lasts 34 frames.
    d->regen = false;
    // Healing is off before the wait, so no new sign appears, and even one made in the last frame
    // of the loop has run out after 34 more.
    p.g.frames(34);
    EXPECT_EQ(instance_number<obj_plus>(), 0);
}

TEST(PlatformerDoc, AClearedLevelIsFoundOnceAndTheTouchModeFollowsTheRoom) {
    Platf p;
    ASSERT_TRUE(p.enter());
    auto* pool = instance_find<obj_mtPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_FALSE(pool->mt_singleMode);
    EXPECT_FALSE(p.ctrl()->go_next);
    auto* shot = instance_create<obj_healplatf_bullet>(300, 300, -4);
    // At 15 px a frame this shot could not have left the room in the single frame that follows, so
    // its absence there comes from the level being cleared.
    shot->b_init(0, 0, 15, 90, 10);
    instance_destroy_all<obj_healplatf_enemy>();
    p.g.frames(1);
    EXPECT_TRUE(p.ctrl()->go_next);
    EXPECT_EQ(instance_number<obj_healplatf_bullet>(), 0);
    // The back button leaves for the menu; single touches again.
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    p.g.frames(1); // a touch is mapped through the view of the frame before
    p.g.touch(1, back->x, back->y);
    ASSERT_TRUE(p.g.run_until_room(room_id("rm_menu"), 400)) << p.g.current_room_name();
    EXPECT_TRUE(pool->mt_singleMode);
    EXPECT_FALSE(global.sound_manager->_is_playing("snd_background_music"));
}
