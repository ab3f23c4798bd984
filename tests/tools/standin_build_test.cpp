#include "standin_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using nlohmann::json;

namespace {

// Shared by four tests, so an edit here can move expectations in several of them: one more pack,
// for instance, changes the index size checked in the voices test. The events of "run" are listed
// later one first, 0.2 before 0.1, which gives the time order check something to sort.
const char* kTinyPack = R"({
  "languages": ["en", "fr", "de"],
  "packs": ["games/space"],
  "pictures": [
    {"file": "UI/menu/strip.png", "w": 20, "h": 10, "frames": 3, "colour": "#336699"},
    {"file": "sprites/spr_dot.png", "w": 40, "h": 30, "shape": "circle"},
    {"file": "sprites/frame.png", "w": 240, "h": 120, "shape": "frame", "colour": "#336699"},
    {"file": "sprites/spr_unit.png", "w": 1, "h": 1, "colour": "#ffffff"},
    {"file": "sprites/glass.png", "w": 100, "h": 60, "colour": "#336699", "opacity": 0.5},
    {"file": "sprites/find.png", "w": 100, "h": 60, "colour": "#336699", "clear_sides": 20},
    {"file": "games/dino/map.png", "w": 16, "h": 16, "pack": "games/dino"}
  ],
  "skeletons": [
    {"file": "UI/menu/train.json", "w": 64, "h": 48, "skins": ["red"],
     "animations": {"idle": 1.5, "run": 0.25},
     "events": [{"anim": "run", "name": "step", "time": 0.2}, {"anim": "run", "name": "puff", "time": 0.1}]},
    {"file": "games/x/rig.json", "w": 100, "h": 80,
     "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "length": 30}],
     "slots": [{"name": "body"}, {"name": "hand", "bone": "arm", "attachment": "hand_a", "w": 20, "h": 12}],
     "animations": {"wave": 2, "rest": 1},
     "moves": [{"anim": "wave", "bone": "arm", "translate": [[0, 0, 0], [2, 40, -5]],
                "rotate": [[0, 0], [1, 30]], "scale": [[0.5, 1, 1], [2, 2, 0.5]]}]}
  ],
  "sounds": [
    {"file": "snd/tone.ogg", "length": 0.37},
    {"file": "snd/quiet.ogg", "length": 0.5, "kind": "silence"}
  ],
  "voices": [
    {"file": "common/hello.ogg", "length": 1.25},
    {"file": "common/only_fr.ogg", "length": 0.3, "langs": ["en", "fr"]}
  ]
})";

// Takes the length of an animation as the latest key time over all its bone timelines. Events are
// not looked at, and an animation without keys gives 0. For "wave" the arm's translate and scale
// end at 2 and its rotate at 1, so the result is 2.
double duration(const json& anim) {
    double longest = 0;
    for (const auto& [bone, timelines] : anim["bones"].items())
        for (const auto& [kind, keys] : timelines.items())
            for (const json& k : keys)
                longest = std::max(longest, k["time"].get<double>());
    return longest;
}

} // namespace

