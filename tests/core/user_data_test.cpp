// The train games' user record and the whole-file text operations.
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/user_data.h"
#include "core/whole_file.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/platform/scripted_platform.h"
#include "engine/runtime/world.h"
#include "tests/support/test_game.h"

namespace {
// Stands for a train room: it opens the record and reads what the train games read.
struct obj_train_reader : Instance {
    double seen = 0;
    // Reads the record without a null check and takes entries 0 and 1 of both lists. It therefore
    // relies on the record being made before the first step and on neither list being shorter than
    // two.
    void on_step() override {
        user_data& ud = *global.ud;
        seen = ud.curr_stage + ud.curr_building + ud.pass_tutor[0] + ud.pass_tutor[1] +
               ud.driver_last_figures[0] + ud.driver_last_figures[1] + ud.first_run_tutor_welding +
               ud.driver_tutor + ud.ir_light_tutor_puzle + ud.ir_light_tutor_richag;
    }
};

int train_room() {
    RoomDef def;
    def.name = "rm_test_train";
    // The record is opened before the reader is created, because the reader's step dereferences
    // it.
    def.creation_code = [] {
        user_data_get();
        instance_create<obj_train_reader>(0, 0);
    };
    return room_register(std::move(def));
}

class UserData : public ::testing::Test {
  protected:
    // Null until open() is called. Each open() replaces the game, so one test can play several
    // launches.
    std::unique_ptr<TestGame> g;

    // A game whose first room is a train room, with "userdata.json" holding the line (none: no file).
    void open(const char* line) {
        // The record is made once per run, so a new launch has to start from cleared globals to
        // read its file again.
        global_reset();
        global.coloring_lst = {1, 2, 3, 5, 8, 9, 10, 12, 16, 19, 21, 22, 23, 24, 26};
        std::string text = line ? line : "";
        // Tells a missing file (null) from an empty one (""): the first gives plain defaults, the
        // second counts as damaged.
        bool write = line != nullptr;
        // Ends the old game before the new one is constructed; the assignment below alone would
        // let both live at once.
        g.reset();
        g = std::make_unique<TestGame>(TestGameOptions{.boot_game = false, .start_room = train_room()},
                                       [&](const std::filesystem::path& dir) {
                                           // Has to happen during the game's setup, since the
                                           // first room's creation code already reads the file.
                                           if (write) file_text_write_all(user_data_file, text);
                                       });
        g->frames(2);
    }
    AnalyticsService& analytics() { return g->platform().analytics(); }
    nlohmann::json saved() { return read_json(g->save(user_data_file)); }
    void TearDown() override {
        // The switch is not part of the game object, so it is cleared here too in case a test ends
        // while it is on.
        io_fail_before_rename_for_test(false);
        g.reset();
    }
};
} // namespace

