// --help: every option the parser takes has one line of the usage, and the usage names nothing
// the parser refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/launch.h"

namespace {
// Turns lists of words into the argument array `parse_launch` expects and sets its verdicts
// against the text of `launch_usage`. `parse` puts "game" in front, where a program's own name
// stands, so the options begin at index 1. It takes its list by value and inserts before
// collecting pointers, because `argv` points into those strings and they must stay put until the
// call returns. `usage_lines` cuts the help text into lines, which the tests match by their
// opening characters, so the two-space indent before a flag matters.
bool parse(std::vector<std::string> args, LaunchOptions& o, std::string& err) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return parse_launch(static_cast<int>(argv.size()), argv.data(), o, err);
}

std::vector<std::string> usage_lines() {
    std::vector<std::string> out;
    std::istringstream in(launch_usage());
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}
} // namespace

TEST(LaunchHelp, HelpIsAnOptionOfItsOwn) {
    LaunchOptions o;
    std::string err;
    ASSERT_TRUE(parse({"--help"}, o, err)) << err;
    EXPECT_TRUE(o.help);
    // A fresh object, so the `help` set by the first parse can't carry over into this check.
    LaunchOptions plain;
    ASSERT_TRUE(parse({"--headless"}, plain, err));
    EXPECT_FALSE(plain.help);
}

TEST(LaunchHelp, EveryFlagHasExactlyOneLineAndEveryListedFlagParses) {
    // One valid value per option that takes one.
    const std::vector<std::vector<std::string>> flags = {{"--help"},
                                                         {"--headless"},
                                                         {"--frames", "3"},
                                                         {"--os", "windows"},
                                                         {"--lang", "fr"},
                                                         {"--online", "0"},
                                                         {"--save", "s"},
                                                         {"--assets", "a"},
                                                         {"--settings", "f"},
                                                         {"--window", "800x600"},
                                                         {"--seed", "7"},
                                                         {"--touch", "5:10,20"},
                                                         {"--screenshot", "x.png"},
                                                         {"--screenshot-at", "9"},
                                                         {"--record", "r"},
                                                         {"--replay", "p"},
                                                         {"--monkey", "1"},
                                                         {"--monkey-share", "2/4"}};
    const auto lines = usage_lines();
    for (const auto& f : flags) {
        LaunchOptions o;
        std::string err;
        EXPECT_TRUE(parse(f, o, err)) << f[0] << ": " << err;
        int count = 0;
        // `rfind` with position 0 matches only at the start of the line. The space after the name
        // keeps "--screenshot" from also counting the "--screenshot-at" line, and "--monkey" the
        // "--monkey-share" one.
        for (const auto& l : lines)
            if (l.rfind("  " + f[0] + " ", 0) == 0) ++count;
        EXPECT_EQ(count, 1) << f[0];
    }
    // No line names a flag the list above (and so the parser) does not know.
    int flag_lines = 0;
    for (const auto& l : lines)
        if (l.rfind("  --", 0) == 0) ++flag_lines;
    // Each of the 18 flags has matched one line by now, so a 19th flag line could only be one
    // missing from the list.
    EXPECT_EQ(flag_lines, static_cast<int>(flags.size()));
}

TEST(LaunchHelp, AnUnknownOptionIsStillRefused) {
    LaunchOptions o;
    std::string err;
    EXPECT_FALSE(parse({"--halp"}, o, err));
    EXPECT_EQ(err, "unknown option: --halp");
}

TEST(LaunchHelp, AMonkeyShareIsOneOfNAtMostSixtyFour) {
    // K below 1, K above N, N of 0, N above 64, no slash, a letter, a negative K and a missing N
    // all end in the same message.
    for (const char* bad : {"0/4", "5/4", "1/0", "1/65", "2", "a/4", "-1/4", "1/"}) {
        LaunchOptions o;
        std::string err;
        EXPECT_FALSE(parse({"--monkey-share", bad}, o, err)) << bad;
        EXPECT_EQ(err, "bad --monkey-share (K/N, 1 <= K <= N <= 64)") << bad;
    }
    LaunchOptions o;
    std::string err;
    // 64 is the largest N accepted; K lands in `monkey_share` and N in `monkey_shares`.
    ASSERT_TRUE(parse({"--monkey-share", "3/64"}, o, err)) << err;
    EXPECT_EQ(o.monkey_share, 3);
    EXPECT_EQ(o.monkey_shares, 64);
}

TEST(LaunchHelp, TouchIsGivenInRoomCoordinates) {
    // The game maps a --touch through the view, so its help must not speak of window pixels.
    int seen = 0;
    for (const auto& l : usage_lines()) {
        if (l.rfind("  --touch ", 0) != 0) continue;
        ++seen;
        EXPECT_NE(l.find("room"), std::string::npos) << l;
        EXPECT_EQ(l.find("window"), std::string::npos) << l;
    }
    // Without this count the test would pass with nothing checked if no line matched.
    EXPECT_EQ(seen, 1);
}
