// Pictures that segments, stations and backdrops share by name: the one that deletes a picture
// nobody near shows any more also clears its cache name and its entry in the room's load queue,
// so that no later drawing or freeing meets the dead handle.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/global.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/globals.h"
#include "tests/trains/ride/ride_fixture.h"

namespace {
// Every cache name the ride's segments, stations and backdrops use.
std::vector<std::string> shared_names() {
    std::vector<std::string> out;
    for (int t = 0; t < 3; ++t) {
        const std::string s = std::to_string(t);
        for (int k = 0; k <= 4; ++k)
            out.push_back("spr_rels_" + scr_get_bg_rels_infin(t, k));
        out.push_back("spr_station_" + s + "_1");
        out.push_back("spr_progress_bld_" + s);
        for (const auto& name : scr_get_bg_pack_infin(t)) {
            out.push_back("spr_paralax_" + name);
            for (const auto& d : scr_live_bg_get_anm(name))
                out.push_back(d.sprite);
        }
        for (int k = 0; k <= 4; ++k)
            for (const auto& d : scr_live_bg_get_anm(scr_get_bg_rels_infin(t, k)))
                out.push_back(d.sprite);
    }
    return out;
}

// A name holds -1 or a live picture, never a deleted one.
int check_names(int& cleared) {
    int stale = 0;
    for (const auto& name : shared_names()) {
        const auto v = variable_global_get(name);
        if (!v.is_number()) continue;
        const int h = v.get<int>();
        if (h == -1) ++cleared;
        if (h != -1 && !sprite_exists(h)) {
            ++stale;
            ADD_FAILURE() << name << " holds the deleted picture " << h;
        }
    }
    return stale;
}
} // namespace

TEST(SharedPictures, FreedPicturesLeaveNoStaleHandleBehind) {
    Ride r;
    ASSERT_TRUE(r.enter());
    int cleared = 0;
    for (int stop = 0; stop < 3; ++stop) {
        ASSERT_TRUE(r.run_to_stop()) << "stop " << stop;
        r.g.frames(3);
        EXPECT_EQ(check_names(cleared), 0) << "stop " << stop;
        if (stop < 2) {
            ASSERT_TRUE(r.board_all());
            ASSERT_TRUE(r.wait_departure());
            r.set_pedal(ride_view_right() - 160);
        }
    }
    EXPECT_GT(cleared, 0) << "some shared pictures were given up and their names cleared";
    for (int spr : global.load_res)
        EXPECT_TRUE(sprite_exists(spr)) << "the load queue holds no deleted picture";
    for (const auto& line : r.g.debug())
        EXPECT_EQ(line.find(": no sprite "), std::string::npos) << line;
    // Segments in or right of the view show live pictures.
    with<obj_bg_el>([](obj_bg_el& s) {
        if (s.sprite_index >= 0 && s.x > global.view_x) {
            EXPECT_TRUE(sprite_exists(s.sprite_index)) << s.gl_name;
        }
    });
}
