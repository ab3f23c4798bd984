// A picture from the menu by taps: colouring, saving, taking back, coming alive, the next picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/room_goto_ext.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/room_persistence.h"
#include "tests/games/coloring/coloring_fixture.h"
#include "tests/support/looks_or_sound.h"
#include "tests/support/pack_without.h"
#include "tests/support/shots.h"

TEST(ColoringPlay, ATapColoursARegionAndSavesMapThumbAndProgress) {
    Coloring c;
    ASSERT_TRUE(c.boot());
    ASSERT_TRUE(c.to_gallery());
    ASSERT_TRUE(c.open_from_gallery(205, 110));
    auto* cv = Coloring::canvas();
    EXPECT_EQ(cv->numb, 1);
    EXPECT_EQ(cv->slots_cnt, 12);
    c.g.frames(30);
    c.tap(784, 201); // palette button 4
    EXPECT_EQ(cv->current_color, 3490034);
    auto [px, py] = Coloring::cell(2);
    c.tap(px, py);
    const auto map = read_json(c.file("saves/1.map"));
    // The map holds an entry for each number from 0 to 127, though this picture has 12 slots;
    // 16777215 is white and stands for uncoloured.
    ASSERT_EQ(map.size(), 128u);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(map[std::to_string(i)].get<int>(), i == 2 ? 3490034 : 16777215) << i;
    Image img;
    std::string err;
    ASSERT_TRUE(gfx_internal::image_load_png(c.file("saves/save_1.png"), img, err)) << err;
    EXPECT_EQ(img.w, 632);
    EXPECT_EQ(img.h, 378);
    // Looks at every seventh pixel both ways: the saved picture must be opaque, with no
    // see-through holes where nothing was painted.
    for (int y = 0; y < img.h; y += 7)
        for (int x = 0; x < img.w; x += 7)
            ASSERT_EQ(img.px(x, y)[3], 255) << x << "," << y;
    EXPECT_EQ(read_json(c.file("saves/progress.data"))["1"], 0);
    // The second tap puts the same colour on the same region. It must change nothing: the file
    // keeps its time, no new sound starts, and the history does not list region 2 twice, which
    // would cost an extra undo.
    const auto written = std::filesystem::last_write_time(c.file("saves/1.map"));
    const int sounds = cv->cur_sound;
    c.g.frames(60);
    c.tap(px, py);
    EXPECT_EQ(std::filesystem::last_write_time(c.file("saves/1.map")), written);
    EXPECT_EQ(cv->cur_sound, sounds);
    EXPECT_EQ(cv->tap_history, std::vector<int>{2});
}

namespace {
// Colours regions of picture 1 with the current colour, one tap each.
void paint(Coloring& c, std::initializer_list<int> regions) {
    for (int r : regions) {
        auto [x, y] = Coloring::cell(r);
        c.tap(x, y);
    }
}
// Each step needs the one before it, and && stops at the first that fails. The point (205, 110)
// lies on the first thumbnail, centred at (204.8, 115), so picture 1 opens.
bool open_one(Coloring& c) { return c.boot() && c.to_gallery() && c.open_from_gallery(205, 110); }
} // namespace

TEST(ColoringPlay, FillGrowsFromElevenAndEndsOnTheFifteenthDraw) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    auto [x, y] = Coloring::cell(0);
    // The finger stays down through the whole fill, so that each frame counted below is one draw
    // after the press.
    c.g.press(0, x, y);
    c.g.frames(1);
    EXPECT_NEAR(cv->fade_rad, 11.2, 1e-9);
    EXPECT_EQ(cv->fade_idx, 0);
    for (int k = 2; k <= 14; ++k) {
        c.g.frames(1);
        // The radius starts from 8 and is multiplied by 1.4 on each draw: 11.2 after the first,
        // about 889 after the fourteenth. The fill is still running then and ends on the next
        // draw.
        EXPECT_NEAR(cv->fade_rad, 8 * std::pow(1.4, k), 1e-6) << k;
        EXPECT_TRUE(cv->fade);
    }
    c.g.frames(1);
    EXPECT_FALSE(cv->fade);
    // 255 means that no region is filling. Zero could not say so, as it is a real region, and
    // region numbers stop at 127.
    EXPECT_EQ(cv->fade_idx, 255);
    c.g.release(0, x, y);
    c.g.frames(1);
}

