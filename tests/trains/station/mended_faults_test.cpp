// The faults of the stage player that are mended: a saved record without a row, two-digit action
// numbers, a lever-driven animation arriving between frames, and moving on after an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/next_game.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "tests/trains/station/station_fixture.h"
#include "trains/station_building/obj_gbuild_entity.h"

namespace {
// Text of the debug line by which the tests tell that the fallback was taken; it has to match what
// the room writes.
const char* const fallback_line = "no stage row for building";

// A skeleton with "action_1".."action_10" and "idle_1".."idle_9", written for the test.
std::string ten_actions_skeleton(const std::filesystem::path& dir) {
    nlohmann::json anims = nlohmann::json::object();
    // Two rotate keys of value 0, at time 0 and at t: nothing turns, but the second key gives the
    // animation its length of t seconds.
    auto anim = [](double t) {
        return nlohmann::json{
            {"bones", {{"root", {{"rotate", {{{"time", 0}, {"value", 0}}, {{"time", t}, {"value", 0}}}}}}}}};
    };
    for (int n = 1; n <= 10; ++n) {
        anims["action_" + std::to_string(n)] = anim(0.1);
        // There is no "idle_10": the tenth action is the last, so no rest follows it.
        if (n < 10) anims["idle_" + std::to_string(n)] = anim(0.5);
    }
    // One bone, no slots and one skin. The empty parts are spelled array() and object() because a
    // bare {} would become null in this JSON library.
    nlohmann::json doc = {{"skeleton", {{"width", 10}, {"height", 10}}},
                          {"bones", {{{"name", "root"}}}},
                          {"slots", nlohmann::json::array()},
                          {"skins", {{{"name", "default"}, {"attachments", nlohmann::json::object()}}}},
                          {"animations", anims}};
    const std::filesystem::path p = dir / "ten_actions.json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its path is returned.
    std::ofstream(p) << doc.dump();
    return p.string();
}
} // namespace

TEST(MendedFaults, ASavedBuildingWithoutARowFallsBackToBuildingOneStageZero) {
    // A number past the buildings, a negative one, a fraction and a text. They are pasted into the
    // JSON as they stand, which is why the text brings its own quotes.
    for (const char* building : {"9", "-1", "3.5", "\"text\""}) {
        Station st(std::string(R"({"curr_building":)") + building + "}");
        ASSERT_TRUE(st.to_menu());
        // Has to come before entering the room, so that the room meets a record that already holds
        // the odd value.
        user_data_get(); // another train room made the record first
        ASSERT_TRUE(st.enter()) << building;
        EXPECT_EQ(record().curr_building, 1) << building;
        EXPECT_EQ(record().curr_stage, 0) << building;
        EXPECT_EQ(st.ctrl()->ar_sprites.size(), 2u) << building;
        // In the text case building 1 is the default and not a fallback, so the debug line must be
        // absent there.
        EXPECT_EQ(st.g.debug_has(fallback_line), std::string(building) != "\"text\"")
            << building << ": a text never reaches the record, which keeps building 1";
    }
}

TEST(MendedFaults, AStageWithoutARowFallsBackToo) {
    Station st;
    ASSERT_TRUE(st.enter());
    // The same kinds of miss as for the building, but written into the live record, so they reach
    // the room without passing through the save file.
    for (double stage : {9.0, -1.0, 3.5}) {
        record().curr_stage = stage;
        ASSERT_TRUE(st.reopen()) << stage;
        EXPECT_EQ(record().curr_building, 1);
        EXPECT_EQ(record().curr_stage, 0) << stage;
        EXPECT_EQ(st.master_anim(), "action_1");
    }
    // Checked once after the loop: it shows that the line was written, not that each of the three
    // stages wrote it.
    EXPECT_TRUE(st.g.debug_has(fallback_line));
}

TEST(MendedFaults, ActionNumbersReadEveryTrailingDigit) {
    EXPECT_EQ(action_number("action_1"), 1);
    EXPECT_EQ(action_number("action_10"), 10);
    EXPECT_EQ(action_number("action_12"), 12);
    // No digits at the end means no number at all, and a digit in the middle, as in the next name,
    // does not count either.
    EXPECT_FALSE(action_number("action_"));
    EXPECT_FALSE(action_number("action_2_interactive"));
}