TEST_F(StandinTest, PicturesHaveTheirSizeFramesAndShape) {
    data_file("core.json", kTinyPack);
    RunResult r = run();
    ASSERT_EQ(r.status, 0) << r.err;

    // The second sample, x = 50, is the middle of the third frame, which covers columns 40 to 59.
    // The picture's "w" is the width of one frame, not of the strip.
    PngInfo strip = png("UI/menu/strip.png");
    ASSERT_TRUE(strip.ok);
    EXPECT_EQ(strip.w, 60); // three 20-wide frames side by side
    EXPECT_EQ(strip.h, 10);
    EXPECT_EQ(strip.at(10, 5), 0x336699ffu); // the given colour inside each frame
    EXPECT_EQ(strip.at(50, 5), 0x336699ffu);
    EXPECT_NE(strip.at(0, 0), 0x336699ffu); // a darker border

    PngInfo dot = png("sprites/spr_dot.png");
    ASSERT_TRUE(dot.ok);
    EXPECT_EQ(dot.w, 40);
    // Pixels are packed with red in the top byte and alpha in the lowest, so masking with 0xff
    // leaves the alpha alone.
    EXPECT_EQ(dot.at(0, 0) & 0xff, 0u); // outside the circle: transparent
    EXPECT_EQ(dot.at(20, 2) & 0xff, 0xffu);

    PngInfo frame = png("sprites/frame.png");
    ASSERT_TRUE(frame.ok);
    EXPECT_EQ(frame.at(120, 60) & 0xff, 0u) << "hollow: transparent in the middle";
    EXPECT_EQ(frame.at(5, 60), 0x336699ffu) << "its band of 10 pixels in the colour";
    // The band covers columns 0 to 9, so column 11 is already in the hollow. On the far side it
    // starts again at column 230 and row 110, the pixel checked next.
    EXPECT_EQ(frame.at(11, 60) & 0xff, 0u);
    EXPECT_EQ(frame.at(230, 110) & 0xff, 0xffu);

    PngInfo glass = png("sprites/glass.png");
    ASSERT_TRUE(glass.ok);
    // An opacity of 0.5 gives alpha 0x80, which is 127.5 rounded up. The colour bytes stay as
    // given and are not multiplied by the alpha.
    EXPECT_EQ(glass.at(8, 50), 0x33669980u) << "the fill half seen through";
    EXPECT_EQ(glass.at(0, 30) & 0xff, 0xffu) << "its border whole";

    PngInfo find = png("sprites/find.png");
    ASSERT_TRUE(find.ok);
    EXPECT_EQ(find.w, 100);
    // With 20 clear columns on each side of a 100-wide picture, the shape takes columns 20 to 79.
    // Columns 19 and 80 are the nearest clear ones, and the full width stays 100.
    EXPECT_EQ(find.at(19, 30) & 0xff, 0u) << "clear at the left";
    EXPECT_EQ(find.at(80, 30) & 0xff, 0u) << "and at the right";
    EXPECT_EQ(find.at(20, 30) & 0xff, 0xffu) << "the shape in the middle, its border first";
    EXPECT_EQ(find.at(25, 50), 0x336699ffu);

    PngInfo unit = png("sprites/spr_unit.png");
    ASSERT_TRUE(unit.ok);
    EXPECT_EQ(unit.w * unit.h, 1);
    // A single pixel has no room for both border and fill. It must be the plain colour, without
    // the darker border seen on the strip.
    EXPECT_EQ(unit.at(0, 0), 0xffffffffu);
}

