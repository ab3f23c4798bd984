// The banner keep-out of puzzle pieces: on Android the standard 320 × 50 banner at the screen's
// density, whatever size the ad service reports; on iOS the service's own size.
#include <gtest/gtest.h>

#include <array>

#include "core/global.h"
#include "engine/runtime/room.h"
#include "services/banner_keepout.h"
#include "services/mediation_child.h"
#include "services/service_settings.h"
#include "tests/services/services_fixture.h"

namespace {
using Sq = std::array<double, 4>;

// Zone 1 (top-left) of a w × h banner at the current view.
Sq top_left(double w, double h) {
    return {global.view_x - h, global.view_y - w, global.view_x + w, global.view_y + h};
}
} // namespace

TEST(BannerKeepOut, SizeFollowsTheSystem) {
    struct Case {
        const char* os;
        double dpi_x, dpi_y;
        double w, h; // before k
    } cases[] = {
        {"android", 160, 160, 320, 50},
        {"android", 480, 320, 960, 100}, // density across and down apart
        {"android", 120, 120, 240, 37.5},
        {"ios", 480, 480, 728, 90}, // the service's size; the density plays no part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + std::to_string(c.dpi_x));
        service_settings().ad_key_ios = "0a1b2c3d4";
        service_settings().ad_key_other = "9f8e7d6c5";
        // Only sizes are read: the large window need not be drawn.
        TestGame g({.os = c.os, .window_w = 2048, .window_h = 1150, .draw = false});
        g.platform().device().set_display_dpi(c.dpi_x, c.dpi_y);
        ASSERT_TRUE(boot_to_menu(g));
        auto* m = mediation_get();
        ASSERT_NE(m, nullptr);
        // A service that reports a size of its own.
        m->b_width = 728;
        m->b_height = 90;
        global.ad = 1;
        const View& v = view0();
        ASSERT_GT(v.port_w, 0);
        const double k = v.w / v.port_w;
        EXPECT_NE(k, 1) << "a port wider than the view tells the scaled size from the raw one";
        const Sq got = get_banner_square(room_id("rm_game_driver"));
        const Sq want = top_left(c.w * k, c.h * k);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << i;
        service_settings() = ServiceSettings{};
    }
}
