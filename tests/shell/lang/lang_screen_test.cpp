// The language screen through the whole game: the list, the buttons, the automatic first-start
// download, the answers of the pack service, the dialogs and toasts, the ways out.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/gfx/font_faces.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_store.h"
#include "engine/input/input.h"
#include "shell/builtin_sprites.h"
#include "shell/dlg_widgets.h"
#include "shell/lang/lang_control.h"
#include "shell/lang/obj_btn_lang.h"
#include "shell/lang/obj_btn_loc_back.h"
#include "shell/obj_dlg.h"
#include "tests/support/pack_without.h"
#include "tests/support/shots.h"
#include "tests/text/text_fixture.h"
#include "text/get_lang.h"
#include "text/interface_text.h"
#include "text/text_to_sprite.h"

namespace {
struct Launch {
    std::string os = "android";
    std::string device = "fr";
    bool online = true;
    std::vector<std::string> offered = {"de", "games", "fr"};
    std::vector<std::string> ready;   // packs on the device
    std::vector<std::string> refused; // downloads the service turns down
    std::string saved_lang;           // "" for a first launch
    bool draw = false;
    int window_w = 1024, window_h = 575;
    std::filesystem::path assets; // in place of the stand-in pack
};

struct Screen {
    std::unique_ptr<TestGame> g;

    explicit Screen(const Launch& l) {
        g = std::make_unique<TestGame>(TestGameOptions{.os = l.os,
                                                       .device_lang = l.device,
                                                       .online = l.online,
                                                       .window_w = l.window_w,
                                                       .window_h = l.window_h,
                                                       .draw = l.draw},
                                       [l](const std::filesystem::path& save) {
                                           use_standin_assets(save);
                                           if (!l.assets.empty()) assets_root_set(l.assets.string());
                                           std::ofstream(save / "first_start.txt") << "kek";
                                           if (!l.saved_lang.empty())
                                               std::ofstream(save / "setting.json")
                                                   << R"({"lang":")" << l.saved_lang
                                                   << R"(","run":3,"sound":1,"music":1,"rate":0})";
                                           auto& packs = static_cast<ScriptedPacks&>(platform().packs());
                                           packs.set_offered(l.offered);
                                           for (auto& r : l.ready)
                                               packs.set_ready(r, true);
                                           for (auto& r : l.refused)
                                               packs.refuse(r);
                                       });
        if (g->platform().device().os() == OS::Android) g->platform().device().send_assets_copy();
    }
    bool enter() { return g->run_until_room(room_id("rm_langSel"), 1500); }
    ScriptedPacks& packs() { return g->platform().packs(); }
    AnalyticsService& analytics() { return g->platform().analytics(); }
    lang_control* ctrl() { return instance_find<lang_control>(); }
    std::vector<obj_btn_lang*> buttons() {
        std::vector<obj_btn_lang*> out;
        with<obj_btn_lang>([&](obj_btn_lang& b) { out.push_back(&b); });
        return out;
    }
    std::vector<std::string> order() {
        std::vector<std::string> out;
        for (auto* b : buttons())
            out.push_back(b->locale);
        return out;
    }
    obj_btn_lang* button(const std::string& code) {
        for (auto* b : buttons())
            if (b->locale == code) return b;
        return nullptr;
    }
    obj_dlg* dialog() { return instance_find<obj_dlg>(); }
    // Taps a dialog button by the dialog text it shows, and waits for its press to end.
    void tap_dialog_button(int entry) {
        g->frames(2); // the dialog builds itself a step after it opens
        obj_dlg_btn* hit = nullptr;
        with<obj_dlg_btn>([&](obj_dlg_btn& b) {
            if (b.spr == global.spr_text[entry]) hit = &b;
        });
        ASSERT_NE(hit, nullptr) << "no dialog button for entry " << entry;
        const double x = hit->x, y = hit->y;
        g->touch(0, x, y);
        g->frames(12);
    }
    void tap(double x, double y) {
        g->touch(0, x, y);
        g->frames(12);
    }
    std::string saved_lang() { return read_json(g->save("setting.json")).value("lang", ""); }
    int toasts() { return static_cast<int>(g->platform().device().log().toasts.size()); }
};