TEST(MendedFaults, AStageWithTenActionsEnds) {
    Station st(R"({"curr_building":0})");
    ASSERT_TRUE(st.to_menu());
    user_data_get();
    ASSERT_TRUE(st.enter());
    // The master layer plays a ten-action skeleton; the other skeleton has no such actions.
    const int spr = sprite_add_skeleton(ten_actions_skeleton(st.g.save_dir()));
    obj_gbuild_entity* m = st.master();
    // The sprite comes first, then the counters, then the start: "action_1" must be looked up in
    // the new skeleton, and the controller must expect ten actions before the first one ends.
    m->sprite_index = spr;
    st.ctrl()->actions_count = 10;
    st.ctrl()->curr_action = 1;
    m->start("action_1");
    // Starts at 2 because action_1 is already playing. Each tap is given at rest and starts the
    // next action, up to action_10, whose name has two digits.
    for (int n = 2; n <= 10; ++n) {
        ASSERT_TRUE(st.until_resting(120)) << n;
        st.tap();
        EXPECT_EQ(st.master_anim(), "action_" + std::to_string(n));
    }
    // Were action_10 read as action 0, its number would not match the count of 10. Leaving the
    // room shows that the last action was recognised.
    ASSERT_TRUE(st.g.run_until([] { return room != room_id("rm_gm_building"); }, 120))
        << "the end of action_10 ends the stage";
    EXPECT_EQ(record().curr_stage, 1);
}

TEST(MendedFaults, ALeverDrivenAnimationBetweenFramesIsSnappedToItsStop) {
    Station st(R"({"ir_light_tutor_richag":0})");
    ASSERT_TRUE(st.enter());
    ASSERT_TRUE(st.g.run_until([&] { return st.driven() != nullptr; }, 600));
    obj_anim_interactive_richag* a = st.driven();
    // From 0.25 one step of 1.5 leads to 1.75, so the animation is at no time exactly on frame 1,
    // where it has to stop.
    a->set_frame(0.25);
    a->image_speed = 1.5; // it passes its first stop at frame 1.75
    ASSERT_TRUE(st.g.run_until([&] { return a->ypravlenie_on; }, 60));
    // Put back onto the stop itself, not left at 1.75.
    EXPECT_EQ(a->frame(), 1);
    const double x = st.lever()->x - 20, y = st.lever()->y;
    st.g.press(0, x, y);
    EXPECT_TRUE(st.g.run_until([&] { return !a->ypravlenie_on; }, 120)) << "the lever reaches frame 38";
    st.g.release(0, x, y);
}

TEST(MendedFaults, NextGameMovesTheChainOnOnTheNextFrameOnce) {
    Station st;
    ASSERT_TRUE(st.enter());
    next_game();
    // The second call in the same frame must find the first one's object and add nothing, or the
    // chain would move two places.
    next_game();
    EXPECT_EQ(instance_number<obj_next_game>(), 1);
    EXPECT_EQ(record().curr_stage, 0) << "nothing moves in the calling frame";
    st.g.frames(1);
    EXPECT_EQ(record().curr_stage, 1);
    // Waits for the room to open again, so a second move that came late would show in the next
    // check.
    ASSERT_TRUE(st.wait_stage(240));
    EXPECT_EQ(record().curr_stage, 1) << "one move for both calls";
    // Stages count from 0 in the record but from 1 in the file names, so stage 1 loads the file
    // ending in 1_2.
    EXPECT_EQ(st.ctrl()->ar_sprites.back(), "games/trains/h1/building_int/section_1/stage_1_2.json");

    // From stage 2 the chain leaves the station: the driver's room with stage 3 saved, then the
    // welding room, then the station again from stage 0.
    record().curr_stage = 2;
    next_game();
    ASSERT_TRUE(st.g.run_until_room(room_id("rm_game_driver"), 240));
    EXPECT_EQ(read_json(st.g.save("userdata.json"))["curr_stage"], 3);
    next_game();
    ASSERT_TRUE(st.g.run_until_room(room_id("rm_game_welding"), 240));
    next_game();
    ASSERT_TRUE(st.wait_stage(240));
    EXPECT_EQ(record().curr_stage, 0);
}