TEST_F(StandinTest, SkeletonsHaveExactAnimationsEventsSkinsAndAttachments) {
    data_file("core.json", kTinyPack);
    ASSERT_EQ(run().status, 0);

    json k = read_json("UI/menu/train.json");
    // read_json does not throw on a missing or broken file, so this check is what stops the test
    // before the lookups below.
    ASSERT_TRUE(k.is_object());
    EXPECT_EQ(k["skeleton"]["images"], "./train_img/");
    EXPECT_EQ(k["skeleton"]["width"], 64);
    EXPECT_DOUBLE_EQ(duration(k["animations"]["idle"]), 1.5);
    EXPECT_DOUBLE_EQ(duration(k["animations"]["run"]), 0.25);
    EXPECT_EQ(k["animations"].size(), 2u);
    EXPECT_TRUE(k["events"].contains("step"));
    EXPECT_TRUE(k["events"].contains("puff"));
    const json& ev = k["animations"]["run"]["events"];
    // The size is asserted first because ev is const, and indexing a const array past its end is
    // undefined.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0]["name"], "puff"); // in time order
    EXPECT_DOUBLE_EQ(ev[1]["time"].get<double>(), 0.2);
    // An animation without events must have no "events" key at all, not an empty list.
    EXPECT_FALSE(k["animations"]["idle"].contains("events"));

    // Default rig: one root bone, a slot "body" showing a region of the skeleton's size.
    ASSERT_EQ(k["bones"].size(), 1u);
    EXPECT_EQ(k["slots"][0]["name"], "body");
    EXPECT_EQ(k["slots"][0]["attachment"], "body");
    // One skin comes from the data, "red", and "default" is added in front of it, which makes two.
    ASSERT_EQ(k["skins"].size(), 2u);
    EXPECT_EQ(k["skins"][0]["name"], "default");
    // The lookup goes by slot name and then by attachment name, and both are "body" in the default
    // rig.
    const json& region = k["skins"][0]["attachments"]["body"]["body"];
    EXPECT_EQ(region["type"], "region");
    EXPECT_EQ(region["width"], 64);
    // Without a "path" the picture is found by the attachment's own name, so body.png must lie in
    // the images folder named above. The red skin uses the same attachment name for another
    // picture and therefore needs a path.
    EXPECT_FALSE(region.contains("path"));
    PngInfo body = png("UI/menu/train_img/body.png");
    EXPECT_TRUE(body.ok && body.w == 64 && body.h == 48);
    std::string red_path = k["skins"][1]["attachments"]["body"]["body"]["path"];
    EXPECT_TRUE(png("UI/menu/train_img/" + red_path + ".png").ok);

    json rig = read_json("games/x/rig.json");
    ASSERT_EQ(rig["bones"].size(), 2u);
    EXPECT_EQ(rig["bones"][1]["parent"], "root");
    EXPECT_EQ(rig["slots"][1]["bone"], "arm");
    // The hand slot gives its own size, 20 by 12, so its region and its picture follow that and
    // not the 100 by 80 of the skeleton.
    EXPECT_EQ(rig["skins"][0]["attachments"]["hand"]["hand_a"]["height"], 12);
    PngInfo hand = png("games/x/rig_img/hand_a.png");
    EXPECT_TRUE(hand.ok && hand.w == 20 && hand.h == 12);
    EXPECT_DOUBLE_EQ(duration(rig["animations"]["wave"]), 2.0);
    // The arm's keys in the animation it moves in, and in no other.
    const json& arm = rig["animations"]["wave"]["bones"]["arm"];
    ASSERT_EQ(arm["translate"].size(), 2u);
    // A key listed as [2, 40, -5] is time, x, y and becomes an object with those names. A rotate
    // key has one number after the time, stored as "value".
    EXPECT_EQ(arm["translate"][1], (json{{"time", 2.0}, {"x", 40.0}, {"y", -5.0}}));
    EXPECT_EQ(arm["rotate"][1], (json{{"time", 1.0}, {"value", 30.0}}));
    // The first scale key stays at 0.5: no extra key is put in front of it at time 0.
    EXPECT_EQ(arm["scale"][0], (json{{"time", 0.5}, {"x", 1.0}, {"y", 1.0}}));
    EXPECT_FALSE(rig["animations"]["rest"]["bones"].contains("arm"));
}

TEST_F(StandinTest, FontsAreDescribedByFaceAndSize) {
    data_file("text.json", R"({"fonts": [
        {"file": "fonts/font_6.json", "face": "Noto Sans", "size": 24, "bold": true},
        {"file": "fonts/font_2.json", "face": "Roboto", "size": 18}]})");
    RunResult r = run();
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(out("fonts/font_6.json"));
    json six = json::parse(in, nullptr, false);
    // The whole object is compared, so an extra key would fail too. Flags left out of the data,
    // such as "italic" here, are written as false.
    EXPECT_EQ(six, (json{{"face", "Noto Sans"}, {"size", 24}, {"bold", true}, {"italic", false}}));
    std::ifstream in2(out("fonts/font_2.json"));
    json two = json::parse(in2, nullptr, false);
    EXPECT_EQ(two, (json{{"face", "Roboto"}, {"size", 18}, {"bold", false}, {"italic", false}}));
}

