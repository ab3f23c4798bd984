#pragma once
#include "engine/audio/audio.h"
#include "engine/io/debug.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

// Every test starts from an empty, headless sound layer at 60 frames per second.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio_quit();
        audio_init(false);
        debug_lines_clear();
    }
    void TearDown() override { audio_quit(); }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            audio_tick();
    }
    // A mono 16-bit sound of exactly `frames` frames, made from a buffer.
    static int buffer_sound(int64_t frames, int rate = 1000) {
        auto s = fixtures::tone(frames, rate, 1);
        return audio_create_buffer_sound(s, rate, 1);
    }
    static bool logged(const std::string &part) {
        for (const auto &l : debug_lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fixtures::TempDir tmp;
};