nlohmann::json nest(std::initializer_list<nlohmann::json> v) { return AnalyticsService::nest(v); }
} // namespace

TEST(LangScreen, FirstStartDownloadsTheDeviceLanguageAndLeavesForTheMenu) {
    Screen s({});
    ASSERT_TRUE(s.enter());
    auto* c = s.ctrl();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->lang_list, (std::vector<std::string>{"de", "fr", "en"}));
    EXPECT_TRUE(s.analytics().sent("first_session", nest({"language_selection", "enter"})));
    // Online with "fr" listed: its download started by itself, the bar replaces the buttons.
    EXPECT_EQ(s.packs().requests(), (std::vector<std::string>{"fr"}));
    EXPECT_TRUE(c->load);
    EXPECT_EQ(c->pending_loc, "fr");
    EXPECT_TRUE(global.auto_lang);
    EXPECT_TRUE(s.buttons().empty());
    EXPECT_TRUE(instance_exists<obj_btn_loc_back>());

    s.packs().progress("fr", 30, 120);
    s.g->frames(1);
    EXPECT_EQ(c->dl, 30);
    EXPECT_EQ(c->dl_size, 120);
    EXPECT_DOUBLE_EQ(c->fill(), 0.25);

    // The first start cannot be left: the back key and the back button do nothing.
    s.g->key(vk_backspace);
    s.g->frames(12);
    EXPECT_EQ(room, room_id("rm_langSel"));
    EXPECT_EQ(s.packs().cancels(), 0);

    s.analytics().clear();
    s.packs().complete("fr");
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_free_res"), 60));
    const auto& rec = s.analytics().records();
    auto at = [&](const nlohmann::json& params) {
        for (size_t i = 0; i < rec.size(); ++i)
            if (rec[i].name == "first_session" && rec[i].params == params) return static_cast<int>(i);
        return -1;
    };
    const int autoev = at(nest({"language_selection", "auto"}));
    const int success = at(nest({"language_selection", "language_success", "fr"}));
    ASSERT_GE(autoev, 0);
    ASSERT_GE(success, 0);
    EXPECT_LT(autoev, success);
    EXPECT_EQ(global.current_mod, "fr");
    EXPECT_EQ(s.saved_lang(), "fr");
    EXPECT_FALSE(global.auto_lang);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 120));
    auto m = read_json(s.g->save("metrica.json"));
    for (const char* flag : {"first_enter_lang", "first_auto", "first_success_lang"})
        EXPECT_EQ(m[flag], true) << flag;
}

TEST(LangScreen, ButtonOrderAndGrid) {
    Launch l;
    l.refused = {"fr"}; // the automatic download is turned down: the buttons stay
    Screen s(l);
    ASSERT_TRUE(s.enter());
    EXPECT_EQ(s.order(), (std::vector<std::string>{"fr", "en", "de"}));
    auto b = s.buttons();
    EXPECT_TRUE(b[0]->blink);
    EXPECT_FALSE(b[1]->blink);
    EXPECT_TRUE(b[0]->download);
    EXPECT_FALSE(b[1]->download); // English is built in
    EXPECT_TRUE(b[2]->download);
    EXPECT_FALSE(s.ctrl()->load);
    for (auto* btn : b)
        EXPECT_FALSE(btn->sel); // nothing chosen yet
    EXPECT_EQ(s.dialog(), nullptr) << "a refused automatic download opens nothing";

    // Columns of four, top to bottom, centred on the panel 15 above its centre.
    const int panel = builtin_sprite("spr_lang_base");
    const double dx = 0.22 * sprite_get_width(panel), dy = 0.18 * sprite_get_height(panel);
    const double sx = 512 + 25 - 1.5 * dx, sy = 287 + 25 - 1.5 * dy - 15;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b[i]->x, sx, 0.01) << i;
        EXPECT_NEAR(b[i]->y, sy + dy * i, 0.51) << i;
    }
    // Each names its language in that language.
    EXPECT_EQ(size_of(b[0]->text), size_of(_text_to_sprite(get_text("lang_name", "fr"), 22, 6)));
    EXPECT_EQ(size_of(b[2]->text), size_of(_text_to_sprite("Deutsch", 22, 6)));
}

