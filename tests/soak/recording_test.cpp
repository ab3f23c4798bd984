// The recording file: what a replay accepts, what it refuses with a reason, and how end checks
// compare.
#include <fstream>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "app/record.h"

namespace {
const char* header = R"({"recording":1,"seed":3,"os":"android","window":[1280,720],"clock":45000.5})";

// Each line, the last one too, gets its own newline, so the position in the list is the line
// number that the parser's reasons name, counting from 1.
std::string file(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines)
        s += std::string(l) + "\n";
    return s;
}
} // namespace

// The round trip compares two parsed recordings and not their texts, so recording_text may space
// or order its output differently as long as it reads back equal.
TEST(Recording, ReadsFramesInputAndAnswersAndWritesThemBackTheSame) {
    const std::string text = file({header, R"({"f":0,"async":[{"id":"assets_copy"}]})",
                                   R"({"f":400,"in":[["d",0,275.5,137.5],["k",8,1],["r",800,480]]})",
                                   R"({"f":401,"in":[["u",0,275.5,137.5],["k",8,0]]})",
                                   R"({"f":402,"in":[["b",1,30,40.5],["b",0,30,40.5]]})",
                                   R"({"end":1500,"checks":{"room":"rm_menu"}})"});
    Recording r;
    std::string err;
    ASSERT_TRUE(recording_parse(text, r, err)) << err;
    EXPECT_EQ(r.header["seed"], 3);
    EXPECT_EQ(r.end, 1500);
    ASSERT_EQ(r.frames.size(), 4u);
    EXPECT_EQ(r.frames[0].async[0]["id"], "assets_copy");
    // Frames are looked up by frame number, not by position: the file has four frame lines, yet
    // 400 is a valid key.
    EXPECT_EQ(r.frames[400].input.size(), 3u);
    EXPECT_EQ(r.checks["room"], "rm_menu");

    Recording again;
    ASSERT_TRUE(recording_parse(recording_text(r), again, err)) << err;
    EXPECT_EQ(again.header, r.header);
    EXPECT_EQ(again.end, r.end);
    EXPECT_EQ(again.checks, r.checks);
    // The sizes are compared first because the loop walks only the frames of r; a frame found only
    // in the copy would otherwise go unnoticed.
    ASSERT_EQ(again.frames.size(), r.frames.size());
    for (auto& [f, fr] : r.frames) {
        EXPECT_EQ(again.frames[f].input, fr.input) << f;
        EXPECT_EQ(again.frames[f].async, fr.async) << f;
    }
}

