// The background writer: jobs in order, readers that wait for them, failures reported on the
// queuing thread, nothing lost at exit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/io/file_text.h"
#include "engine/io/saved_map.h"
#include "engine/io/write_behind.h"
#include "io_fixture.h"

using WriteBehind = IoTest;

namespace {
// A job that is still running when the test goes on: whatever reads next has to wait for it.
void slow_write(const std::string& abs, const std::string& text) {
    io_write_behind([abs, text] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return file_write_atomic_abs(abs, text);
    });
}
} // namespace

TEST_F(WriteBehind, EveryReaderSeesTheQueuedWritesDoneInOrder) {
    struct Case {
        const char* name;
        std::function<bool()> sees; // with "saves/m.json" just queued as {"v": 2} over {"v": 1}
    };
    const Case cases[] = {
        {"file_text_read_all",
         [] {
             std::string t;
             return file_text_read_all("saves/m.json", t) && t == R"({"v":2})";
         }},
        {"file_text_read_first_line",
         [] {
             std::string t;
             return file_text_read_first_line("saves/m.json", t) && t == R"({"v":2})";
         }},
        {"SavedMap::load", [] { return SavedMap::load("saves/m.json").value_or(SavedMap{}).get_number("v") == 2; }},
        {"file_exists", [] { return file_exists("saves/m.json"); }},
        {"directory_exists", [] { return directory_exists("saves"); }},
        {"directory_list",
         [] {
             const auto l = directory_list("saves");
             return l.size() == 1 && l[0].name == "m.json";
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(in_save("saves"));
        slow_write(in_save("saves/m.json").string(), R"({"v":1})");
        file_text_write_all_later("saves/m.json", R"({"v":2})");
        ASSERT_GT(io_writes_pending(), 0) << c.name;
        EXPECT_TRUE(c.sees()) << c.name;
        EXPECT_EQ(io_writes_pending(), 0) << c.name;
        EXPECT_FALSE(std::filesystem::exists(in_save("saves/m.json.tmp"))) << c.name;
    }
}

TEST_F(WriteBehind, AWriteBehindLeavesTheSameBytesAsTheWriteNow) {
    SavedMap m;
    m.set_number("3", 3490034);
    m.set_text("name", "é \"quoted\"");
    m.set_datetime("at", 45000.25);
    ASSERT_TRUE(m.save("now.map"));
    file_text_write_all_later("behind.map", m.to_json_text());
    io_writes_wait();
    EXPECT_EQ(get(in_save("behind.map")), get(in_save("now.map")));
}

// The old file stays whole and the write's own lines come first, then its answer; all of it on
// this thread at the next report, none of it before.
TEST_F(WriteBehind, AFailedWriteReportsOnThisThreadAndKeepsTheOldFile) {
    put(in_save("saves/m.json"), "old");
    std::filesystem::create_directories(in_save("saves/m.json.tmp")); // in the way of the write
    put(in_save("blocked"), "a file where a folder should be");
    std::vector<std::string> answers;
    const auto main_thread = std::this_thread::get_id();
    bool answered_here = true;
    auto note = [&](const std::string& what) {
        return [&, what](bool ok) {
            answered_here = answered_here && std::this_thread::get_id() == main_thread;
            answers.push_back(what + (ok ? " ok" : " failed"));
            show_debug_message("answer " + what);
        };
    };
    file_text_write_all_later("saves/m.json", "new", note("m"));
    file_text_write_all_later("blocked/x.json", "new", note("x"));
    file_text_write_all_later("fine.json", "new", note("fine"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // done or not, nothing shows yet
    EXPECT_FALSE(debug_has("cannot write"));
    EXPECT_TRUE(answers.empty());
    io_writes_report();
    io_writes_wait();
    EXPECT_EQ(answers, (std::vector<std::string>{"m failed", "x failed", "fine ok"}));
    EXPECT_TRUE(answered_here);
    const auto& l = debug_lines();
    const std::vector<std::string> order(l.begin(), l.end());
    ASSERT_EQ(order.size(), 5u) << testing::PrintToString(order);
    EXPECT_NE(order[0].find("io: cannot write " + in_save("saves/m.json.tmp").string()), std::string::npos);
    EXPECT_EQ(order[1], "answer m");
    EXPECT_NE(order[2].find("io: cannot make the folder of"), std::string::npos);
    EXPECT_EQ(order[3], "answer x");
    EXPECT_EQ(order[4], "answer fine");
    EXPECT_EQ(get(in_save("saves/m.json")), "old");
    EXPECT_EQ(get(in_save("fine.json")), "new");
}

// A refused path is answered at once, as the write now would be, and queues nothing.
TEST_F(WriteBehind, ARefusedPathAnswersAtOnce) {
    int answered = -1;
    file_text_write_all_later("../out.json", "x", [&](bool ok) { answered = ok; });
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(io_writes_pending(), 0);
    EXPECT_TRUE(debug_has("refused path"));
}

// Readers on other threads (the picture decoders) wait too; only the queuing thread reports.
TEST_F(WriteBehind, AnotherThreadWaitsButLeavesTheReportToTheQueuingThread) {
    bool answered = false;
    io_write_behind(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            show_debug_message("job line");
            return true;
        },
        [&](bool) { answered = true; });
    file_text_write_all_later("t.json", "after the job");
    std::string seen;
    std::thread reader([&] { file_text_read_all("t.json", seen); });
    reader.join();
    EXPECT_EQ(seen, "after the job");
    EXPECT_FALSE(answered);
    EXPECT_FALSE(debug_has("job line"));
    io_writes_report();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(debug_has("job line"));
}

// The process ends with a job still writing: the file is there, whole, afterwards. The child runs
// this test again from the start (no writer thread survives a plain fork), so the file's path
// reaches it by the environment.
TEST_F(WriteBehind, APendingWriteIsFinishedAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* in_parent = std::getenv("WRITE_BEHIND_EXIT_FILE");
    const std::string abs = in_parent ? in_parent : in_save("at_exit.json").string();
    if (!in_parent) setenv("WRITE_BEHIND_EXIT_FILE", abs.c_str(), 1);
    EXPECT_EXIT(
        {
            slow_write(abs, "written at exit");
            std::filesystem::remove_all(root); // the child's own, unused
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    unsetenv("WRITE_BEHIND_EXIT_FILE");
    EXPECT_EQ(get(abs), "written at exit");
}