// Without the panel's picture the buttons keep the panel's grid, and one still picks its language.
TEST(LangScreen, WithoutThePanelPictureTheButtonsKeepTheirGrid) {
    PackWithout p{"sprites/spr_lang_base.png"};
    Launch l;
    l.refused = {"fr"};
    l.assets = p.dir;
    Screen s(l);
    ASSERT_TRUE(s.enter());
    EXPECT_TRUE(s.g->debug_has("built-in sprite missing: spr_lang_base"));
    auto b = s.buttons();
    ASSERT_EQ(b.size(), 3u);
    const double dx = 0.22 * 800, dy = 0.18 * 460;
    const double sx = 512 + 25 - 1.5 * dx, sy = 287 + 25 - 1.5 * dy - 15;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b[i]->x, sx, 0.01) << i;
        EXPECT_NEAR(b[i]->y, sy + dy * i, 0.51) << i;
    }
    s.g->frames(30);
    ASSERT_EQ(b[1]->locale, "en");
    s.tap(b[1]->x, b[1]->y); // built in: on to the menu
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 200));
    EXPECT_EQ(global.current_mod, "en");
}

TEST(LangScreen, SeventeenLanguagesOpenAFifthColumn) {
    Launch l;
    l.device = "xx";
    l.offered = {"ru", "ar", "zh", "es", "pt", "fr", "de", "hi",
                 "id", "it", "pl", "th", "tr", "vi", "fa", "uk"};
    Screen s(l);
    ASSERT_TRUE(s.enter());
    auto b = s.buttons();
    ASSERT_EQ(b.size(), 17u);
    EXPECT_EQ(b[0]->locale, "en"); // the device language is not listed
    for (auto* btn : b)
        EXPECT_FALSE(btn->blink);
    EXPECT_TRUE(s.packs().requests().empty());
    EXPECT_NEAR(b[16]->y, b[0]->y, 0.01);
    EXPECT_NEAR(b[16]->x - b[12]->x, b[4]->x - b[0]->x, 0.01);
    EXPECT_GT(b[16]->x, b[12]->x);
}

TEST(LangScreen, ListingStopsAfterASaneNumberOfNames) {
    Launch l;
    l.device = "xx";
    l.offered.clear();
    for (int i = 0; i < 1000; ++i)
        l.offered.push_back("l" + std::to_string(i));
    Screen s(l);
    ASSERT_TRUE(s.enter());
    EXPECT_EQ(s.ctrl()->lang_list.size(), static_cast<size_t>(lang_list_limit) + 1);
    EXPECT_EQ(s.ctrl()->lang_list.back(), "en");
}

TEST(LangScreen, ReportedOldCodesSuggestButDoNotDownload) {
    Launch l;
    l.device = "in";
    l.offered = {"id", "fr"};
    Screen s(l);
    ASSERT_TRUE(s.enter());
    EXPECT_EQ(get_lang(), "id");
    EXPECT_EQ(s.order().front(), "id");
    EXPECT_TRUE(s.buttons().front()->blink);
    EXPECT_TRUE(s.packs().requests().empty());
    EXPECT_EQ(s.dialog(), nullptr);
}

TEST(LangScreen, ErrorOnTheFirstStartOpensTheLanguageDialogWithOneToast) {
    Screen s({});
    ASSERT_TRUE(s.enter());
    ASSERT_TRUE(s.ctrl()->load);
    s.packs().fail("fr");
    s.g->frames(1);
    EXPECT_FALSE(s.ctrl()->load);
    EXPECT_EQ(s.order(), (std::vector<std::string>{"fr", "en", "de"}));
    ASSERT_NE(s.dialog(), nullptr);
    EXPECT_EQ(s.dialog()->name, "start_lang");
    EXPECT_EQ(s.toasts(), 1);
    EXPECT_EQ(s.g->platform().device().log().toasts[0], "Check your network connection");
    EXPECT_EQ(s.analytics().count("first_session", nest({"language_selection", "no_inet_screen"})), 1);

    // Retry while offline: a toast at most once per 3 s.
    s.g->platform().device().set_online(false);
    s.tap_dialog_button(17);
    s.tap_dialog_button(17);
    EXPECT_EQ(s.toasts(), 1);
    s.g->frames(3 * 60);
    s.tap_dialog_button(17);
    EXPECT_EQ(s.toasts(), 2);

    // Online again, the retry fetches the pending language and closes the dialog.
    s.g->platform().device().set_online(true);
    s.tap_dialog_button(17);
    EXPECT_EQ(s.packs().requests(), (std::vector<std::string>{"fr", "fr"}));
    EXPECT_TRUE(global.auto_lang);
    EXPECT_EQ(s.dialog(), nullptr);
    EXPECT_TRUE(s.ctrl()->load);

    // A second failure: the dialog again, but the first-session event only the first time ever.
    s.packs().fail("fr");
    s.g->frames(1);
    EXPECT_NE(s.dialog(), nullptr);
    EXPECT_EQ(s.analytics().count("first_session", nest({"language_selection", "no_inet_screen"})), 1);
}

