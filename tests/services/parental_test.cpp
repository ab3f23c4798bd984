// The parents' corner behind its arithmetic gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/gfx/sprite.h"
#include "engine/input/input.h"
#include "engine/io/saved_map.h"
#include "engine/runtime/world.h"
#include "services/service_settings.h"
#include "shell/answer_depth.h"
#include "shell/obj_btn_close.h"
#include "shell/parental/obj_captcha.h"
#include "shell/parental/rm_parental.h"
#include "tests/services/services_fixture.h"
#include "tests/support/pack_without.h"
#include "tests/support/screen_shot.h"
#include "tests/support/sibling_app.h"

namespace {
// Every test here drives its own game through this helper: boot, open the gate, then tap or press.
// Each helper also runs the frames the button presses need, so callers can check the result at
// once.
struct Corner {
    TestGame g;
    // `also` runs after the launch files are written (a pack with files taken out).
    explicit Corner(const std::function<void()>& also = {})
        : g({.os = "android"}, [also](const std::filesystem::path& save) {
              later_launch_run(4)(save);
              // Calling an empty std::function throws, and the default argument is empty, hence
              // the test before the call.
              if (also) also();
          }) {}
    bool boot() {
        // Must come before the boot: while the sibling app is installed, the first menu entry
        // shows no promotion window that would stand in place of the tiles.
        declare_sibling_installed(g);
        return boot_to_menu(g);
    }
    obj_captcha* gate() { return instance_find<obj_captcha>(); }
    // The parents' button, then the gate after its press animation.
    obj_captcha* open_gate() {
        g.touch(0, 60, 60);
        g.frames(12);
        return gate();
    }
    // Sorted by x, so index k is the place counted from the left, which the position checks rely
    // on. The pointers are borrowed from the running game, so fetch them afresh for each opened
    // gate.
    std::vector<obj_captcha_answer*> answers() {
        std::vector<obj_captcha_answer*> out;
        with<obj_captcha_answer>([&](obj_captcha_answer& a) { out.push_back(&a); });
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x < b->x; });
        return out;
    }
    // Needs an open gate. With `right` false it taps the leftmost wrong answer: for a sum of 7 and
    // answers 7, 3, 9, 5 that is the 3. It returns straight after the tap, because the answer may
    // close the gate and leave the rest of the list stale.
    void tap_answer(bool right) {
        const int sum = gate()->num3;
        for (auto* a : answers())
            if ((a->num == sum) == right) {
                g.touch(0, a->x, a->y);
                g.frames(12);
                return;
            }
    }
    // Counts over the whole game so far, not since the last opening, so expected values add up
    // from one attempt to the next. "1" is a solved gate, "0" any other way out.
    int solved(const char* result) {
        return g.platform().analytics().count("capcha", {{"solve_capcha", {{"obj_btnParental", result}}}});
    }
};
} // namespace

TEST(ParentalGate, SumsAndAnswersOverManyOpenings) {
    Corner c;
    ASSERT_TRUE(c.boot());
    std::set<std::pair<int, int>> tasks;
    std::set<int> right_places;
    for (int i = 0; i < 1000; ++i) {
        // Opened directly, with no button behind it, so a thousand rounds need no touches or
        // animation frames.
        obj_captcha* gate = captcha_open(noone, 14);
        ASSERT_LE(gate->num3, 10);
        ASSERT_EQ(gate->num1 + gate->num2, gate->num3);
        ASSERT_EQ(gate->task_string,
                  std::to_string(gate->num1) + " + " + std::to_string(gate->num2) + " = ?");
        tasks.insert({gate->num1, gate->num2});
        auto ans = c.answers();
        ASSERT_EQ(ans.size(), 4u);
        std::set<int> values;
        for (size_t k = 0; k < ans.size(); ++k) {
            values.insert(ans[k]->num);
            ASSERT_GE(ans[k]->num, 0);
            ASSERT_LE(ans[k]->num, 10);
            ASSERT_DOUBLE_EQ(ans[k]->y, gate->y + 80);
            // With a window width of 600 the offsets are -180, -60, 60 and 180, evenly spaced
            // about the gate's centre.
            ASSERT_DOUBLE_EQ(ans[k]->x, gate->x + (-0.3 + 0.2 * k) * 600);
            if (ans[k]->num == gate->num3) right_places.insert(static_cast<int>(k));
        }
        // The set drops duplicates, so four values mean four different answers, and exactly one of
        // them is the sum.
        ASSERT_EQ(values.size(), 4u);
        ASSERT_EQ(values.count(gate->num3), 1u);
        // Closes the gate without an answer. Otherwise the next round would find the old answers
        // beside the new ones.
        event_user(*gate, 1);
        ASSERT_FALSE(captcha_is_open());
    }
    // The edge sums must turn up among the openings, and the right answer must have stood in each
    // of the four places.
    EXPECT_TRUE(tasks.count({0, 0}) && tasks.count({10, 0}) && tasks.count({0, 10}));
    EXPECT_EQ(right_places.size(), 4u);
}

