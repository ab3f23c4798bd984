/*
 * Gives the tool broken data sets and wrong command lines, and checks that it fails with the right
 * status and a message that points at the fault. The first test is a table: every case is written
 * as bad.json next to a valid good.json, run, and judged by its error text and by the output
 * folder still being absent. The second test covers failures outside the data. Status 1 stands for
 * bad data, a missing input folder or a failed write, and status 2 for a wrong number of
 * arguments.
 */
#include "standin_fixture.h"

#include <fstream>

namespace {

// One faulty data file and the error expected for it. The fragments are searched for separately,
// so their order in the message and the words between them are free, but the quoted names inside a
// fragment must match exactly.
struct BadCase {
    // Used only to label a failed check, since all cases run inside one test.
    const char* what;
    const char* text;
    std::vector<std::string> says; // each must appear in the error
};

} // namespace

// Holds the tool to two promises: the message says which file, entry and key are at fault, and a
// fault anywhere stops the whole run before the first write.
TEST_F(StandinTest, BadDataIsNamedAndNothingIsWritten) {
    // Some faults show only when entries are compared. An event at 1.5 fails because "idle" lasts
    // 1, and that length appears as the upper bound in the message. The last case never names the
    // same file twice: k.json without slots gets the default "body" picture in k_img, which is
    // just the path the picture entry claims. A new case should break one rule and quote the part
    // of the message that belongs to that rule, or it may pass because of another error.
    const BadCase cases[] = {
        {"broken JSON", R"({"pictures": [)", {"bad.json", "not valid JSON"}},
        {"not an object", R"([1, 2])", {"bad.json", "must be an object"}},
        {"misspelt key",
         R"({"pictures": [{"file": "a.png", "w": 2, "h": 2, "color": "#ffffff"}]})",
         {"bad.json: pictures[0] \"a.png\"", "unknown key \"color\""}},
        {"unknown section", R"({"picture": []})", {"bad.json", "unknown key \"picture\""}},
        {"zero width",
         R"({"pictures": [{"file": "a.png", "w": 0, "h": 2}]})",
         {"\"a.png\"", "\"w\" must be"}},
        {"fractional frames",
         R"({"pictures": [{"file": "a.png", "w": 2, "h": 2, "frames": 1.5}]})",
         {"\"frames\" must be a whole number"}},
        {"missing height", R"({"pictures": [{"file": "a.png", "w": 2}]})", {"\"h\" is missing"}},
        {"bad colour",
         R"({"pictures": [{"file": "a.png", "w": 2, "h": 2, "colour": "red"}]})",
         {"\"colour\""}},
        {"bad shape", R"({"pictures": [{"file": "a.png", "w": 2, "h": 2, "shape": "star"}]})", {"\"shape\""}},
        {"line without points",
         R"({"pictures": [{"file": "a.png", "w": 8, "h": 8, "shape": "line", "line_width": 2}]})",
         {"\"points\""}},
        {"points on a rect",
         R"({"pictures": [{"file": "a.png", "w": 8, "h": 8, "points": [[0, 0], [4, 4]]}]})",
         {"belong to the \"line\" shape"}},
        {"escaping path", R"({"pictures": [{"file": "../a.png", "w": 2, "h": 2}]})", {"\"file\"", "\"..\""}},
        {"absolute path", R"({"sounds": [{"file": "/tmp/a.ogg", "length": 1}]})", {"must be relative"}},
        {"wrong extension", R"({"sounds": [{"file": "snd/a.wav", "length": 1}]})", {"must end in \".ogg\""}},
        {"picture read as skeleton",
         R"({"pictures": [{"file": "a.json.png", "w": 2, "h": 2}]})",
         {"read it as a skeleton"}},
        {"no length", R"({"sounds": [{"file": "a.ogg", "kind": "tone"}]})", {"\"length\" is missing"}},
        {"font without a face", R"({"fonts": [{"file": "fonts/font_6.json", "size": 24}]})", {"\"face\""}},
        {"font too small",
         R"({"fonts": [{"file": "fonts/font_6.json", "face": "Noto Sans", "size": 2}]})",
         {"\"size\" must be"}},
        {"font flag not a flag",
         R"({"fonts": [{"file": "fonts/font_6.json", "face": "Noto Sans", "size": 24, "bold": 1}]})",
         {"\"bold\" must be true or false"}},
        {"bad kind", R"({"sounds": [{"file": "a.ogg", "length": 1, "kind": "noise"}]})", {"\"kind\""}},
        {"event of a missing animation",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "events": [{"anim": "run", "name": "step", "time": 0.1}]}]})",
         {"bad.json: skeletons[0] \"k.json\": events[0]", "\"run\""}},
        {"event after the animation's end",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "events": [{"anim": "idle", "name": "step", "time": 1.5}]}]})",
         {"\"time\" must be a number from 0 to 1"}},
        {"zero-length animation",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 0}}]})",
         {"animation \"idle\""}},
        {"lift of a missing animation",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1}, "lifts": {"jump": [[0, 1]]}}]})",
         {"lift \"jump\""}},
        {"lift keys out of order",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "lifts": {"idle": [[0.5, 1], [0.2, 0]]}}]})",
         {"lift \"idle\"", "rising time"}},
        {"lift key past the end",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1}, "lifts": {"idle": [[2, 1]]}}]})",
         {"lift \"idle\""}},
        {"move of a missing bone",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "moves": [{"anim": "idle", "bone": "arm", "rotate": [[0, 0], [1, 90]]}]}]})",
         {"moves[0]", "\"arm\" is not a bone"}},
        {"move of the root",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "moves": [{"anim": "idle", "bone": "root", "rotate": [[0, 0]]}]}]})",
         {"moves[0]", "root"}},
        {"move keys past the end or with a value missing",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
             "moves": [{"anim": "idle", "bone": "arm", "translate": [[0, 0, 0], [2, 5, 0]]},
                       {"anim": "idle", "bone": "arm", "scale": [[0, 1]]}]}]})",
         {"moves[0]", "\"translate\" must list [time, x, y] keys"}},
        {"move with no keys",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
             "moves": [{"anim": "idle", "bone": "arm"}]}]})",
         {"moves[0]", "needs"}},
        {"move of a missing animation",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "animations": {"idle": 1},
             "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
             "moves": [{"anim": "run", "bone": "arm", "rotate": [[0, 0]]}]}]})",
         {"moves[0]", "\"run\""}},
        {"bone with an unknown parent",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "bones": [{"name": "root"}, {"name": "a", "parent": "b"}]}]})",
         {"bones[1]", "\"parent\""}},
        {"slot on an unknown bone",
         R"({"skeletons": [{"file": "k.json", "w": 2, "h": 2, "slots": [{"name": "s", "bone": "x"}]}]})",
         {"slots[0]", "\"x\" is not a bone"}},
        {"main-tree file inside a pack",
         R"({"packs": ["games/dino"], "pictures": [{"file": "games/dino/a.png", "w": 2, "h": 2}]})",
         {"pack \"games/dino\""}},
        {"pack file outside its pack",
         R"({"pictures": [{"file": "games/a.png", "w": 2, "h": 2, "pack": "games/dino"}]})",
         {"must lie in its folder"}},
        {"nested packs", R"({"packs": ["games", "games/dino"]})", {"lies inside pack \"games\""}},
        {"file in the packs folder",
         R"({"pictures": [{"file": "packs/a.png", "w": 2, "h": 2}]})",
         {"\"packs/\""}},
        {"voice of an unlisted language",
         R"({"voices": [{"file": "v.ogg", "length": 1, "langs": ["fr"]}]})",
         {"voices[0] \"v.ogg\"", "language \"fr\""}},
        {"games as a language", R"({"languages": ["games"]})", {"\"games\""}},
        {"one file written twice",
         R"({"pictures": [{"file": "a.png", "w": 2, "h": 2}, {"file": "a.png", "w": 4, "h": 4}]})",
         {"pictures[1]", "pictures[0]", "\"a.png\""}},
        {"attachment over a picture",
         R"({"pictures": [{"file": "k_img/body.png", "w": 2, "h": 2}], "skeletons": [{"file": "k.json", "w": 2, "h": 2}]})",
         {"\"k_img/body.png\""}},
    };
    // The output folder is not removed between passes. If one case writes something, the absence
    // check at the end of the loop fails for that case and for those after it.
    for (const BadCase& c : cases) {
        // This file is valid in every pass. If files were built one by one as they were read,
        // ok.png could be written in spite of the fault in the other file.
        data_file("good.json", R"({"pictures": [{"file": "ok.png", "w": 2, "h": 2}]})");
        // The name is the same in every pass, so each case replaces the one before it and the
        // messages can be matched against "bad.json".
        data_file("bad.json", c.text);
        RunResult r = run();
        // EXPECT lets the loop go on after a failure, so one run reports every case that is wrong.
        EXPECT_EQ(r.status, 1) << c.what;
        for (const std::string& s : c.says)
            EXPECT_NE(r.err.find(s), std::string::npos) << c.what << ": " << r.err;
        // The whole data set is checked before anything is written.
        EXPECT_FALSE(std::filesystem::exists(out_dir)) << c.what;
    }
}