TEST(LangScreen, StartInEnglishFromTheDialog) {
    Launch l;
    l.online = false;
    Screen s(l);
    ASSERT_TRUE(s.enter());
    // Offline with the device language listed: the dialog at once, the language pending.
    ASSERT_NE(s.dialog(), nullptr);
    EXPECT_EQ(s.dialog()->name, "start_lang");
    EXPECT_EQ(s.ctrl()->pending_loc, "fr");
    EXPECT_TRUE(s.packs().requests().empty());
    s.tap_dialog_button(18);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 120));
    EXPECT_EQ(global.current_mod, "en");
    EXPECT_EQ(s.saved_lang(), "en");
}

TEST(LangScreen, AnotherLanguageClosesTheDialog) {
    Launch l;
    l.online = false;
    Screen s(l);
    ASSERT_TRUE(s.enter());
    s.tap_dialog_button(19);
    EXPECT_EQ(s.dialog(), nullptr);
    EXPECT_EQ(s.order(), (std::vector<std::string>{"fr", "en", "de"}));
    // Offline, a pack to download opens "no_inet"; the network poll greys it within 5 s.
    for (auto* b : s.buttons())
        EXPECT_FALSE(b->online);
    obj_btn_lang* de = s.button("de");
    s.tap(de->x, de->y);
    ASSERT_NE(s.dialog(), nullptr);
    s.g->frames(1);
    EXPECT_EQ(s.dialog()->name, "no_inet");
    s.g->key(vk_backspace); // the "no_inet" dialog takes the back key and closes
    s.g->frames(2);
    EXPECT_EQ(s.dialog(), nullptr);
    s.g->platform().device().set_online(true);
    s.g->frames(5 * 60);
    for (auto* b : s.buttons())
        EXPECT_TRUE(b->online);
}

TEST(LangScreen, AnswersForOtherPacksAreIgnored) {
    Screen s({});
    ASSERT_TRUE(s.enter());
    ASSERT_TRUE(s.ctrl()->load);
    s.analytics().clear();
    // A content pack finishing or failing elsewhere is not this screen's download.
    s.g->async({{"id", "remote_assets"}, {"status", "complete"}, {"name", "games/dino"}});
    s.g->async({{"id", "remote_assets"}, {"status", "error"}, {"name", "de"}});
    s.g->async({{"id", "remote_assets"},
                {"status", "download"},
                {"name", "games/space"},
                {"total_size", 10},
                {"downloaded_size", 10}});
    s.g->frames(30);
    EXPECT_EQ(room, room_id("rm_langSel"));
    EXPECT_EQ(global.current_mod, "XX");
    EXPECT_EQ(s.saved_lang(), "XX");
    EXPECT_TRUE(s.ctrl()->load);
    EXPECT_EQ(s.ctrl()->dl, 0);
    EXPECT_EQ(s.dialog(), nullptr);
    EXPECT_FALSE(s.analytics().sent("first_session", nest({"language_selection", "language_success", "fr"})));
    // Sizes that are 0 or no numbers give an empty bar.
    for (nlohmann::json total : {nlohmann::json(0), nlohmann::json("x"), nlohmann::json(nullptr)}) {
        s.g->async({{"id", "remote_assets"},
                    {"status", "download"},
                    {"name", "fr"},
                    {"total_size", total},
                    {"downloaded_size", "half"}});
        s.g->frames(1);
        EXPECT_EQ(s.ctrl()->fill(), 0) << total;
    }
}