TEST_F(StandinTest, SoundsAreMonoOggOfTheGivenLength) {
    data_file("core.json", kTinyPack);
    ASSERT_EQ(run().status, 0);
    OggInfo tone = ogg("snd/tone.ogg");
    ASSERT_TRUE(tone.ok);
    EXPECT_EQ(tone.channels, 1);
    EXPECT_EQ(tone.rate, 22050);
    // 0.37 s at 22050 samples a second is 8158.5 samples, which no file can hold exactly, so the
    // length may be off by one sample.
    EXPECT_NEAR(tone.seconds, 0.37, 1.0 / 22050);
    EXPECT_GT(tone.peak, 0.05f);
    OggInfo quiet = ogg("snd/quiet.ogg");
    ASSERT_TRUE(quiet.ok);
    EXPECT_NEAR(quiet.seconds, 0.5, 1.0 / 22050);
    // Vorbis is a lossy format, so silence is held to a very small peak and not to exact zero.
    EXPECT_LT(quiet.peak, 0.001f);
}

TEST_F(StandinTest, VoicesAndPackFilesGoToTheirPackFoldersWithAnIndex) {
    data_file("core.json", kTinyPack);
    ASSERT_EQ(run().status, 0);

    // English is built in; the other languages are packs.
    EXPECT_NEAR(ogg("en/common/hello.ogg").seconds, 1.25, 1e-4);
    EXPECT_NEAR(ogg("packs/fr/common/hello.ogg").seconds, 1.25, 1e-4);
    EXPECT_TRUE(ogg("packs/de/common/hello.ogg").ok);
    EXPECT_TRUE(ogg("packs/fr/common/only_fr.ogg").ok);
    // This voice lists only "en" and "fr", so the German pack must not get it, even though "de" is
    // one of the languages.
    EXPECT_FALSE(std::filesystem::exists(out("packs/de/common/only_fr.ogg")));
    EXPECT_FALSE(std::filesystem::exists(out("fr")));

    // A pack file keeps its full path below packs/. Its pack, "games/dino", is not in the "packs"
    // list: naming it on the picture is enough.
    EXPECT_TRUE(png("packs/games/dino/map.png").ok);
    EXPECT_FALSE(std::filesystem::exists(out("games/dino/map.png")));
    EXPECT_TRUE(std::filesystem::is_directory(out("packs/games/space"))); // declared, still empty

    json index = read_json("packs/index.json");
    ASSERT_TRUE(index.is_object());
    // The four entries are fr, de, games/dino and games/space. English is not a pack and has no
    // entry.
    EXPECT_EQ(index.size(), 4u);
    // Sizes are taken from the files on disk, so the index is compared with what was really
    // written.
    auto bytes = [&](const char* rel) { return std::filesystem::file_size(out(rel)); };
    EXPECT_EQ(index["fr"]["files"], 2);
    EXPECT_EQ(index["fr"]["bytes"],
              bytes("packs/fr/common/hello.ogg") + bytes("packs/fr/common/only_fr.ogg"));
    EXPECT_EQ(index["de"]["files"], 1);
    EXPECT_EQ(index["games/dino"]["files"], 1);
    EXPECT_EQ(index["games/dino"]["bytes"], bytes("packs/games/dino/map.png"));
    EXPECT_EQ(index["games/space"]["files"], 0);
    EXPECT_FALSE(index.contains("en"));
}

TEST_F(StandinTest, DataFilesAreMergedInNameOrder) {
    data_file("b_shell.json", R"({"voices": [{"file": "v.ogg", "length": 0.2}]})");
    data_file("a_text.json", R"({"languages": ["ru", "en"]})");
    // This text is not JSON, so the run can succeed only if files of this kind are passed over.
    data_file("notes.txt", "not data");
    ASSERT_EQ(run().status, 0);
    // The language listed in one file reaches the voices of another.
    EXPECT_TRUE(ogg("packs/ru/v.ogg").ok);
    EXPECT_TRUE(ogg("en/v.ogg").ok);
}