TEST_F(StandinTest, UsageAndUnwritableOutDirFail) {
    // The tool takes exactly an input and an output folder: one argument is too few, and the three
    // on the next line are too many.
    EXPECT_EQ(run({"only-one"}).status, 2);
    EXPECT_EQ(run({data_dir.string(), (root / "missing-data").string(), "x"}).status, 2);

    // The number of arguments is right here, so a missing input folder counts as a failed run with
    // status 1 and not as a usage error. The message must name the folder.
    RunResult missing = run({(root / "no-such-dir").string(), out_dir.string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no-such-dir"), std::string::npos);

    // The data itself is valid, so the run gets past checking and fails only when it writes. The
    // picture needs a folder named "a" in the output.
    data_file("core.json", R"({"pictures": [{"file": "a/b.png", "w": 2, "h": 2}]})");
    // The folder must exist first, because opening an ofstream does not create its parent folders.
    std::filesystem::create_directories(out_dir);
    // A plain file now holds the name "a", so no folder can be made there. The temporary stream
    // closes at the end of the statement, before the tool runs.
    std::ofstream(out_dir / "a") << "a file where a folder must go";
    RunResult blocked = run();
    EXPECT_EQ(blocked.status, 1);
    // The message must name the picture that could not be written, by its path in the data.
    EXPECT_NE(blocked.err.find("a/b.png"), std::string::npos) << blocked.err;
}