TEST(ParentalGate, EveryWayButTheRightAnswerClosesItAsAFailure) {
    Corner c;
    ASSERT_TRUE(c.boot());
    // The menu is captured before the gate opens, to have an undimmed picture to compare with.
    Shot menu;
    c.g.frames(1);
    gfx_read_presented(menu.rgba, menu.w, menu.h);
    // The first press ever sends "first_session", later ones the plain event, even after a failure.
    ASSERT_NE(c.open_gate(), nullptr);
    EXPECT_EQ(c.gate()->depth, answer_window_depth) << "in front of the in-house banner";
    EXPECT_EQ(c.g.platform().analytics().count("first_session",
                                               {{"main_menu", {{"first_action", "btn_parental"}}}}),
              1);
    Shot shot = screen_shot(c.g, "parental_gate.png");
    ASSERT_GT(shot.w, 0);
    EXPECT_EQ(shot.at(shot.w / 2 - 250, shot.h / 2 - 150), 0xFBE9C6);                      // the window
    // The low byte is blue. A menu value of 200 gives a limit of 101, so the dimmed pixel may be
    // at most 100; the added 1 leaves room for rounding.
    EXPECT_LT(shot.at(20, shot.h - 20) & 0xFF, (menu.at(20, menu.h - 20) & 0xFF) / 2 + 1); // the view dimmed
    c.tap_answer(false);
    EXPECT_FALSE(captcha_is_open());
    EXPECT_EQ(c.solved("0"), 1);

    c.open_gate();
    auto* close = instance_find<obj_btn_close>();
    ASSERT_NE(close, nullptr);
    // The window is 600 by 380 about (512, 287.5), which puts the button at (790, 127.5), just
    // inside the top right corner.
    EXPECT_DOUBLE_EQ(close->x, 512 + 300 - 22);
    EXPECT_DOUBLE_EQ(close->y, 287.5 - 190 + 30);
    c.g.touch(0, close->x, close->y);
    c.g.frames(12);
    EXPECT_FALSE(captcha_is_open());

    c.open_gate();
    c.g.touch(0, 40, 540); // outside the window
    EXPECT_FALSE(captcha_is_open());

    c.open_gate();
    c.g.key(vk_backspace);
    EXPECT_FALSE(captcha_is_open());
    // One failure each from the wrong answer, the close button, the tap outside and the back key.
    EXPECT_EQ(c.solved("0"), 4);
    EXPECT_EQ(c.g.current_room_name(), "rm_menu");
    EXPECT_EQ(c.g.platform().analytics().count("first_session"), 0 + 1);
    // Four presses in all, the first of which went out as "first_session".
    EXPECT_EQ(c.g.platform().analytics().count("main_menu", {{"action", "btn_parental"}}), 3);
    auto saved = SavedMap::load("metrica.json");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->get_flag("first_action_menu"));
}

