// The desktop build's developer aids: only in the windows profile; the keys, the language cycle,
// the draggable layout sprite and the mask fill.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/json.h"

#include "app/obj_dbg.h"
#include "core/global.h"
#include "core/layout_aids.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/input/input.h"
#include "engine/io/save_area.h"
#include "shell/lang/lang_control.h"
#include "shell/obj_dlg.h"
#include "shell/obj_menu_controler.h"
#include "shell/obj_menu_game_button.h"
#include "tests/support/game_boot.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"
#include "text/text_to_sprite.h"

namespace {
constexpr int vk_shift = 16, vk_control = 17;

void standin(const std::filesystem::path& save, const std::string& lang) {
    use_standin_assets(save);
    std::ofstream(save / "first_start.txt") << "kek";
    if (!lang.empty())
        std::ofstream(save / "setting.json")
            << R"({"lang":")" << lang << R"(","run":3,"sound":1,"music":1,"rate":0})";
}

std::unique_ptr<TestGame> boot(const std::string& os, const std::string& lang,
                               const std::string& device = "fr") {
    auto g = std::make_unique<TestGame>(TestGameOptions{.os = os, .device_lang = device, .draw = false},
                                        [lang](const std::filesystem::path& p) { standin(p, lang); });
    if (os == "android") g->platform().device().send_assets_copy();
    g->run_until([] { return room != room_id("rm_start"); }, 1500);
    g->frames(2);
    return g;
}

void cycle(TestGame& g, int arrow) {
    input_push_key(vk_control, true);
    input_push_key(vk_shift, true);
    g.key(arrow);
    input_push_key(vk_shift, false);
    input_push_key(vk_control, false);
    g.frames(1);
}

int count_lines(TestGame& g, const std::string& line) {
    int n = 0;
    for (auto& l : g.debug())
        n += l == line;
    return n;
}
} // namespace

TEST(DevAids, OnlyInTheWindowsProfile) {
    for (const char* os : {"android", "ios"}) {
        auto g = boot(os, "en");
        EXPECT_FALSE(instance_exists<obj_dbg>()) << os;
        cycle(*g, vk_right);
        EXPECT_EQ(global.current_mod, "en") << os;
        g->key(96);
        g->frames(2);
        EXPECT_FALSE(instance_exists<obj_dlg>()) << os;
    }
    auto g = boot("windows", "en");
    EXPECT_EQ(instance_number<obj_dbg>(), 1);
}

TEST(DevAids, LanguageCycleFromAFirstStart) {
    auto g = boot("windows", "", "fr");
    ASSERT_EQ(room, room_id("rm_langSel"));
    auto* dbg = instance_find<obj_dbg>();
    ASSERT_NE(dbg, nullptr);
    EXPECT_EQ(dbg->cur_lang_ind, -1);
    const std::string saved = read_text(g->save("setting.json"));
    const int old14 = global.spr_text[14];
    const int screen = instance_find<lang_control>()->id;

    cycle(*g, vk_right);
    EXPECT_EQ(global.current_mod, "en");
    EXPECT_TRUE(g->debug_has("==================== en"));
    EXPECT_EQ(read_text(g->save("setting.json")), saved) << "the cycle does not save";
    EXPECT_FALSE(sprite_exists(old14));
    EXPECT_TRUE(sprite_exists(global.spr_text[14]));
    EXPECT_EQ(room, room_id("rm_langSel"));
    ASSERT_NE(instance_find<lang_control>(), nullptr);
    EXPECT_NE(instance_find<lang_control>()->id, screen) << "the room started again";
    EXPECT_EQ(instance_find<obj_dbg>(), dbg) << "it outlives the restart";

    // Round the ends of the list both ways.
    cycle(*g, vk_left);
    EXPECT_EQ(global.current_mod, "uk");
    cycle(*g, vk_right);
    EXPECT_EQ(global.current_mod, "en");
    cycle(*g, vk_left);
    cycle(*g, vk_left);
    EXPECT_EQ(global.current_mod, "tr");
    EXPECT_EQ(count_lines(*g, "==================== tr"), 1);
    // The arrow alone does nothing.
    g->key(vk_right);
    EXPECT_EQ(global.current_mod, "tr");
}

