#pragma once
// Marks a check about how the game looks or sounds (a pixel, a drawn size, an animation's name, a
// voice playing), which a missing file may rightly change. The missing-file sweep
// (scripts/sweep) lets such a failure pass; every unmarked failing check is a child standing still.
//
//   EXPECT_EQ(ink_at(g, 10, 20), red) << looks_or_sound;     // one check
//   { LOOKS_OR_SOUND(); EXPECT_TRUE(voice_playing("v_hi")); } // every check in the block
//
// Mark nothing that tells how far the child came, even where it fails when a file is missing.
#include <gtest/gtest.h>

inline constexpr const char* looks_or_sound = " [looks or sound]";

#define LOOKS_OR_SOUND() SCOPED_TRACE(looks_or_sound)