TEST(LangScreen, PickOfAReadyPackRebuildsTheDialogTexts) {
    Launch l;
    l.device = "de";
    l.offered = {"ru", "fr"};
    l.ready = {"ru"};
    Screen s(l);
    ASSERT_TRUE(s.enter());
    EXPECT_EQ(s.order(), (std::vector<std::string>{"en", "ru", "fr"}));
    EXPECT_FALSE(s.button("ru")->download);
    const int before = global.spr_text[14];
    ASSERT_TRUE(sprite_exists(before));
    obj_btn_lang* ru = s.button("ru");
    s.g->touch(0, ru->x, ru->y);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_free_res"), 60));
    EXPECT_EQ(s.saved_lang(), "ru");
    const Size russian = size_of(_text_to_sprite("Вы уверены, что хотите выйти?", 42, 6, 400));
    const int in_free = global.spr_text[14];
    EXPECT_NE(in_free, before);
    EXPECT_FALSE(sprite_exists(before));
    EXPECT_EQ(size_of(in_free), russian);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 120)); // start-up opened the screen
    const int in_menu = global.spr_text[14];
    EXPECT_NE(in_menu, in_free);
    EXPECT_FALSE(sprite_exists(in_free));
    EXPECT_EQ(size_of(in_menu), russian);
}

TEST(LangScreen, FromTheParentsCorner) {
    Launch l;
    l.saved_lang = "en";
    l.offered = {"de", "fr"};
    l.ready = {"de"};
    Screen s(l);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 1500));
    auto visit = [&] {
        room_goto_ext(room_id("rm_parental"), 0, true);
        ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
        room_goto_ext(room_id("rm_langSel"), 0, true);
        ASSERT_TRUE(s.enter());
        s.g->frames(2);
    };
    visit();
    EXPECT_TRUE(s.analytics().sent("first_session", nest({"language_selection", "enter"})));
    EXPECT_FALSE(s.analytics().sent("language_selection", nest({"enter"})));
    EXPECT_EQ(s.order(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_TRUE(s.button("en")->sel);
    EXPECT_EQ(s.button("en")->image_index, 1);
    // A ready pick goes back to the parents' corner.
    s.tap(s.button("de")->x, s.button("de")->y);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
    EXPECT_EQ(s.saved_lang(), "de");

    // A download under way: back cancels it and returns to the parents' corner.
    visit();
    EXPECT_TRUE(s.analytics().sent("language_selection", nest({"enter"})));
    s.tap(s.button("fr")->x, s.button("fr")->y);
    ASSERT_TRUE(s.ctrl()->load);
    EXPECT_EQ(s.ctrl()->pending_loc, "fr");
    auto* back = instance_find<obj_btn_loc_back>();
    ASSERT_NE(back, nullptr);
    s.tap(back->x, back->y);
    EXPECT_EQ(s.packs().cancels(), 1);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
    EXPECT_EQ(global.current_mod, "de");

    // A completed download always leads to the menu.
    visit();
    s.tap(s.button("fr")->x, s.button("fr")->y);
    ASSERT_TRUE(s.ctrl()->load);
    s.packs().complete("fr");
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 200));
    EXPECT_EQ(s.saved_lang(), "fr");
    EXPECT_TRUE(s.analytics().sent("first_session", nest({"language_selection", "language_success", "fr"})));
}

TEST(LangScreen, UpdateFetchesTheCurrentPackButNeverEnglish) {
    Launch l;
    l.saved_lang = "fr"; // chosen before, its pack gone
    l.offered = {"de", "fr"};
    l.refused = {"fr"};
    Screen s(l);
    ASSERT_TRUE(s.enter());
    EXPECT_TRUE(global.update_lang);
    EXPECT_EQ(s.packs().requests(), (std::vector<std::string>{"fr"}));
    // Refused: the current language first, selected, with no download mark drawn over the check.
    EXPECT_EQ(s.order().front(), "fr");
    EXPECT_TRUE(s.buttons().front()->sel);
    // English picked while the update flag stays set; later visits do not ask for "en".
    s.tap(s.button("en")->x, s.button("en")->y);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 200));
    EXPECT_TRUE(global.update_lang);
    room_goto_ext(room_id("rm_parental"), 0, true);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
    room_goto_ext(room_id("rm_langSel"), 0, true);
    ASSERT_TRUE(s.enter());
    s.g->frames(5);
    for (auto& r : s.packs().requests())
        EXPECT_NE(r, "en");
    // The back button, a language chosen, leads to the parents' corner.
    s.g->key(vk_backspace);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
}

