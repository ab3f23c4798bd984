// The films: the slot pictures, the one effect, the hold and the chain.
#include <gtest/gtest.h>

#include "core/sprite_loading.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/space/space_fixture.h"
#include "worlds/space/movie/obj_video_controller.h"

namespace {
obj_stage_video* film() { return instance_find<obj_stage_video>(); }
} // namespace

TEST(SpaceFilm, StageElevenShowsItsSpacePicturesPlaysItsEffectAndMovesOnFifteenFramesAfter) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(11, "rm_movie"));
    ASSERT_NE(film(), nullptr);
    EXPECT_EQ(film()->name_anm, "mini_stage_3");
    EXPECT_EQ(film()->sprite_index, named_sprite("spr_info_video"));
    SkeletonInstance* sk = film()->skeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->animation(), "action") << looks_or_sound;
    EXPECT_TRUE(*global.ministage);
    {
        LOOKS_OR_SOUND(); // the film's pictures in its slots
        EXPECT_EQ(sk->attachment("bg_0"), "attachment_bg_0");
        EXPECT_EQ(sk->attachment("bg_1"), "attachment_bg_1");
    }
    EXPECT_NE(named_sprite("spr_bg_0"), -1);
    EXPECT_NE(named_sprite("spr_bg_1"), -1);
    EXPECT_TRUE(effect_playing("moon_stg6_rocket")) << looks_or_sound;
    // Frames count from 0, so with N frames the last one is N - 1 and the hold checked below, N -
    // 2, lies one frame before it.
    const int frames = sk->frame_count();
    // A positive alarm[0] marks the moment the film has ended and the hold begins. The 15 frames
    // measured below run from here, so the frame number is taken straight after this wait.
    ASSERT_TRUE(s.g.run_until([&] { return instance_find<obj_video_controller>()->alarm[0] > 0; }, 400));
    const long long ended = s.g.frame();
    {
        LOOKS_OR_SOUND(); // the frame shown
        EXPECT_EQ(sk->frame(), frames - 2) << "the second-to-last frame held";
        s.g.frames(5);
        EXPECT_EQ(sk->frame(), frames - 2);
    }
    // The wait stops at the request for the next room, before the room itself changes. That keeps
    // the change of room out of the 15 frames.
    ASSERT_TRUE(s.g.run_until([&] { return global.room_next == room_id("rm_rocket_control"); }, 100));
    EXPECT_EQ(s.g.frame() - ended, 15);
    EXPECT_FALSE(*global.ministage);
    // The move is saved as well as requested: stage 11 + 1 = 12.
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 12);
}

TEST(SpaceFilm, TheLastFilmWrapsTheChainToTheFirstPuzzle) {
    Space s;
    ASSERT_TRUE(s.boot());
    ASSERT_TRUE(s.open(19, "rm_movie"));
    ASSERT_NE(film(), nullptr);
    EXPECT_EQ(film()->name_anm, "mini_stage_4");
    EXPECT_EQ(film()->skeleton()->attachment("bg"), "attachment_bg");
    EXPECT_TRUE(effect_playing("moon_stg7_module"));
    ASSERT_TRUE(s.g.run_until_room(room_id("rm_puzzle"), 600));
    // Stage 19 ends the chain, so the saved stage goes back to 0 instead of on to 20.
    EXPECT_EQ(read_json(s.g.save("game.data"))["cur_space_stage"], 0);
    EXPECT_FALSE(effect_playing("moon_stg7_module")) << "the room's end cut the longer effect";
}
