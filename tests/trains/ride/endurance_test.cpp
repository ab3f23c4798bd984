// The ride never ends: 100,000 frames of a child's play with random touches keep the numbers of
// instances, pictures, open sound streams, plays and paths bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/motion/path.h"
#include "tests/trains/ride/ride_fixture.h"
#include "trains/assembly_ride/obj_horn_handle.h"

namespace {
// One type serves both as a single sample and as a set of running maxima, so the maxima start at
// zero and any sample can raise them.
struct Counts {
    size_t instances = 0, load_queue = 0;
    int sprites = 0, streams = 0, plays = 0, paths = 0;
    // Each field keeps its own peak, so the numbers in one record may come from different frames:
    // 200 instances and 50 sprites joined with 180 and 60 give 200 and 60.
    void at_least(const Counts& o) {
        instances = std::max(instances, o.instances);
        load_queue = std::max(load_queue, o.load_queue);
        sprites = std::max(sprites, o.sprites);
        streams = std::max(streams, o.streams);
        plays = std::max(plays, o.plays);
        paths = std::max(paths, o.paths);
    }
};

// The values fill the fields by position. Four of them are plain ints, so a changed field order
// would still compile and compare the wrong numbers.
Counts now() {
    return {world().snapshot().size(), global.load_res.size(), sprite_count(),
            audio_stream_count(),      audio_playing_count(),  path_count()};
}

// A child: serves the stops, drives off at some speed, pulls the horn now and then, and taps or
// drags anywhere (but the back button) at random.
struct Child {
    Ride& r;
    // A fixed seed repeats the same choices on each run with the same standard library; another
    // library's distributions may draw other numbers.
    std::mt19937 rnd{20240611};
    // Both ends are included, so r_int(0, 2) == 0 is true one time in three.
    int r_int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); }
    double r_real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rnd); }

    void random_touch() {
        const View& v = view0();
        // Pressing the back button would leave the room and fail the test, so the press point
        // keeps 130 units away from the right edge.
        const double x = r_real(v.x, v.x + v.w - 130), y = r_real(v.y, v.y + v.h);
        if (r_int(0, 2) == 0) {
            r.g.press(0, x, y);
            r.g.frames(1);
            // The number of moves is drawn once, before the loop. Each move is measured from the
            // press point, not from the last move, so the finger strays at most 150 units on
            // either axis.
            for (int i = 0, n = r_int(1, 8); i < n; ++i) {
                r.g.move(0, x + r_real(-150, 150), y + r_real(-150, 150));
                r.g.frames(1);
            }
            r.g.release(0, x, y);
            r.g.frames(1);
        } else {
            r.g.touch(0, x, y);
        }
    }

    // One decision a call, in order of urgency: an unfinished stop, then a train that is not asked
    // to move, then idle play. The branches must let frames pass, because the caller's loop ends
    // on the frame count alone.
    void act() {
        obj_bg_el* st = r.stopped();
        if (st && !st->spawned_next) {
            if (r_int(0, 3) == 0) {
                random_touch();
                return;
            }
            // A negative seat number means a full wagon. The front wagon fills first, and null
            // means that both are full and a cloud has to be tapped before anyone can board.
            obj_vagon* wagon = wagon_free_seat(*r.car(1)) >= 0   ? r.car(1)
                               : wagon_free_seat(*r.car(2)) >= 0 ? r.car(2)
                                                                 : nullptr;
            obj_chell* p = nullptr;
            for (obj_chell* c : r.waiting())
                if (!p && !c->moving() && c->mt_enable) p = c;
            if (!wagon) {
                if (!r.tap_cloud()) r.g.frames(3);
            } else if (p) {
                r.drag(p, wagon->x + r_real(-20, 20), wagon->y + r_real(-20, 20), r_int(6, 14));
            } else {
                r.g.frames(3);
            }
            return;
        }
        obj_pedal* pedal = r.pedal();
        // On the pedal's scale of 260 units for a speed of 35, with zero at 360 left of the view's
        // edge, these positions ask for about 8 to 28, so the train is sure to set off.
        if (pedal->mt_enable && r.ctrl()->need_speed < 1) {
            r.set_pedal(ride_view_right() - r_real(150, 300));
            return;
        }
        // Of 41 equally likely draws one moves the pedal, one pulls the horn, two touch at random
        // and the other 37 just let the ride run.
        switch (r_int(0, 40)) {
        case 0:
            if (pedal->mt_enable) r.set_pedal(ride_view_right() - r_real(140, 330));
            break;
        case 1:
            if (obj_we_we_tros* h = ride_handle(); h && h->mt_enable) {
                r.g.press(0, h->x + 20, h->y + 250);
                r.g.frames(r_int(5, 150));
                r.g.release(0, h->x + 20, h->y + 250);
                r.g.frames(1);
            }
            break;
        case 2:
        case 3:
            random_touch();
            break;
        default:
            r.g.frames(r_int(1, 20));
        }
    }
};
} // namespace

