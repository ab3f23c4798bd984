// Pictures of the menu and of a dialog over it, for a person to look at (kept under the build
// folder's shots/). The kept files themselves are checked: a drawn menu, and the dialog's locker
// dimming everything around the frame.
#include <gtest/gtest.h>

#include "shell/obj_dlg.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/shots.h"

namespace {
int brightness(const ShotPixel& p) { return p.r + p.g + p.b; }
} // namespace

TEST(ShellScreens, MenuAndADialogOverIt) {
    TestGame g{{.window_w = 2400, .window_h = 1080, .draw = true}, later_launch};
    ASSERT_TRUE(boot_to_menu(g));
    g.frames(30);
    const KeptShot menu = keep_shot(g, "shell_menu.png");
    ASSERT_TRUE(menu.ok());
    EXPECT_EQ(menu.img.w, 2400);
    EXPECT_EQ(menu.img.h, 1080);
    // The tiles, the background and their names: far more than a flat fill.
    EXPECT_GE(menu.colours_in(0, 0, menu.img.w, menu.img.h, 8), 16);

    dlg_open("exit");
    g.frames(5);
    const KeptShot dlg = keep_shot(g, "shell_dialog.png");
    ASSERT_TRUE(dlg.ok());
    // Around the frame the locker darkens the menu behind it, at every corner.
    for (auto [x, y] : {std::pair{2, 540}, {2397, 540}, {20, 20}, {2380, 1060}}) {
        EXPECT_LT(brightness(dlg.at(x, y)), brightness(menu.at(x, y))) << x << "," << y;
    }
    // In the middle stands the frame, not the dimmed menu.
    EXPECT_NE(dlg.at(1200, 540), menu.at(1200, 540));
    EXPECT_GE(dlg.colours_in(800, 300, 1600, 780, 4), 4);
}
