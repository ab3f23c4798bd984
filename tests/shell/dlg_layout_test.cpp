// The dialogs' layout aid on the desktop build: Tab switches the layout mode, a drag moves a
// widget and snaps it to the centre line or a neighbour, Home writes its offset; on the phones the
// keys do nothing.
#include <gtest/gtest.h>

#include "core/global.h"
#include "engine/input/input.h"
#include "shell/dlg_widgets.h"
#include "shell/obj_dlg.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/shots.h"

namespace {
obj_dlg_btn* button_of(int ind) {
    obj_dlg_btn* out = nullptr;
    with<obj_dlg_btn>([&](obj_dlg_btn& b) {
        if (b.ind == ind) out = &b;
    });
    return out;
}

struct Layout {
    TestGame g;
    explicit Layout(const char* os) : g({.os = os}, later_launch) {}
    obj_dlg* open() {
        if (!boot_to_menu(g)) return nullptr;
        obj_dlg* d = dlg_open("rate_us");
        g.frames(3);
        return d;
    }
};
} // namespace

TEST(DialogLayout, TabDragSnapAndHomeOnTheDesktop) {
    Layout l("windows");
    obj_dlg* d = l.open();
    ASSERT_NE(d, nullptr);
    obj_dlg_btn* rate = button_of(0);
    ASSERT_NE(rate, nullptr);
    l.g.key(vk_tab);
    with<obj_dlg_btn>([](obj_dlg_btn& b) { EXPECT_TRUE(b.dev_mode); });
    with<obj_dlg_text>([](obj_dlg_text& t) { EXPECT_TRUE(t.dev_mode); });

    // A drag to 5 left of the centre line lands on it, and the press does not act.
    const double x0 = rate->x, y0 = rate->y;
    l.g.drag(0, x0, y0, d->x - 5, y0 + 20, 10, false);
    EXPECT_DOUBLE_EQ(rate->x, d->x) << "snapped to the room's vertical centre line";
    EXPECT_DOUBLE_EQ(rate->y, y0 + 20);
    EXPECT_LT(rate->guide_y, 0);
    EXPECT_DOUBLE_EQ(rate->guide_x, d->x);
    EXPECT_FALSE(rate->btn_frozen) << "in the layout mode a press does not act";
    // The guide line runs down the whole room, over the dimmed menu.
    l.g.frames(1);
    const KeptShot shot = keep_shot(l.g, "shell_dialog_layout.png");
    ASSERT_TRUE(shot.ok());
    const ShotPixel cyan{0, 255, 255, 255};
    auto line_near = [&](double y) {
        for (double dx : {-1.0, 0.0, 1.0})
            if (pixel_at_room(shot, d->x + dx, y) == cyan) return true;
        return false;
    };
    for (double y : {10.0, 150.0, 560.0})
        EXPECT_TRUE(line_near(y)) << y;
    EXPECT_NE(pixel_at_room(shot, d->x + 40, 10), cyan);
    // Near the other button's height it snaps to it as well.
    obj_dlg_btn* other = button_of(1);
    l.g.move(0, d->x - 5, other->y + 5);
    l.g.frames(1);
    EXPECT_DOUBLE_EQ(rate->y, other->y);
    EXPECT_DOUBLE_EQ(rate->guide_y, other->y);
    // Far from every line it follows the finger freely.
    l.g.move(0, d->x - 60, y0 + 40);
    l.g.frames(1);
    EXPECT_DOUBLE_EQ(rate->x, d->x - 60);
    EXPECT_DOUBLE_EQ(rate->y, y0 + 40);
    EXPECT_LT(rate->guide_x, 0);
    l.g.release(0, d->x - 60, y0 + 40);
    l.g.frames(1);
    EXPECT_FALSE(rate->md);
    EXPECT_EQ(global.setting.get_number("rate"), 0) << "the store was never asked";

    // Home writes each widget's offset from the dialog's centre, by table and index.
    l.g.key(vk_home);
    const auto saved = read_json(l.g.save("dlg_layout.json"));
    ASSERT_TRUE(saved.is_object()) << saved;
    EXPECT_EQ(saved["get_btn_pos"]["0"], (nlohmann::json{-60, 70 + 40}));
    EXPECT_EQ(saved["get_btn_pos"]["1"], (nlohmann::json{120, 70}));
    EXPECT_EQ(saved["get_text_pos"]["0"], (nlohmann::json{0, -30}));
    EXPECT_TRUE(l.g.debug_has("get_btn_pos[\"0\"] = [-60, 110]"));

    // Tab again: the buttons act as ever.
    l.g.key(vk_tab);
    EXPECT_FALSE(rate->dev_mode);
    l.g.touch(0, other->x, other->y);
    EXPECT_TRUE(other->btn_frozen || other->btn_pos > 0) << "a press is a press again";
}

TEST(DialogLayout, TheKeysDoNothingOnThePhones) {
    Layout l("android");
    ASSERT_NE(l.open(), nullptr);
    obj_dlg_btn* rate = button_of(0);
    ASSERT_NE(rate, nullptr);
    l.g.key(vk_tab);
    EXPECT_FALSE(rate->dev_mode);
    l.g.key(vk_home);
    EXPECT_FALSE(std::filesystem::exists(l.g.save("dlg_layout.json")));
}