TEST(ColoringPlay, CompletionComesAliveThenNextLeadsToPictureTwo) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    paint(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    auto [x, y] = Coloring::cell(11);
    // The last region is pressed by hand instead of through paint(), so that the frame on which
    // the picture became complete is known exactly.
    c.g.press(0, x, y);
    c.g.frames(1);
    ASSERT_EQ(cv->slots_tap_cnt, 12);
    const long long last = c.g.frame();
    c.g.release(0, x, y);
    ASSERT_TRUE(c.g.run_until([&] { return cv->live; }, 200));
    // The picture comes alive 150 frames after the completing tap, counted from the press and not
    // from the release.
    EXPECT_EQ(c.g.frame() - last, 150);
    EXPECT_EQ(cv->skeleton()->animation(), "start") << looks_or_sound;
    // The animation's name changes first and its sound is heard a frame later; the same holds for
    // "idle" below.
    c.g.frames(1);
    EXPECT_EQ(playing("coloring/snd/1_start.ogg"), 1) << looks_or_sound;
    auto* next = coloring_next_btn();
    ASSERT_TRUE(c.g.run_until([&] { return cv->skeleton()->animation() == "idle"; }, 200));
    c.g.frames(1);
    EXPECT_EQ(playing("coloring/snd/1_idle.ogg"), 1) << looks_or_sound;
    EXPECT_TRUE(next->shown);
    // The button gains 0.1 of alpha per frame from the first frame it is shown. The ten frames
    // after these checks bring it to full strength before the picture is kept.
    EXPECT_NEAR(next->image_alpha, 0.1, 1e-9);
    c.g.frames(1);
    EXPECT_NEAR(next->image_alpha, 0.2, 1e-9);
    c.g.frames(10);
    KeptShot alive = keep_shot(c.g, "coloring_alive.png");
    ASSERT_TRUE(alive.ok());
    const ShotPixel on_next = pixel_at_room(alive, next->x, next->y + 20);
    const ShotPixel red = pixel_at_room(alive, Coloring::cell(10).first, Coloring::cell(10).second + 20);
    // Colours keep red in the low byte and green in the next, hence the mask and the shift. The
    // wide tolerance of 30 leaves room for shading in the drawn picture.
    EXPECT_NEAR(red.r, cv->colors[10] & 255, 30) << red << looks_or_sound;
    EXPECT_NEAR(red.g, (cv->colors[10] >> 8) & 255, 30) << red << looks_or_sound;
    EXPECT_NE(on_next, red) << "the next button stands over the picture" << looks_or_sound;
    c.tap(next->x, next->y);
    // While the room changes there may be no canvas, so the pointer is tested before its number is
    // read.
    ASSERT_TRUE(c.g.run_until([] { return Coloring::canvas() && Coloring::canvas()->numb == 2; }, 60));
    EXPECT_EQ(global.cur_coloring, 2);
    c.g.frames(5);
    auto [x2, y2] = std::pair{371.0, 275.0};
    c.tap(x2, y2);
    // A tap on the new canvas must save under the new number, which shows that picture 2 is not
    // merely displayed but takes colour.
    EXPECT_TRUE(std::filesystem::exists(c.file("saves/2.map")));
}

TEST(ColoringPlay, UndoCancelsTheStartAndStopsALivePicture) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    paint(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Sixty frames is well inside the 150 that completion waits, so the undo below meets a timer
    // that is still running.
    c.g.frames(60);
    auto* clean = coloring_clean_btn();
    c.tap(clean->x, clean->y);
    EXPECT_EQ(cv->slots_tap_cnt, 11);
    // Long enough to pass the moment the first completion would have come alive. If the undo left
    // the timer running, live would be true here with only 11 regions coloured.
    c.g.frames(150);
    EXPECT_FALSE(cv->live) << "the completion timer was cancelled";
    // Colouring the region again must arm the wait afresh; the limit of 400 frames covers those
    // 150 and the whole "start" animation.
    paint(c, {11});
    ASSERT_TRUE(c.g.run_until([&] { return cv->skeleton()->animation() == "idle"; }, 400));
    c.g.frames(12);
    ASSERT_TRUE(coloring_next_btn()->shown);
    c.tap(clean->x, clean->y);
    EXPECT_FALSE(cv->live);
    // An undo on a live picture puts the skeleton back to "start" and holds it there with
    // image_speed 0. The next button loses its alpha too, so that it fades in from nothing the
    // next time.
    EXPECT_EQ(cv->skeleton()->animation(), "start");
    EXPECT_EQ(cv->image_speed, 0);
    EXPECT_FALSE(coloring_next_btn()->shown);
    EXPECT_EQ(coloring_next_btn()->image_alpha, 0);
}

