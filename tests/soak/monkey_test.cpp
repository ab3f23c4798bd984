// The monkey: over the whole game it finds nothing broken; and what it checks, it does catch.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "app/monkey.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "tests/soak/run_game.h"
#include "tests/support/test_game.h"

namespace {
long long soak_frames() {
    if (const char* e = std::getenv("SOAK_FRAMES")) return std::atoll(e);
    return SOAK_FRAMES;
}

// Draws a picture it deleted the frame before: the fault the monkey looks for in every frame.
struct obj_stale_drawer : Instance {
    int spr = -1;
    void on_create() override {
        const uint8_t px[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        spr = sprite_create_from_rgba(px, 2, 2, 0, 0);
    }
    void on_step() override {
        if (sprite_exists(spr)) sprite_delete(spr);
    }
    void on_draw() override { draw_sprite(spr, 0, 10, 10); }
};

struct obj_crowd : Instance {};

// Leaves pictures behind on every visit: a small one, and one too large for a shared page, which
// holds a texture of its own.
void leak_a_sprite() {
    const uint8_t px[4] = {1, 2, 3, 255};
    sprite_create_from_rgba(px, 1, 1, 0, 0);
    const std::vector<uint8_t> large(600 * 4 * 2, 255);
    sprite_create_from_rgba(large.data(), 600, 2, 0, 0);
}

std::vector<std::string> play(Monkey& m, TestGame& g, long long frames) {
    for (long long i = 0; i < frames; ++i) {
        m.before_frame();
        g.frames(1);
        m.after_frame();
    }
    return m.report().faults;
}

bool any_has(const std::vector<std::string>& faults, const std::string& text) {
    for (auto& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}
} // namespace

// The whole run is played in shares side by side: each share enters its own rooms, as many frames
// per room as one long run would give them.
constexpr int monkey_shares = 4;

class MonkeyShare : public testing::TestWithParam<int> {};

TEST_P(MonkeyShare, PlaysItsRoomsOfTheGameAndFindsNothingBroken) {
    const int k = GetParam();
    const long long frames = soak_frames() / monkey_shares;
    GameRun r = run_game("--monkey " + std::to_string(k) + " --monkey-share " + std::to_string(k) + "/" +
                         std::to_string(monkey_shares) + " --frames " + std::to_string(frames));
    const nlohmann::json rep = r.report();
    ASSERT_TRUE(rep.is_object()) << r.out;
    EXPECT_EQ(r.status, 0) << rep.dump(1);
    EXPECT_EQ(rep["frames"], frames);
    EXPECT_TRUE(rep["faults"].empty()) << rep["faults"].dump(1);
    EXPECT_GT(rep["direct_room_candidates"].get<int>(), 0);
    EXPECT_TRUE(rep["rooms_never_visited"].empty()) << rep.dump(1);
    EXPECT_GT(rep["taps"].get<int>(), 0);
    EXPECT_GT(rep["drags"].get<int>(), 0);
    EXPECT_GT(rep["multi_finger"].get<int>(), 0);
    EXPECT_GT(rep["back_keys"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyShare, testing::Range(1, monkey_shares + 1));

TEST(Monkey, ItsSharesTogetherEnterEveryRoomOnce) {
    TestGame g;
    const int whole = Monkey({}).report_json()["direct_room_candidates"].get<int>();
    EXPECT_EQ(whole + 1, static_cast<int>(room_all().size())); // all but the boot room
    int sum = 0;
    for (int k = 1; k <= monkey_shares; ++k)
        sum +=
            Monkey({.share = k, .shares = monkey_shares}).report_json()["direct_room_candidates"].get<int>();
    EXPECT_EQ(sum, whole);
    // A whole run still answers for every room.
    const nlohmann::json whole_run = Monkey({}).report_json();
    EXPECT_EQ(whole_run["rooms_never_visited"].size(), room_all().size());
}

TEST(Monkey, CatchesADeletedPictureDrawnAndCountsOverTheirLimit) {
    int stale = room_register({.name = "rm_soak_stale", .placed = {place<obj_stale_drawer>(0, 0)}});
    int crowd = room_register({.name = "rm_soak_crowd", .creation_code = [] {
                                   for (int i = 0; i < 5; ++i)
                                       instance_create<obj_crowd>(i, i);
                               }});
    {
        TestGame g({.boot_game = false, .start_room = stale});
        Monkey m({.seed = 2, .frames = 5, .direct_rooms = false, .resizes = false});
        std::vector<std::string> f = play(m, g, 5);
        EXPECT_TRUE(any_has(f, "a deleted handle was drawn: draw_sprite: no sprite"))
            << testing::PrintToString(f);
    }
    {
        TestGame g({.boot_game = false, .start_room = crowd});
        MonkeyCounts limits = monkey_default_limits();
        limits.instances = 3;
        Monkey m({.seed = 2, .frames = 3, .direct_rooms = false, .resizes = false, .limits = limits});
        std::vector<std::string> f = play(m, g, 3);
        EXPECT_TRUE(any_has(f, "in rm_soak_crowd: instances: 5 (limit 3)")) << testing::PrintToString(f);
    }
}

TEST(Monkey, CatchesAPictureLeftBehindOnEveryVisitOfARoom) {
    const int leak = room_register({.name = "rm_soak_leak", .creation_code = leak_a_sprite});
    const int plain = room_register({.name = "rm_soak_plain"}),
              other = room_register({.name = "rm_soak_other"});
    // The rooms in turn, long enough in each for the counts to settle.
    auto run = [&](std::vector<int> rooms) {
        TestGame g({.boot_game = false, .draw = false, .start_room = plain});
        const long long frames = static_cast<long long>(rooms.size()) * 130 * 8;
        Monkey m({.seed = 3, .frames = frames, .room_every = 130, .rooms = rooms, .resizes = false});
        return play(m, g, frames);
    };
    std::vector<std::string> f = run({leak, plain, other});
    EXPECT_TRUE(any_has(f, "sprites grow with every visit: rm_soak_")) << testing::PrintToString(f);
    EXPECT_TRUE(any_has(f, "textures grow with every visit: rm_soak_")) << testing::PrintToString(f);
    f = run({plain, other});
    EXPECT_FALSE(any_has(f, "grow with every visit")) << testing::PrintToString(f);
}