TEST_F(UserData, AFreshInstallationWritesTheDefaults) {
    open(nullptr);
    ASSERT_TRUE(global.ud);
    // No test code has saved anything: opening the record without a file writes the defaults at
    // once.
    std::string text = read_text(g->save(user_data_file));
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line, no line end";
    nlohmann::json j = nlohmann::json::parse(text);
    EXPECT_EQ(j.size(), 40u);
    EXPECT_EQ(j["curr_building"], 1);
    EXPECT_EQ(j["curr_stage"], 0);
    EXPECT_EQ(j["pass_tutor"], nlohmann::json({1, 1}));
    EXPECT_EQ(j["driver_last_figures"], nlohmann::json({-1, -1}));
    EXPECT_EQ(j["first_run_tutor"], nlohmann::json({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(j["progress"], nlohmann::json({0, 0, 0, 0}));
    // One entry for each of the 15 numbers open() puts in coloring_lst.
    EXPECT_EQ(j["anal_started_painting"].size(), 15u);
    EXPECT_EQ(j["curr_mod"], "XX");
    EXPECT_EQ(j["installed_version_apk"], -1);
    EXPECT_EQ(j["sm_playable_cnt"], 3);
    EXPECT_FALSE(analytics().sent("catch_ud_get_json"));
    EXPECT_TRUE(global.ud->exist_json());
}

TEST_F(UserData, KnownMembersAreReadAndUnknownOnesWrittenBack) {
    open(R"({"curr_stage":2,"zzz":5,"ir_light_tutor_richag":false,"pass_tutor":[true,0,7]})");
    user_data& ud = *global.ud;
    EXPECT_EQ(ud.curr_stage, 2);
    EXPECT_EQ(ud.curr_building, 1);
    EXPECT_EQ(ud.ir_light_tutor_richag, 0);
    EXPECT_EQ(ud.pass_tutor, (std::vector<double>{1, 0, 7})) << "true reads as 1; a longer list is kept";
    EXPECT_EQ(ud.driver_tutor, 1);
    ud.set_json();
    nlohmann::json j = saved();
    EXPECT_EQ(j["zzz"], 5);
    EXPECT_EQ(j["curr_stage"], 2);
    // The 40 members of a fresh record plus "zzz": a save also fills in the members the file
    // lacked.
    EXPECT_EQ(j.size(), 41u);
    EXPECT_FALSE(analytics().sent("catch_ud_get_json"));
}

TEST_F(UserData, BrokenFilesNeverStopATrainRoomAndKeepTheDefaultsThatDoNotFit) {
    struct Case {
        const char* line;
        // True where the text is not a JSON object: one analytics event, one debug message and an
        // untouched file. Where it is false, only the members that do not fit fall back, and
        // nothing is reported.
        bool failure; // the whole file is refused
    };
    const Case cases[] = {
        {"not json", true},
        {"[1]", true},
        {"7", true},
        {"", true},
        {R"({"pass_tutor":5})", false},
        {R"({"pass_tutor":[0]})", false},
        {R"({"pass_tutor":[0,"x"]})", false},
        {R"({"driver_last_figures":"x"})", false},
        {R"({"driver_last_figures":{"a":1}})", false},
        {R"({"curr_stage":"a"})", false},
        {R"({"curr_stage":null,"curr_mod":4})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        open(c.line);
        user_data& ud = *global.ud;
        // A list is taken whole or not at all: [0,"x"] gives {1, 1}, not {0, 1}. [0] is refused
        // for being shorter than the default, though longer lists are accepted.
        EXPECT_EQ(ud.pass_tutor, (std::vector<double>{1, 1}));
        EXPECT_EQ(ud.driver_last_figures, (std::vector<double>{-1, -1}));
        EXPECT_EQ(ud.curr_stage, 0);
        EXPECT_EQ(ud.curr_mod, "XX");
        EXPECT_TRUE(instance_exists<obj_train_reader>());
        EXPECT_EQ(analytics().count("catch_ud_get_json"), c.failure ? 1 : 0);
        EXPECT_EQ(g->debug_has("Error! user_data.json dead inside"), c.failure);
        if (c.failure) {
            EXPECT_EQ(read_text(g->save(user_data_file)), c.line) << "the bad file stays";
        }
    }
}

TEST_F(UserData, ADeeplyNestedForeignMemberIsRefusedAtEveryLaunch) {
    // 400 KB nested 200,000 deep: copied member by member it would exhaust the stack.
    const std::string deep =
        R"({"curr_stage":3,"foreign":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        open(deep.c_str());
        // The file's curr_stage of 3 would fit by itself, but too deep a nesting anywhere refuses
        // the whole file.
        EXPECT_EQ(global.ud->curr_stage, 0) << "read as a damaged file: the defaults";
        EXPECT_TRUE(global.ud->extra.is_null() || global.ud->extra.empty());
        EXPECT_TRUE(instance_exists<obj_train_reader>());
        EXPECT_EQ(analytics().count("catch_ud_get_json"), 1);
        EXPECT_TRUE(g->debug_has("Error! user_data.json dead inside"));
        // Comparing sizes keeps a failed check from printing the 400 KB text.
        EXPECT_EQ(read_text(g->save(user_data_file)).size(), deep.size()) << "the bad file stays";
    }
    // Nesting within the limit is an ordinary foreign member, kept by the next save.
    const std::string fine =
        R"({"curr_stage":3,"foreign":)" + std::string(200, '[') + std::string(200, ']') + "}";
    open(fine.c_str());
    EXPECT_EQ(global.ud->curr_stage, 3);
    global.ud->set_json();
    EXPECT_TRUE(saved().contains("foreign"));
}

TEST_F(UserData, OnlyTheFirstLineIsRead) {
    open("{\"curr_stage\":1}\n{\"curr_stage\":2}");
    // The second line is a valid object too, so a value of 2 would mean that reading went past the
    // line end.
    EXPECT_EQ(global.ud->curr_stage, 1);
    EXPECT_FALSE(analytics().sent("catch_ud_get_json"));
}

TEST_F(UserData, AFailedWriteIsReportedAndTheRecordKept) {
    open(R"({"curr_stage":1})");
    std::string before = read_text(g->save(user_data_file));
    global.ud->curr_stage = 3;
    // Makes the save fail before its rename, the step that would replace the old file, so the text
    // on disk must stay as it was.
    io_fail_before_rename_for_test(true);
    global.ud->set_json();
    io_fail_before_rename_for_test(false);
    EXPECT_EQ(analytics().count("catch_ud_set_json"), 1);
    // The value in memory is not rolled back, so it is now ahead of the file.
    EXPECT_EQ(global.ud->curr_stage, 3);
    EXPECT_EQ(read_text(g->save(user_data_file)), before);
}

TEST_F(UserData, ProgressListsGrowForABuildingBeyondThem) {
    open(nullptr);
    user_data& ud = *global.ud;
    // The list starts with four entries, so asking for building 6 pads it to 6 + 1 = 7. This
    // getter also lengthens finish_build and saves the record, as the checks below show without a
    // call to set_json().
    EXPECT_EQ(ud.get_progress(6), 0);
    EXPECT_EQ(ud.progress.size(), 7u);
    EXPECT_EQ(ud.finish_build.size(), 7u);
    EXPECT_EQ(saved()["finish_build"].size(), 7u);

    ud.progress[1] = 4;
    ud.finish_build[1] = 2;
    // curr_building is 1 in a fresh record, so the call without an argument reads entry 1.
    EXPECT_EQ(ud.get_progress(), 4) << "the current building by default";
    EXPECT_EQ(ud.get_finish_build(), 2);
    // A negative building gives 0 and a debug message, and leaves the lists alone.
    EXPECT_EQ(ud.get_progress(-1), 0);
    EXPECT_TRUE(g->debug_has("get_progress() Error, return default:\n"));
    EXPECT_EQ(ud.get_finish_build(-2), 0);
    EXPECT_TRUE(g->debug_has("get_finish_build() Error, return default:\n"));
    EXPECT_EQ(ud.progress.size(), 7u) << "no list is shortened";
}

TEST_F(UserData, TheRecordIsMadeOncePerRun) {
    open(R"({"curr_stage":2})");
    user_data* first = global.ud.get();
    global.ud->curr_stage = 5;
    EXPECT_EQ(&user_data_get(), first);
    // Still 5, not the file's 2: a second call hands back the same object without reading the file
    // again.
    EXPECT_EQ(global.ud->curr_stage, 5);
}

TEST_F(UserData, WholeFileText) {
    open(nullptr);
    EXPECT_EQ(read_file("healplatf.sav", "{}"), "{}");
    EXPECT_EQ(read_file("healplatf.sav"), "");
    // Without a text it writes a single space, so the file exists afterwards and the next read
    // returns that space. The caller's default is for a missing file only.
    write_file("healplatf.sav");
    EXPECT_EQ(read_text(g->save("healplatf.sav")), " ");
    EXPECT_EQ(read_file("healplatf.sav", "{}"), " ");
    write_file("healplatf.sav", R"({"lvl":3})");
    EXPECT_EQ(read_text(g->save("healplatf.sav")), R"({"lvl":3})");
    write_file("n.txt", 5);
    EXPECT_EQ(read_text(g->save("n.txt")), "5");
    write_file("n.txt", 2.5);
    EXPECT_EQ(read_text(g->save("n.txt")), "2.5");
    file_text_write_all("multi.txt", "one\ntwo\n");
    // Despite its name read_file stops at the first line end and drops it, so text with several
    // lines does not survive a round trip.
    EXPECT_EQ(read_file("multi.txt"), "one");
}