TEST(ParentalGate, TheRightAnswerLeadsToTheCornerAndHomeAgain) {
    Corner c;
    ASSERT_TRUE(c.boot());
    c.open_gate();
    c.tap_answer(true);
    EXPECT_EQ(c.solved("1"), 1);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_parental"), 60));
    c.g.frames(30);
    EXPECT_EQ(c.g.platform().analytics().count("parent_corner",
                                               {{"first_enter", std::to_string(global.run_count)}}),
              1);
    EXPECT_EQ(c.g.platform().analytics().count("parent_corner", "enter"), 1);
    auto saved = SavedMap::load("metrica.json");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->get_flag("first_enter_pc"));
    for (const char* t : {"obj_btnBackParental", "obj_btnLang", "obj_btnSound", "obj_btnMusic",
                          "obj_btnOther", "obj_rate_it"}) {
        bool found = false;
        // Going through the base type visits instances of every kind, so the objects can be
        // matched by name.
        with<Instance>([&](Instance& i) { found = found || i.object_name() == t; });
        EXPECT_TRUE(found) << t;
    }
    Shot shot = screen_shot(c.g, "parents_corner.png");
    ASSERT_GT(shot.w, 0);

    // The language button opens the language screen, whose back button comes back.
    auto* lang = instance_find<obj_btnLang>();
    ASSERT_NE(lang, nullptr);
    c.g.touch(0, lang->x, lang->y);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_langSel"), 60));
    c.g.frames(30);
    c.g.key(vk_backspace);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_parental"), 60));
    c.g.frames(30);
    // Coming back from the language screen counts as another entry, but the first-entry event
    // stays at one.
    EXPECT_EQ(c.g.platform().analytics().count("parent_corner", "enter"), 2);
    EXPECT_EQ(c.g.platform().analytics().count("parent_corner",
                                               {{"first_enter", std::to_string(global.run_count)}}),
              1);

    // Home by the button, and again by the back key.
    c.g.touch(0, 60, 60);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_menu"), 60));
    c.g.frames(30);
    // Enters the corner directly, without passing the gate again.
    room_goto(room_id("rm_parental"));
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_parental"), 5));
    c.g.frames(30);
    c.g.key(vk_backspace);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_menu"), 60));
    // The button and the back key report the same action.
    EXPECT_EQ(c.g.platform().analytics().count("parent_corner", {{"action", "btn_home"}}), 2);
}

// Without the window's picture the gate keeps the window's layout: four answers apart, the close
// button at its corner, and the right answer still leads on.
TEST(ParentalGate, WithoutTheWindowPictureTheAnswersStandApartAndTheRightOneLeadsOn) {
    // Declared before the game, since the lambda refers to it and it has to outlive the game.
    PackWithout p{"sprites/spr_captcha_window.png"};
    Corner c([&] { p.use(); });
    ASSERT_TRUE(c.boot());
    obj_captcha* gate = c.open_gate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->sprite_index, spr_gear);
    const auto ans = c.answers();
    ASSERT_EQ(ans.size(), 4u);
    for (size_t k = 0; k < ans.size(); ++k)
        EXPECT_DOUBLE_EQ(ans[k]->x, gate->x + (-0.3 + 0.2 * k) * 600) << k;
    auto* close = instance_find<obj_btn_close>();
    ASSERT_NE(close, nullptr);
    EXPECT_DOUBLE_EQ(close->x, 512 + 300 - 22);
    EXPECT_DOUBLE_EQ(close->y, 287.5 - 190 + 30);
    // 250 left and 150 up is within the window's half size of 300 by 190, so this must not count
    // as a tap outside.
    c.g.touch(0, gate->x - 250, gate->y - 150); // on the window, away from the placeholder
    c.g.frames(12);
    ASSERT_TRUE(captcha_is_open());
    c.tap_answer(true);
    EXPECT_EQ(c.solved("1"), 1);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_parental"), 60));
    EXPECT_TRUE(c.g.debug_has("built-in sprite missing: spr_captcha_window"));
}

TEST(ParentalGate, LegalLinksWithNoAddressOpenNothing) {
    // The settings are shared by the whole process. The destructor puts them back even when an
    // ASSERT leaves the test early.
    struct Restore {
        ServiceSettings saved = service_settings();
        ~Restore() { service_settings() = saved; }
    } restore;
    service_settings().privacy_other.clear();
    service_settings().terms_other.clear();
    Corner c;
    ASSERT_TRUE(c.boot());
    c.open_gate();
    c.tap_answer(true);
    ASSERT_TRUE(c.g.run_until_room(room_id("rm_parental"), 60));
    c.g.frames(30);
    // A reference, so the later checks see addresses opened after this point.
    const auto& urls = c.g.platform().device().log().urls;
    for (double y : {420, 480}) {
        c.g.touch(0, 720, y);
        c.g.frames(12);
    }
    EXPECT_TRUE(urls.empty());
    const auto& lines = c.g.debug();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "link: no address set, nothing opened"), 2);
    // A set address opens as before.
    service_settings().terms_other = "https://example.com/terms";
    c.g.touch(0, 720, 480);
    c.g.frames(12);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], "https://example.com/terms");
}