TEST(Recording, DamagedFilesAreRefusedWithTheLineAndTheReason) {
    struct Case {
        std::string text, reason;
    } cases[] = {
        {"", "no header"},
        {file({R"({"seed":3})", R"({"end":10})"}), "line 1: not a recording header"},
        {file({R"({"recording":2})", R"({"end":10})"}), "line 1: not a recording header"},
        {file({header, R"({"f":5,"in":[["d",0,1,2]]})"}), "cut short"},
        {file({header, R"({"f":5})", R"({"f":5})", R"({"end":10})"}), "line 3: frames out of order"},
        {file({header, R"({"f":-1})", R"({"end":10})"}), "line 2: bad frame number"},
        {file({header, R"({"f":"x"})", R"({"end":10})"}), "line 2: no frame number"},
        {file({header, R"({"f":1,"in":[["d",7,1,2]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["d",0,"1",2]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["z",0,1,2]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["r",0,480]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["k",1e300,1]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["u",1.5,0,0]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["b",2,0,0]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":[["b",1,0]]})", R"({"end":10})"}), "line 2: bad input"},
        {file({header, R"({"f":1,"in":{"d":1}})", R"({"end":10})"}), "line 2: input is no list"},
        {file({header, R"({"f":1,"async":{"id":"x"}})", R"({"end":10})"}),
         "line 2: async answers are no list"},
        {file({header, R"({"f":20})", R"({"end":10})"}), "line 3: bad end frame"},
        {file({header, R"({"end":10,"checks":[1]})"}), "line 2: checks are no object"},
        {file({header, R"({"end":10})", R"({"f":11})"}), "line 3: text after the end line"},
        {file({header, "{\"f\":1,\"in\":[[\"d\",0,1"}), "line 2: not a JSON object"},
    };
    // The recording and the message are new for each case, so text left by one refusal cannot
    // satisfy the next check.
    for (const Case& c : cases) {
        Recording r;
        std::string err;
        EXPECT_FALSE(recording_parse(c.text, r, err)) << c.text;
        EXPECT_NE(err.find(c.reason), std::string::npos) << "got \"" << err << "\" for\n" << c.text;
    }
    Recording r;
    std::string err;
    EXPECT_FALSE(recording_load("/nonexistent/play.jsonl", r, err));
    EXPECT_NE(err.find("no such file"), std::string::npos) << err;
}

TEST(Recording, EndChecksCompareWhatTheRecordingNamesAndSayWhatDiffers) {
    // The arrays are spelled out because nlohmann::json turns a braced list of pairs that start
    // with a string into an object, and the rooms would lose their list form.
    const nlohmann::json want = {
        {"room", "rm_menu"},
        {"rooms", nlohmann::json::array(
                      {nlohmann::json::array({"rm_start", 0}), nlohmann::json::array({"rm_menu", 277})})},
        {"files", {{"setting.json", {{"$json", {{"lang", "en"}}}}}, {"first_start.txt", "kek"}}},
        {"analytics", nlohmann::json::array({{{"kind", "event"}, {"name", "a"}, {"params", nullptr}}})},
    };
    nlohmann::json got = want;
    got["files"]["extra.json"] = "more files than the recording names are no difference";
    EXPECT_TRUE(record_checks_compare(want, got).empty());

    // Starting again from the wanted values drops the extra file, so the five changes below are
    // the only differences.
    got = want;
    got["room"] = "rm_inf_sborka";
    got["rooms"][1][1] = 278;
    got["files"]["setting.json"]["$json"]["lang"] = "fr";
    got["files"].erase("first_start.txt");
    got["analytics"].push_back({{"kind", "event"}, {"name", "b"}, {"params", nullptr}});
    std::vector<std::string> d = record_checks_compare(want, got);
    // One message is due for each change: room, rooms, the changed file, the missing file and the
    // added event. The added event counts as a difference although an added file does not; it is
    // number 1 because events count from 0.
    ASSERT_EQ(d.size(), 5u);
    auto has = [&](const std::string& t) {
        for (auto& l : d)
            if (l.find(t) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("room: \"rm_inf_sborka\" instead of \"rm_menu\""));
    EXPECT_TRUE(has("rooms:"));
    EXPECT_TRUE(has("file setting.json:"));
    EXPECT_TRUE(has("file first_start.txt: missing"));
    EXPECT_TRUE(has("analytics event 1: "));
}

TEST(Recording, AReplayRefusesAHeaderItCannotStartFrom) {
    const std::string path = testing::TempDir() + "bad_header.jsonl";
    for (const char* h :
         {R"({"recording":1,"seed":-3})", R"({"recording":1,"seed":1e300})",
          R"({"recording":1,"window":[1e300,720]})", R"({"recording":1,"window":[1280]})",
          R"({"recording":1,"online":2})", R"({"recording":1,"clock":"now"})", R"({"recording":1,"os":7})"}) {
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before record_prepare reads it; opening it again empties it for the next header.
        std::ofstream(path) << h << "\n"
                            << R"({"end":10})"
                            << "\n";
        LaunchOptions opt;
        opt.replay_file = path;
        std::string err;
        EXPECT_FALSE(record_prepare(opt, err)) << h;
        EXPECT_NE(err.find("bad header"), std::string::npos) << h << ": " << err;
    }
}