TEST(ColoringPlay, CleanHeldTakesBackEveryFourthFrameUntilNothingIsLeft) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    paint(c, {0, 3, 6});
    ASSERT_TRUE(std::filesystem::exists(c.file("saves/save_1.png")));
    c.g.frames(60); // the colouring sound has ended
    auto* clean = coloring_clean_btn();
    c.g.press(0, clean->x, clean->y);
    std::vector<int> undone_at;
    int long_heard = 0;
    for (int f = 1; f <= 30; ++f) {
        const int before = cv->slots_tap_cnt;
        c.g.frames(1);
        // Notes the button's own hold counter on each frame that took a region back. The first
        // goes at 16 and the others 4 apart, so three regions are gone at 24, inside the 30 frames
        // of the loop.
        if (cv->slots_tap_cnt < before) undone_at.push_back(clean->tap_cnt);
        long_heard += playing("snd_coloring_clear_long.ogg");
    }
    EXPECT_EQ(undone_at, (std::vector<int>{16, 20, 24}));
    EXPECT_GT(long_heard, 0);
    EXPECT_FALSE(clean->active);
    c.g.release(0, clean->x, clean->y);
    c.g.frames(20);
    EXPECT_EQ(cv->col_mix[6], 0) << "faded to white in 15 frames";
    // With nothing left coloured the saved picture is removed and the map becomes an empty object,
    // not 128 white entries, so no blank painting is left for a thumbnail to show.
    EXPECT_FALSE(std::filesystem::exists(c.file("saves/save_1.png")));
    EXPECT_TRUE(read_json(c.file("saves/1.map")).empty());
}

TEST(ColoringPlay, ReopeningShowsTheColoursAndTheFirstUndoTakesTheHighest) {
    Coloring c([](const std::filesystem::path& save) {
        std::filesystem::create_directories(save / "saves");
        // The keys are out of order on purpose, and 200 is beyond the last region number, 127, so
        // three of the four entries count.
        std::ofstream(save / "saves/1.map") << R"({"3": 3490034, "9": 62207, "1": 90377, "200": 5})";
    });
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    EXPECT_EQ(cv->slots_tap_cnt, 3);
    // The file does not record the order of the taps, so the history is rebuilt by rising region
    // number. The undo below takes its last entry, region 9.
    EXPECT_EQ(cv->tap_history, (std::vector<int>{1, 3, 9}));
    // A colour from a save stands at full strength at once; it does not grow in like a tap's fill.
    EXPECT_EQ(cv->col_mix[9], 1);
    EXPECT_TRUE(coloring_clean_btn()->active);
    c.tap(coloring_clean_btn()->x, coloring_clean_btn()->y);
    EXPECT_EQ(cv->colors[9], 16777215);
    EXPECT_EQ(read_json(c.file("saves/1.map"))["3"], 3490034);
}