TEST_F(StandinTest, WavVoicesAndTintStrips) {
    data_file("core.json", R"({
      "languages": ["en", "de"],
      "pictures": [{"file": "games/box.png", "w": 12, "h": 10, "frames": 2, "tint_strip": true}],
      "voices": [{"file": "delivery/gc_red.wav", "length": 0.5, "langs": ["de"]}]
    })");
    RunResult r = run();
    ASSERT_EQ(r.status, 0) << r.err;
    PngInfo box = png("games/box.png");
    ASSERT_TRUE(box.ok);
    EXPECT_EQ(box.w, 24);
    EXPECT_EQ(box.at(6, 5), 0xffffffffu) << "frame 0 plain white, for the game's tint";
    // Frame 1 starts at x = 12, so the offsets 6, 1 and 3 are columns within that frame. Column 3
    // is the last one of its 4-pixel band.
    EXPECT_EQ(box.at(12 + 6, 5) & 0xff, 0u) << "frame 1 hollow";
    EXPECT_EQ(box.at(12 + 1, 5), 0x303030ffu) << "inside a 4 px frame";
    EXPECT_EQ(box.at(12 + 3, 5), 0x303030ffu);

    // The fixture's ogg helper decodes Vorbis only, so the WAV file is read as raw bytes and its
    // header is checked by offset.
    std::ifstream in(out("packs/de/delivery/gc_red.wav"), std::ios::binary);
    ASSERT_TRUE(in);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 0.5 s gives 11025 samples of two bytes each, so with the 44 header bytes the file has 22094.
    ASSERT_EQ(bytes.size(), 44u + 2 * 11025) << "the canonical header and round(0.5 x 22050) samples";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // The rate is little-endian, and 22050 fits in its two low bytes. The casts keep a signed char
    // from spreading its sign bit into the sum.
    EXPECT_EQ(uint8_t(bytes[24]) | uint8_t(bytes[25]) << 8, 22050);
    EXPECT_EQ(uint8_t(bytes[22]), 1) << "mono";
    EXPECT_EQ(uint8_t(bytes[34]), 16) << "16-bit";

    // Writing the same file name replaces the first data set. No "frames" is given this time, so
    // there is no second frame for the hollow picture.
    data_file("core.json", R"({"pictures": [{"file": "games/b.png", "w": 4, "h": 4, "tint_strip": true}]})");
    EXPECT_NE(run().status, 0) << "a tint strip needs two frames";
}

TEST_F(StandinTest, ALinePictureIsABandAlongItsPointsAndClearElsewhere) {
    data_file("island.json", R"({"pictures": [{"file": "games/crack.png", "w": 100, "h": 40, "shape": "line",
      "points": [[10, 20], [50, 10], [90, 30]], "line_width": 6, "colour": "#202020"}]})");
    RunResult r = run();
    ASSERT_EQ(r.status, 0) << r.err;
    PngInfo p = png("games/crack.png");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.at(50, 10) & 0xff, 0xffu); // on a corner of the line
    // (30, 15) is halfway from (10, 20) to (50, 10), and (70, 20) is halfway from (50, 10) to (90,
    // 30). The point (50, 30) lies about 18 pixels from the second leg, far outside the 3 pixels
    // that the band reaches to each side.
    EXPECT_EQ(p.at(30, 15) & 0xff, 0xffu); // on the first leg
    EXPECT_EQ(p.at(70, 20) & 0xff, 0xffu); // on the second
    EXPECT_EQ(p.at(50, 30) & 0xff, 0u);    // beside it
    EXPECT_EQ(p.at(2, 2) & 0xff, 0u);
}