TEST(LangScreen, DialogTextsAtStartAreEnglish) {
    Launch l;
    l.refused = {"fr"};
    Screen s(l);
    ASSERT_TRUE(s.enter());
    // Entry 11: two lines fitted into 500 x 120, from size 32 down.
    const int e11 = global.spr_text[11];
    ASSERT_TRUE(sprite_exists(e11));
    EXPECT_LE(sprite_get_width(e11), 500);
    EXPECT_LE(sprite_get_height(e11), 120);
    int fitted = -1;
    for (int size = 32; size >= 8 && fitted < 0; size -= 2)
        if (size_of(_text_to_sprite("Like our game?\nRate it!", size, 6, 500)) == size_of(e11)) fitted = size;
    EXPECT_GT(fitted, 0);
    EXPECT_EQ(size_of(global.spr_text[7]), size_of(_text_to_sprite("Ok", 36, 6, 250)));
    EXPECT_EQ(size_of(global.spr_text[8]),
              size_of(_text_to_sprite("Oops. No internet connection!", 24, 6, 400)));
    EXPECT_EQ(size_of(global.spr_text[20]),
              size_of(_text_to_sprite("Oops. No internet connection!", 32, 6, 800)));
    EXPECT_EQ(size_of(global.spr_text[17]), size_of(_text_to_sprite("retry download", 26, 6, 200)));
    EXPECT_EQ(size_of(global.spr_text[18]), size_of(_text_to_sprite("start en language", 26, 6, 200)));
    for (int e : {6, 7, 8, 10, 11, 14, 17, 18, 19, 20}) {
        EXPECT_TRUE(sprite_exists(global.spr_text[e])) << e;
        EXPECT_DOUBLE_EQ(sprite_get_xoffset(global.spr_text[e]), sprite_get_width(global.spr_text[e]) / 2.0)
            << e;
    }
    for (int e : {0, 1, 2, 3, 4, 5, 9, 12, 13, 15, 16})
        EXPECT_EQ(global.spr_text[e], -1) << e;
}

TEST(LangScreen, ScreenshotsOnWideAndTallScreens) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{2400, 1080}, Case{2048, 1536}}) {
        Launch l;
        l.offered = {"de", "games", "fr", "ru", "es", "it"};
        l.ready = {"ru"};
        l.refused = {"fr"};
        l.draw = true;
        l.window_w = c.w;
        l.window_h = c.h;
        Screen s(l);
        ASSERT_TRUE(s.enter());
        s.g->frames(30);
        // The back button keeps 60 from the visible top-left corner.
        auto* back = instance_find<obj_btn_loc_back>();
        ASSERT_NE(back, nullptr);
        EXPECT_DOUBLE_EQ(back->x, global.view_x + 60) << c.w;
        EXPECT_DOUBLE_EQ(back->y, global.view_y + 60) << c.w;
        EXPECT_EQ(s.buttons().size(), 6u);
        const KeptShot shot =
            keep_shot(*s.g, "lang_screen_" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.img.w, c.w);
        EXPECT_EQ(shot.img.h, c.h);
        // The panel shows between the buttons, each button stands out from it, and the back button
        // stands in the visible corner.
        const ShotPixel panel = pixel_at_room(shot, 512, 288 - 160);
        EXPECT_EQ(panel, (ShotPixel{0xf4, 0xe8, 0xd0, 255}));
        for (auto* b : s.buttons())
            EXPECT_NE(pixel_at_room(shot, b->x, b->y), panel) << b->x << "," << b->y;
        const ShotPixel corner = pixel_at_room(shot, back->x, back->y);
        EXPECT_NE(corner, panel);
        EXPECT_NE(corner, pixel_at_room(shot, back->x + 120, back->y))
            << "the back button, not the room behind";
    }
    // The download's bar, half full, in place of the panel.
    Launch l;
    l.draw = true;
    Screen s(l);
    ASSERT_TRUE(s.enter());
    s.packs().progress("fr", 60, 120);
    s.g->frames(5);
    EXPECT_DOUBLE_EQ(s.ctrl()->fill(), 0.5);
    const KeptShot shot = keep_shot(*s.g, "lang_screen_download.png");
    ASSERT_TRUE(shot.ok());
    // Half the bar is filled from its left end; the right half shows the empty bar.
    const ShotPixel filled = pixel_at_room(shot, 512 - 120, 288), empty = pixel_at_room(shot, 512 + 120, 288);
    EXPECT_EQ(filled, (ShotPixel{0x60, 0xb0, 0x40, 255}));
    EXPECT_EQ(empty, (ShotPixel{0xd8, 0xd8, 0xd8, 255}));
}