TEST(DevAids, FirstLeftFromAFirstStartIsTheLastLanguage) {
    auto g = boot("windows", "", "fr");
    cycle(*g, vk_left);
    EXPECT_EQ(global.current_mod, "uk");
}

TEST(DevAids, TheCycleRendersTheDialogTextsInTheNewLanguage) {
    auto g = boot("windows", "en");
    ASSERT_EQ(instance_find<obj_dbg>()->cur_lang_ind, 0);
    cycle(*g, vk_left); // "uk"
    cycle(*g, vk_left); // "tr"
    cycle(*g, vk_left); // "ru"
    EXPECT_EQ(global.current_mod, "ru");
    auto size = [](int spr) { return std::pair{sprite_get_width(spr), sprite_get_height(spr)}; };
    ASSERT_TRUE(sprite_exists(global.spr_text[14]));
    EXPECT_EQ(size(global.spr_text[14]), size(_text_to_sprite("Вы уверены, что хотите выйти?", 42, 6, 400)));
    EXPECT_EQ(size(global.spr_text[7]), size(_text_to_sprite("Ок", 36, 6, 250)));
}

TEST(DevAids, KeysOfTheMenuAndTheRoom) {
    auto g = boot("windows", "en");
    ASSERT_EQ(room, room_id("rm_menu"));
    // Keypad 9: the sibling app counts as installed, the locks go and the poll stops.
    with<obj_menu_game_button>([](obj_menu_game_button& b) { b.is_offerwall_locked = true; });
    g->key(105);
    EXPECT_TRUE(global.is_z2_installed);
    with<obj_menu_game_button>([](obj_menu_game_button& b) { EXPECT_FALSE(b.is_offerwall_locked); });
    with<obj_menu_controler>([](obj_menu_controler& c) { EXPECT_EQ(c.alarm[0], -1); });

    // O: the room's name in a message.
    g->key(79);
    const auto& msgs = g->platform().device().log().messages;
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.back(), "rm_menu");

    // Keypad 0: the language dialog over whatever room.
    g->key(96);
    g->frames(2);
    auto* d = instance_find<obj_dlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name, "start_lang");

    // R: the room starts again.
    g->key(82);
    g->frames(2);
    EXPECT_EQ(room, room_id("rm_menu"));
    EXPECT_FALSE(instance_exists<obj_dlg>());
    EXPECT_TRUE(instance_exists<obj_dbg>());
}

TEST(DevAids, LayoutSpriteDragsAndNudges) {
    auto g = boot("windows", "en");
    // The promotion of the first menu entry lies in front of everything but the ad transition.
    ASSERT_TRUE(pass_promo(*g));
    EXPECT_EQ(create_obj_mt_spr("spr_layout"), -1);
    EXPECT_EQ(instance_number<obj_mt_spr_in_room>(), 0);
    const int id = create_obj_mt_spr("spr_layout", "sprites/spr_btnBack.png", -500, 1, 300);
    auto* a = instance_get_as<obj_mt_spr_in_room>(id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 300);
    EXPECT_EQ(a->y, 288);
    EXPECT_EQ(a->depth, -500); // above the menu's tiles
    EXPECT_EQ(a->spr_name, "spr_layout");
    const int spr = a->sprite_index;
    EXPECT_TRUE(sprite_exists(spr));
    // The same name reuses the sprite kept under it.
    const int second = create_obj_mt_spr("spr_layout", "sprites/spr_btnClose.png", -300, 1, 700, 100);
    auto* b = instance_get_as<obj_mt_spr_in_room>(second);
    EXPECT_EQ(b->sprite_index, spr);

    // A drag follows the finger without a grab offset and logs once, at the release.
    g->press(0, 310, 280);
    g->frames(1);
    g->move(0, 400, 200);
    g->frames(2);
    EXPECT_EQ(a->x, 400);
    EXPECT_EQ(a->y, 200);
    EXPECT_FALSE(g->debug_has("obj_mt_spr 'spr_layout' x,y = 400,200"));
    g->release(0, 400, 200);
    g->frames(2);
    EXPECT_FALSE(a->md);
    EXPECT_EQ(count_lines(*g, "obj_mt_spr 'spr_layout' x,y = 400,200"), 1);

    // An arrow moves every one of them by one, each with its line.
    g->key(vk_up);
    EXPECT_EQ(a->y, 199);
    EXPECT_EQ(b->y, 99);
    EXPECT_EQ(count_lines(*g, "obj_mt_spr 'spr_layout' x,y = 400,199"), 1);
    EXPECT_EQ(count_lines(*g, "obj_mt_spr 'spr_layout' x,y = 700,99"), 1);
    g->key(vk_left);
    EXPECT_EQ(a->x, 399);
}

