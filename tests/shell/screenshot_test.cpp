// Pictures of the menu and of a dialog over it, for a person to look at; they are written to the
// working folder. The test checks only that something was drawn where the tiles stand.
#include <gtest/gtest.h>

#include "engine/gfx/surface.h"
#include "shell/obj_dlg.h"
#include "tests/shell/shell_fixture.h"

TEST(ShellScreens, MenuAndADialogOverIt) {
    TestGame g{{.window_w = 2400, .window_h = 1080, .draw = true}, later_launch};
    ASSERT_TRUE(boot_to_menu(g));
    g.frames(30);
    g.screenshot("shell_menu.png");
    ASSERT_TRUE(surface_exists(application_surface));
    const int w = surface_get_width(application_surface), h = surface_get_height(application_surface);
    EXPECT_GT(w, 0);
    const int plain = surface_getpixel(application_surface, 2, h / 2);
    dlg_open("exit");
    g.frames(5);
    g.screenshot("shell_dialog.png");
    EXPECT_NE(surface_getpixel(application_surface, 2, h / 2), plain) << "the locker dims the view";
}
