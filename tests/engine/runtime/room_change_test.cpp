/*
 * Follows instances through room changes and checks the order of their events, what survives, what
 * is kept for later and which frames draw. A request made with room_goto is carried out when a
 * frame runs, so the checks ask for a room, run frames and then look at the instances or the
 * shared log. The last part adds background file writes, which both a room change and the end of
 * the game must wait for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/file_text.h"
#include "engine/io/write_behind.h"
#include "engine/runtime/world.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_game.h"

namespace {
std::vector<std::string> log_;

struct obj_tracked : Instance {
    std::string tag;
    void on_room_start() override { log_.push_back("start:" + tag); }
    void on_room_end() override { log_.push_back("end:" + tag); }
    void on_destroy() override { log_.push_back("destroy:" + tag); }
    void on_cleanup() override { log_.push_back("cleanup:" + tag); }
};
// Instances placed by the room have no caller to tag them, so this one names itself on creation.
struct obj_placed : obj_tracked {
    void on_create() override {
        tag = "placed";
        log_.push_back("create:placed");
    }
};
struct obj_timer : Instance {
    int fired = 0;
    void on_alarm(int) override { ++fired; }
};

int rm_a = room_register({.name = "rm_test_a"});
int rm_b = room_register({.name = "rm_test_b",
                          .width = 2000,
                          .placed = {place<obj_placed>(10, 20)},
                          .creation_code = [] { log_.push_back("creation_code"); }});
int rm_keep = room_register({.name = "rm_test_keep"});
} // namespace

TEST(RoomChange, RunsEndOnAllDestroysNonPersistentThenCreatesAndStarts) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_a});
    auto* p = instance_create<obj_tracked>(0, 0);
    p->tag = "keeper";
    p->persistent = true;
    instance_create<obj_tracked>(0, 0)->tag = "local";
    log_.clear();
    room_goto(rm_b);
    EXPECT_EQ(room, rm_a) << "the change waits for the end of the frame";
    g.frames(1);
    EXPECT_EQ(room, rm_b);
    EXPECT_EQ(room_width, 2000);
    // Both instances get their room end before the first destroy, and the placed instance exists
    // before the creation code runs; room start comes last, for the kept instance as well as the
    // new one.
    std::vector<std::string> want{"end:keeper",     "end:local",   "destroy:local",  "cleanup:local",
                                  "create:placed",  "creation_code", "start:keeper", "start:placed"};
    EXPECT_EQ(log_, want);
    auto* placed = instance_find<obj_placed>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->x, 10);
    EXPECT_EQ(placed->y, 20);
}

TEST(RoomChange, LastRequestWinsAndCurrentRoomRestarts) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_a});
    room_goto(rm_b);
    // The second request names the room already running, which still counts as a change: x is
    // ended, destroyed and cleaned up, and nothing of rm_b is created.
    room_goto(rm_a);
    instance_create<obj_tracked>(0, 0)->tag = "x";
    log_.clear();
    g.frames(1);
    EXPECT_EQ(room, rm_a);
    EXPECT_EQ(log_, (std::vector<std::string>{"end:x", "destroy:x", "cleanup:x"}));
    EXPECT_EQ(instance_number<obj_tracked>(), 0);
}

TEST(RoomChange, RunTimePersistentRoomComesBackWithInstancesAndAlarms) {
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_keep});
    room_set_persistent(rm_keep, true);
    auto* t = instance_create<obj_timer>(5, 5);
    int id = t->id;
    t->alarm[3] = 10;
    g.frames(2); // alarm at 8
    room_goto(rm_a);
    // The first of these frames still runs in rm_keep and takes the alarm from 8 to 7; the change
    // comes at its end, and the other 19 pass in rm_a.
    g.frames(20);
    EXPECT_FALSE(instance_exists(id)) << "kept instances are not in the other room";
    room_goto(rm_keep);
    g.frames(1);
    auto* back = instance_get_as<obj_timer>(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->fired, 0);
    EXPECT_EQ(back->alarm[3], 7) << "alarms were frozen while away";
    g.frames(7);
    EXPECT_EQ(back->fired, 1);
    // The flag sits on the room and not on this game, so it is turned off again.
    room_set_persistent(rm_keep, false);
}

TEST(RoomChange, NothingIsDrawnInTheFrameOfAChange) {
    struct obj_drawn : Instance {
        std::vector<long long> frames;
        void on_draw() override { frames.push_back(engine_frame_count()); }
    };
    TestGame g({.boot_game = false, .draw = true, .start_room = rm_a});
    auto* d = instance_create<obj_drawn>(0, 0);
    d->persistent = true;
    g.frames(1);
    // This is the number the next frame will carry, the one that makes the change, so drawing is
    // expected in the frames on either side of it.
    long long change = engine_frame_count();
    room_goto(rm_b);
    g.frames(2);
    ASSERT_EQ(d->frames.size(), 2u);
    EXPECT_EQ(d->frames[0], change - 1);
    EXPECT_EQ(d->frames[1], change + 1);
    instance_destroy(d);
}

TEST(RoomChange, CreationCodeThatNamesNewRoomsIsSafe) {
    static int made = 0;
    int rm_grow = room_register({.name = "rm_test_grow", .creation_code = [] {
                                     for (int i = 0; i < 64; ++i) room_id("rm_test_grown_" + std::to_string(i));
                                     ++made;
                                 }});
    TestGame g({.boot_game = false, .draw = false, .start_room = rm_a});
    room_goto(rm_grow);
    g.frames(1);
    EXPECT_EQ(room, rm_grow);
    EXPECT_EQ(made, 1);
}

// Saves written behind are whole before the next room starts and once the engine is down; what
// a finished one reports shows at the start of the next frame.
TEST(RoomChange, RoomChangesAndShutdownWaitForTheWritesBehind) {
    ScratchDir dir;
    auto slow_write = [](const std::filesystem::path& p) {
        // The path is copied into the job, which can outlive this call, and the 150 ms delay
        // leaves the write unfinished when the change or shutdown begins.
        io_write_behind([p] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            return file_write_atomic_abs(p.string(), "whole");
        });
    };
    {
        TestGame g({.boot_game = false, .draw = false, .start_room = rm_a});
        slow_write(dir / "before_change.txt");
        room_goto(rm_b);
        g.frames(1);
        ASSERT_EQ(room, rm_b);
        EXPECT_TRUE(std::filesystem::exists(dir / "before_change.txt"));
        EXPECT_EQ(io_writes_pending(), 0);

        bool answered = false;
        io_write_behind([] { return false; }, [&](bool) { answered = true; });
        // Waits about a second before giving up, so a stuck job fails the next check and does not
        // hang the test. No frame runs meanwhile, which keeps the answer undelivered.
        for (int k = 0; k < 500 && io_writes_pending() > 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(io_writes_pending(), 0);
        EXPECT_FALSE(answered) << "reported only by the frame";
        g.frames(1);
        EXPECT_TRUE(answered);

        // Still pending when g goes out of scope, so ending the game has to wait for it.
        slow_write(dir / "before_shutdown.txt");
    }
    std::ifstream in(dir / "before_shutdown.txt"); // read as is, without waiting
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "whole");
}