struct obj_probe : Instance {};

namespace {
// Holds the given modifiers, clicks the right button at a room point, lets them go; the messages
// the device was asked to show meanwhile.
std::vector<std::string> right_click(TestGame& g, double x, double y, bool control, bool shift) {
    const size_t before = g.platform().device().log().messages.size();
    if (control) input_push_key(vk_control, true);
    if (shift) input_push_key(vk_shift, true);
    g.frames(1);
    double wx = 0, wy = 0;
    input_room_to_window(x, y, wx, wy);
    input_push_right(true, wx, wy);
    g.frames(1);
    input_push_right(false, wx, wy);
    if (control) input_push_key(vk_control, false);
    if (shift) input_push_key(vk_shift, false);
    g.frames(1);
    const auto& all = g.platform().device().log().messages;
    return {all.begin() + static_cast<long>(before), all.end()};
}
} // namespace

TEST(DevAids, ControlShiftRightClickListsTheObjectsUnderThePointer) {
    auto g = boot("windows", "en");
    // Two round sprites over one another, the nearer one's centre 10 off the pointer.
    create_obj_mt_spr("spr_round_a", "sprites/spr_btnBack.png", -500, 1, 300, 300);
    create_obj_mt_spr("spr_round_b", "sprites/spr_btnClose.png", -400, 1, 310, 300);
    auto* other = instance_create<obj_probe>(305, 300, -300); // another type, its centre 5 off
    other->sprite_index = instance_find<obj_mt_spr_in_room>()->sprite_index;
    const auto listed = right_click(*g, 305, 300, true, true);
    ASSERT_EQ(listed.size(), 1u);
    const auto names = nlohmann::json::parse(listed[0], nullptr, false);
    ASSERT_TRUE(names.is_array()) << listed[0];
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "obj_probe");
    EXPECT_EQ(names[1], "obj_mt_spr_in_room");
    EXPECT_EQ(names[2], "obj_mt_spr_in_room");
    // One modifier alone, or none, does nothing.
    EXPECT_TRUE(right_click(*g, 305, 300, true, false).empty());
    EXPECT_TRUE(right_click(*g, 305, 300, false, true).empty());
    EXPECT_TRUE(right_click(*g, 305, 300, false, false).empty());
    // Inside the round sprite's box but off its pixels: only what the pointer truly lies on.
    const auto corner = right_click(*g, 300 - 43, 300 - 43, true, true);
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].find("obj_mt_spr_in_room"), std::string::npos) << corner[0];
    // Outside everything: an empty list.
    const auto nothing = right_click(*g, -500, -500, true, true);
    ASSERT_EQ(nothing.size(), 1u);
    EXPECT_EQ(nothing[0], "[]");
}

TEST(DevAids, NoListingOnThePhones) {
    auto g = boot("android", "en");
    EXPECT_TRUE(right_click(*g, 512, 288, true, true).empty());
}

TEST(DevAids, DrawMaskFillsTheBoxAndResetsTheDrawState) {
    auto g = boot("windows", "en");
    const int id = create_obj_mt_spr("spr_mask_box", "sprites/spr_btnBack.png", 0, 1, 50, 50);
    auto* inst = instance_get(id);
    const BBox box = inst->bbox();
    const int s = surface_create(100, 100);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_set_colour(0x0000FF);
    draw_set_alpha(0.2);
    draw_mask(*inst);
    EXPECT_EQ(draw_get_colour(), 16777215);
    EXPECT_DOUBLE_EQ(draw_get_alpha(), 1);
    surface_reset_target();
    const uint32_t inside = surface_getpixel_ext(s, int(box.left + 3), int(box.top + 3));
    EXPECT_NEAR(double(inside >> 24), 0.4 * 255, 2);
    EXPECT_NEAR(double((inside >> 8) & 0xFF), 128 * 0.4, 2) << std::hex << inside;
    EXPECT_EQ(surface_getpixel_ext(s, int(box.right + 3), int(box.bottom + 3)) >> 24, 0u);
    surface_free(s);
}