// The sanitizer build plays a quarter of the run: its memory checks see every kind of frame well
// before that, and the normal build plays the whole hundred thousand.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kEndlessFrames = 25000;
#else
constexpr long long kEndlessFrames = 100000;
#endif

TEST(Endless, AHundredThousandFramesOfPlayStayBounded) {
    Ride r;
    ASSERT_TRUE(r.enter());
    Child child{r};
    // Counted from here, so the frames spent entering the ride are not part of the run.
    const long long start = r.g.frame();
    Counts early, late;
    int stations_seen = 0;
    long long next_check = start + 500;
    while (r.g.frame() - start < kEndlessFrames) {
        child.act();
        ASSERT_EQ(room, room_id("rm_wagons_mech")) << "the ride never ends by itself";
        // One act can run many frames, so a sample is taken at the first act that ends on or past
        // the mark. The mark moves on by 500 from itself, not from the sample, and so does not
        // drift.
        if (r.g.frame() >= next_check) {
            next_check += 500;
            const Counts c = now();
            (r.g.frame() - start < kEndlessFrames / 2 ? early : late).at_least(c);
            stations_seen = std::max(stations_seen, r.ctrl()->count_finished_stations + 1);
        }
    }
    // Integer division scales the demand with the run: 25 stations for 100,000 frames, 6 for
    // 25,000.
    EXPECT_GE(stations_seen, 25 * kEndlessFrames / 100000) << "the child rode through many stations";
    // What lives in the second half never outgrows the first.
    EXPECT_LE(late.instances, early.instances + 20);
    // The slack allows for luck in the random play, not for steady growth: one sprite kept per
    // station over 25 stations would lift the second half's peak by about 12.
    EXPECT_LE(late.sprites, early.sprites + 10);
    EXPECT_LE(late.streams, early.streams + 3);
    EXPECT_LE(late.plays, early.plays + 3);
    EXPECT_LE(late.paths, early.paths + 3);
    EXPECT_LE(late.load_queue, early.load_queue + 10);
    // And in plain numbers.
    EXPECT_LT(late.instances, 400u);
    // Fixed limits catch what the comparison of halves cannot: a number that climbs too high early
    // and then stays there.
    EXPECT_LT(late.streams, 20);
    EXPECT_LT(late.paths, 20);
    // Each pair is the first half's peak, then the second's. The checks above do not stop the
    // test, so the numbers are printed even when one fails.
    std::printf("stations %d; max instances %zu/%zu sprites %d/%d streams %d/%d plays %d/%d paths %d/%d "
                "queue %zu/%zu\n",
                stations_seen, early.instances, late.instances, early.sprites, late.sprites, early.streams,
                late.streams, early.plays, late.plays, early.paths, late.paths, early.load_queue,
                late.load_queue);
}