// Each name is drawn in its own script once a visit: the buttons built again after a failed
// download show the names drawn before; names kept while a download runs go with the screen.
TEST(LangScreen, NamesDrawnOnceAVisitAndFreedWithTheScreen) {
    {
        Screen s({});
        ASSERT_TRUE(s.enter());
        ASSERT_TRUE(s.ctrl()->load) << "the first start's download removed the buttons";
        const std::map<std::string, int> kept = s.ctrl()->names;
        ASSERT_EQ(kept.size(), 3u);
        s.packs().fail("fr");
        s.g->frames(1);
        ASSERT_EQ(s.buttons().size(), 3u);
        for (auto* b : s.buttons()) {
            EXPECT_EQ(b->text, kept.at(b->locale)) << b->locale << " drawn again";
            EXPECT_TRUE(sprite_exists(b->text));
        }
        EXPECT_TRUE(s.ctrl()->names.empty());
    }
    Screen s({});
    ASSERT_TRUE(s.enter());
    const std::map<std::string, int> kept = s.ctrl()->names;
    ASSERT_FALSE(kept.empty());
    room_goto(room_id("rm_menu"));
    s.g->frames(2);
    for (const auto& [code, spr] : kept)
        EXPECT_FALSE(sprite_exists(spr)) << code << " left behind";
}

// Chinese picked and left again, visit after visit: its dialog texts, fitted at half a dozen sizes,
// hold one face of the CJK collection (megabytes each), and every round leaves as many sprites,
// textures and faces behind as the one before.
TEST(LangScreen, ChineseOverAndOverKeepsOneCjkFaceAndLeavesNothingBehind) {
    Launch l;
    l.saved_lang = "en";
    l.offered = {"zh", "de"};
    l.ready = {"zh"};
    Screen s(l);
    ASSERT_TRUE(s.g->run_until_room(room_id("rm_menu"), 1500));
    auto pick = [&](const std::string& code) {
        room_goto_ext(room_id("rm_parental"), 0, true);
        ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
        room_goto_ext(room_id("rm_langSel"), 0, true);
        ASSERT_TRUE(s.enter());
        s.g->frames(2);
        obj_btn_lang* b = s.button(code);
        ASSERT_NE(b, nullptr) << code;
        s.tap(b->x, b->y);
        ASSERT_TRUE(s.g->run_until_room(room_id("rm_parental"), 200));
        s.g->frames(2);
        ASSERT_EQ(global.current_mod, code);
    };
    struct Held {
        int sprites, textures, faces;
    };
    std::vector<Held> rounds;
    for (int round = 0; round < 4; ++round) {
        pick("zh");
        EXPECT_GT(sprite_get_height(global.spr_text[14]), 30) << "the exit question, in Chinese";
        EXPECT_EQ(gfx_internal::fonts_open_count("NotoSansCJK-Bold.ttc"), 1) << round;
        pick("en");
        rounds.push_back({sprite_count(), gfx_internal::texture_count(), gfx_internal::fonts_open_count()});
    }
    for (size_t i = 2; i < rounds.size(); ++i) {
        EXPECT_EQ(rounds[i].sprites, rounds[1].sprites) << i;
        EXPECT_EQ(rounds[i].textures, rounds[1].textures) << i;
        EXPECT_EQ(rounds[i].faces, rounds[1].faces) << i;
    }
}