TEST(ColoringPlay, DamagedSavesOpenWhiteAndAreKeptAside) {
    Coloring c([](const std::filesystem::path& save) {
        std::filesystem::create_directories(save / "saves");
        std::ofstream(save / "saves/1.map") << R"({"0": 3490)";
        // This file parses, but four values are no colour: a fraction, a text, a negative number
        // and one above 16777215. Each is read as white by itself, and the good entry 4 keeps its
        // colour. The cut-off map of picture 1 is lost as a whole instead.
        std::ofstream(save / "saves/2.map")
            << R"({"0": 1.5, "1": "red", "2": -3, "3": 99999999, "4": 62207})";
    });
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    EXPECT_EQ(cv->slots_tap_cnt, 0);
    EXPECT_TRUE(c.g.debug_has("saves/1.map cannot be read"));
    // The copy kept aside holds the damaged bytes just as they were.
    EXPECT_EQ(read_text(c.file("saves/1.map.broken")), R"({"0": 3490)");
    const auto colors = coloring_read_map(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(colors[i], 16777215) << i;
    EXPECT_EQ(colors[4], 62207);
}

TEST(ColoringPlay, APictureWithoutASkeletonLeavesForTheGallery) {
    Coloring c;
    ASSERT_TRUE(c.boot());
    // The number is set and the room entered directly, since the gallery is not needed to ask for
    // a picture 0.
    global.cur_coloring = 0;
    room_goto_ext(Coloring::paint_room());
    ASSERT_TRUE(c.g.run_until_room(Coloring::gallery_room(), 300));
    EXPECT_TRUE(c.g.debug_has("coloring: picture 0 has no slots to list"));
}

// The next picture cannot be read while an interstitial is due: the gallery, and no room kept
// behind the curtain, so the next picture opened is whole.
TEST(ColoringPlay, ANextPictureThatCannotBeReadLeavesForTheGalleryAndTheNextOneOpensWhole) {
    // Declared before the game, so it is destroyed after it: the setup function holds a reference
    // to p.
    PackWithout p{"games/coloring/2/anim.json"};
    Coloring c([&](const std::filesystem::path&) { p.use(); });
    ASSERT_TRUE(open_one(c));
    c.g.platform().ads().answer_inter_load(true);
    c.g.frames(1);
    paint(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    auto* next = coloring_next_btn();
    // Waits until the button is fully opaque as well as shown; the limit covers the 150 frames
    // before the picture comes alive, its "start" animation and the fade.
    ASSERT_TRUE(c.g.run_until([&] { return next->shown && next->image_alpha >= 1; }, 600));
    c.tap(next->x, next->y);
    ASSERT_TRUE(c.g.run_until_room(Coloring::gallery_room(), 300));
    EXPECT_TRUE(c.g.debug_has("coloring: picture 2 has no slots to list"));
    EXPECT_FALSE(room_is_persistent_now(Coloring::paint_room()));
    ASSERT_TRUE(c.open_from_gallery(205, 110));
    EXPECT_EQ(Coloring::canvas()->numb, 1);
    // One full palette of 4 by 5 buttons and one control: a room wrongly kept and entered again
    // would show up here as missing or doubled instances.
    EXPECT_EQ(instance_number<obj_g15_color_btn>(), 20);
    EXPECT_EQ(instance_number<obj_g15_control>(), 1);
    EXPECT_NE(coloring_play_btn(), nullptr);
}

// The gallery's frames are what a picture is chosen by: without their file the thumbnails still
// take the tap, over the frame's size.
TEST(ColoringPlay, WithoutTheFramesPictureAThumbnailStillOpensItsPicture) {
    PackWithout p{"games/coloring/pictures_frame.png"};
    Coloring c([&](const std::filesystem::path&) { p.use(); });
    ASSERT_TRUE(c.boot() && c.to_gallery());
    EXPECT_TRUE(c.g.debug_has("pictures_frame.png"));
    // The tap at (325, 190) is 120.2 right of the thumbnail's centre, just past the preview's half
    // width of 118, so it is the frame's size that must catch it.
    ASSERT_TRUE(c.open_from_gallery(205 + 120, 110 + 80)) << "the frame's corner";
    EXPECT_EQ(Coloring::canvas()->numb, 1);
}

// The finished picture's next button is its only way on: without its file it is still drawn,
// takes a tap near its edge and opens picture 2.
TEST(ColoringPlay, WithoutTheNextButtonsPictureItIsStillSeenAndOpensPictureTwo) {
    PackWithout p{"games/coloring/btn_next.png"};
    Coloring c([&](const std::filesystem::path&) { p.use(); });
    ASSERT_TRUE(open_one(c));
    EXPECT_TRUE(c.g.debug_has("btn_next.png"));
    paint(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    auto* next = coloring_next_btn();
    ASSERT_TRUE(c.g.run_until([&] { return next->shown && next->image_alpha >= 1; }, 600));
    EXPECT_TRUE(sprite_exists(next->sprite_index)) << "something to see";
    c.tap(next->x + 40, next->y + 30); // inside the real button's 96 x 72 drawn box, off its middle
    ASSERT_TRUE(c.g.run_until([] { return Coloring::canvas() && Coloring::canvas()->numb == 2; }, 60));
    EXPECT_EQ(global.cur_coloring, 2);
}

// A region whose picture could not be read is drawn flat and still takes its colour, so the
// picture can be finished and comes alive.
TEST(ColoringPlay, WithoutARegionsPictureItIsStillColouredAndThePictureComesAlive) {
    PackWithout p{"games/coloring/1/anim_img/slot0.png"};
    Coloring c([&](const std::filesystem::path&) { p.use(); });
    ASSERT_TRUE(open_one(c));
    EXPECT_TRUE(c.g.debug_has("slot0"));
    auto* cv = Coloring::canvas();
    paint(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // All 12 must count, the one without a picture too; otherwise the picture could never be
    // completed.
    EXPECT_EQ(cv->slots_tap_cnt, 12);
    c.g.frames(20); // the fill has grown over the region
    KeptShot shot = keep_shot(c.g, "coloring_region_without_picture.png");
    ASSERT_TRUE(shot.ok());
    const auto [x0, y0] = Coloring::cell(0);
    const ShotPixel flat = pixel_at_room(shot, x0, y0);
    EXPECT_NEAR(flat.r, cv->colors[0] & 255, 30) << flat << " the region shows its colour";
    EXPECT_NEAR(flat.g, (cv->colors[0] >> 8) & 255, 30) << flat;
    EXPECT_NEAR(flat.b, (cv->colors[0] >> 16) & 255, 30) << flat;
    EXPECT_TRUE(c.g.run_until([&] { return cv->live; }, 300));
}

TEST(ColoringPlay, TheBackButtonLeadsToTheGallery) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    c.g.frames(30);
    c.tap(back->x, back->y);
    ASSERT_TRUE(c.g.run_until_room(Coloring::gallery_room(), 300));
    EXPECT_FALSE(instance_exists<obj_g15_control>());
}

TEST(ColoringPlay, TheHintPulsesThePlainlyNamedLowestWhiteRegionAndATapEndsIt) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    paint(c, {1, 2, 3, 4, 5, 6}); // region 7 is named "slot_7": never hinted
    // The last tap's frame armed the timer for 480 frames on; the wait is run short from there.
    EXPECT_EQ(cv->alarm[1], 480 - 1 + 1 - 1) << "one frame (the release) has passed";
    // An alarm of 3 fires on the third frame, so the hint is still off after two and on after one
    // more.
    cv->alarm[1] = 3;
    c.g.frames(2);
    EXPECT_FALSE(cv->help_show);
    c.g.frames(1);
    ASSERT_TRUE(cv->help_show);
    EXPECT_EQ(cv->help_targ, 8);
    int peaks = 0;
    for (int f = 0; f < 60; ++f) {
        c.g.frames(1);
        // Adds one for each frame on which the mix reaches its top of 0.6. Three peaks in 60
        // frames make a pulse of 20 frames, and the frame after them ends the hint and leaves the
        // region white.
        peaks += std::fabs(cv->col_mix[8] - 0.6) < 1e-6;
    }
    EXPECT_EQ(peaks, 3);
    c.g.frames(1);
    EXPECT_FALSE(cv->help_show);
    EXPECT_EQ(cv->col_mix[8], 0);
}

TEST(ColoringPlay, PlayIsActiveAtNineOfTenRegionsNotAtEight) {
    // By the bar's formula nine of ten gives 0.9 * 0.9 + 0.04 = 0.85, just enough, and eight gives
    // 0.76.
    for (int coloured : {9, 8}) {
        Coloring c([coloured](const std::filesystem::path& save) {
            std::filesystem::create_directories(save / "saves");
            std::ofstream map(save / "saves/5.map");
            map << "{";
            for (int i = 0; i < coloured; ++i)
                map << (i ? "," : "") << '"' << i << "\": 62207";
            map << "}";
        });
        ASSERT_TRUE(c.boot());
        ASSERT_TRUE(c.to_gallery());
        ASSERT_TRUE(c.open_from_gallery(204.8, 316.25)); // picture 5, ten regions
        ASSERT_EQ(Coloring::canvas()->slots_cnt, 10);
        c.g.frames(3);
        EXPECT_EQ(coloring_play_btn()->active, coloured == 9) << coloured;
    }
}

TEST(ColoringPlay, TheHitTestPrefersTheRegionDensestUnderTheFinger) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    // The picture is 960 wide, drawn at 0.69 around x 371, in four columns of 240. Its left side
    // is at 39.8 and the border between regions 0 and 1 at 39.8 + 165.6 = 205.4.
    const double edge = 371 - 480 * 0.69 + 240 * 0.69, row = Coloring::cell(0).second;
    // 7 units into region 1: region 0 still fills more of the outer window, region 1 the inner.
    EXPECT_EQ(cv->hit_region(edge + 7, row), 1);
    EXPECT_GT(cv->colors_count[0], 0);
    // The same distance on the other side gives region 0, with region 1 still inside the outer
    // window, so the choice is a real one both times.
    EXPECT_EQ(cv->hit_region(edge - 7, row), 0);
    EXPECT_GT(cv->colors_count[1], 0);
    EXPECT_EQ(cv->hit_region(Coloring::cell(6).first, Coloring::cell(6).second), 6);
    int inner = 0;
    for (int n : cv->mix_col_idxs)
        inner += n;
    EXPECT_EQ(inner, 400) << "the inner window lies wholly on region 6";
}

TEST(ColoringPlay, EachPaletteButtonTakesItsColourToTheCanvas) {
    // Row by row in palette order, four columns of five rows; blue in the high byte.
    const int want[20] = {12333924, 16742337, 13931007, 7542742,  3490034,  2194684,  62207,
                          8579578,  90377,    2995737,  6421364,  15369056, 12172307, 16707228,
                          3228555,  5807046,  13824252, 2039583,  11380127, 15458277};
    const int rgb[20][3] = {{100, 51, 188}, {193, 119, 255}, {255, 145, 212}, {214, 23, 115},
                            {242, 64, 53},  {252, 124, 33},  {255, 242, 0},   {250, 233, 130},
                            {9, 97, 1},     {25, 182, 45},   {116, 251, 97},  {96, 131, 234},
                            {19, 188, 185}, {156, 238, 254}, {139, 67, 49},   {198, 155, 88},
                            {252, 240, 210}, {31, 31, 31},   {159, 165, 173}, {229, 223, 235}};
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    for (int i = 0; i < 20; ++i) {
        // Checks the two tables against each other: the first colour is 100 + 51 * 256 + 188 *
        // 65536 = 12333924. Red and blue swapped would fail here.
        EXPECT_EQ(want[i], rgb[i][0] | rgb[i][1] << 8 | rgb[i][2] << 16) << i;
        EXPECT_NE(want[i], 16777215) << "white stands for uncoloured";
        // The remainder gives the column and the whole division the row: button 4 is at (784,
        // 201), button 19 at (970, 426).
        const double x = 784 + 62 * (i % 4), y = 126 + 75 * (i / 4);
        c.tap(x, y);
        EXPECT_EQ(cv->current_color, want[i]) << "button " << i << " at " << x << "," << y;
    }
    // The last colour goes onto a region.
    const auto [rx, ry] = Coloring::cell(3);
    c.tap(rx, ry);
    EXPECT_EQ(cv->colors[3], want[19]);
}

TEST(ColoringPlay, OnEqualRatiosTheHitTestTakesTheLowerRegion) {
    Coloring c;
    ASSERT_TRUE(open_one(c));
    auto* cv = Coloring::canvas();
    // Across the border of regions 0 and 1, and down across the border of regions 1 and 5: every
    // point the winner is the region of the highest ratio, the lower one on a tie.
    const double edge_x = 371 - 480 * 0.69 + 960 * 0.69 / 4, edge_y = 275 - 264 * 0.69 + 528 * 0.69 / 3;
    struct Line {
        double x0, y0, dx, dy;
    };
    // Each line starts 6 units before its border and takes 48 steps of 0.25, ending 6 units past
    // it.
    const Line lines[] = {{edge_x - 6, Coloring::cell(0).second, 0.25, 0},
                          {Coloring::cell(1).first, edge_y - 6, 0, 0.25}};
    int ties = 0, points = 0;
    for (const Line& l : lines)
        for (int k = 0; k <= 48; ++k) {
            const double x = l.x0 + l.dx * k, y = l.y0 + l.dy * k;
            // This call must come first: it refills colors_count and mix_col_idxs, from which the
            // expected winner is worked out below.
            const int got = cv->hit_region(x, y);
            int want = -1, tied = 0;
            double best = 0;
            for (int i = 0; i < coloring_regions; ++i) {
                // A region absent from the outer window has no ratio, and dividing by its zero
                // count must be avoided.
                if (cv->colors_count[size_t(i)] == 0) continue;
                const double ratio = double(cv->mix_col_idxs[size_t(i)]) / cv->colors_count[size_t(i)];
                // Regions are visited in rising order and only a strictly higher ratio replaces
                // the best, so a tie stays with the lower number. Equal fractions such as 100/200
                // and 50/100 divide to the same double, so comparing with == is exact.
                if (ratio > best) {
                    want = i, best = ratio, tied = 0;
                } else if (ratio == best && ratio > 0) {
                    ++tied;
                }
            }
            EXPECT_EQ(got, want) << x << "," << y;
            ASSERT_GE(want, 0);
            ties += tied > 0;
            ++points;
        }
    EXPECT_EQ(points, 98);
    // Without at least one tie on the way, the rule for ties would pass untested.
    EXPECT_GT(ties, 0) << "no point on either border gave equal ratios";
}
