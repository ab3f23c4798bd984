#pragma once
// A bare engine for the sound and hand tests: two rooms, the sound manager's instance, an assets
// root of tiny WAV files made by the test, and a listener that records its callbacks by frame.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/io/save_area.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_sound.h"
#include "tests/support/test_game.h"

// Records every user event it receives with the frame it came in.
struct Listener : Instance {
    std::vector<std::pair<int, long long>> calls;
    void on_user(int n) override { calls.emplace_back(n, engine_frame_count()); }
    void on_draw() override {}
    int count(int ev) const {
        int n = 0;
        for (auto& c : calls)
            n += c.first == ev;
        return n;
    }
};

inline int sound_room(const std::string& name) {
    if (!room_exists(room_id(name))) {
        RoomDef def;
        def.name = name;
        room_register(def);
    }
    return room_id(name);
}

// A silent mono WAV of exactly `seconds` (at 600 samples a second every frame length is exact).
inline void write_wav(const std::filesystem::path& p, double seconds) {
    std::filesystem::create_directories(p.parent_path());
    const uint32_t rate = 600, n = static_cast<uint32_t>(seconds * rate + 0.5), data = n * 2;
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    std::vector<char> zeros(data, 0);
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

struct SoundFixture : ::testing::Test {
    TestGame g{{.boot_game = false, .draw = false, .start_room = sound_room("rm_sound_a")}};
    std::filesystem::path assets = g.save_dir() / "assets";
    Listener* cb = nullptr;

    SoundFixture() {
        global_reset();
        global.current_mod = "fr";
        std::filesystem::create_directories(assets);
        assets_root_set(assets.string());
        packs_area_set((g.save_dir() / "packs").string());
        instance_create<obj_sound>(1, 1)->persistent = true;
        cb = instance_create<Listener>(0, 0);
        cb->persistent = true;
    }
    // A file below the assets root ("fr/x.ogg", "snd_puff.ogg"); WAV inside, told apart by content.
    void file(const std::string& rel, double seconds) { write_wav(assets / rel, seconds); }
    // Frames until the condition holds (then the frames run), or -1.
    int frames_until(const std::function<bool()>& cond, int limit = 2000) {
        for (int n = 0; n <= limit; ++n) {
            if (cond()) return n;
            g.frames(1);
        }
        return -1;
    }
    long long now() const { return engine_frame_count(); }
};
