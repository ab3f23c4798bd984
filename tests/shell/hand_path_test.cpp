// The path hand: the tap's frames and notifications, the drag's speeds, the carried piece that
// moves alongside and is dropped with a press and a global release, and going away early.
#include "core/mtObj.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "shell/hand_carried.h"
#include "shell/obj_hnd.h"
#include "tests/shell/sound_fixture.h"

namespace {
// A draggable piece that notes the finger events it gets and where it stood then.
struct Piece : mtObj, hand_carried {
    // Kept in order of arrival, since the tests check the sequence as well as the events
    // themselves.
    std::vector<std::string> events;
    // Where the piece stood at its latest press, noted there so it can still be checked after the
    // drag is over.
    double drop_x = 0, drop_y = 0;
    void on_mt_press(int) override {
        events.push_back("press");
        drop_x = x;
        drop_y = y;
    }
    void on_mt_global_release(int) override { events.push_back("global release"); }
    void on_user(int n) override { events.push_back("user " + std::to_string(n)); }
    void on_draw() override {}
};

// The listener cb from the base fixture records the hand's notifications, while Piece records what
// the carried object receives.
struct PathHand : SoundFixture {
    obj_hnd* h(int id) { return instance_get_as<obj_hnd>(id); }
    // Fields are filled in after creation and before the next frame, so the hand starts with them
    // set. The two event numbers differ so they can be told apart: 3 goes to the listener, 6 to
    // the piece when the path starts.
    obj_hnd* drag(double x, double y, double ex, double ey, Piece* piece = nullptr) {
        auto* d = instance_create<obj_hnd>(x, y);
        d->type = "drug";
        d->end_point = obj_hnd::Point{ex, ey};
        if (piece) d->drug_obj = piece->id;
        d->callback_obj = cb->id;
        d->callback_ev = 3;
        d->start_path_ev = 6;
        return d;
    }
};
} // namespace

TEST_F(PathHand, ATapPressesNotifiesReleasesAndFadesOut) {
    // A visible instance at -40 must exist before the hand is made. The hand then takes -41, one
    // above it, in place of the 5 it was given.
    instance_create<Listener>(0, 0, -40)->visible = true;
    auto* t = instance_create<obj_hnd>(300, 300, 5);
    t->callback_obj = cb->id;
    t->click_ev = 15;
    t->callback_ev = 3;
    // The hand removes itself during the loop, so the id is kept and t is not used there.
    const int id = t->id;
    const long long start = now();
    EXPECT_DOUBLE_EQ(t->depth, -41) << "above everything visible, whatever it was made at";
    std::vector<double> yscale;
    int gone = -1;
    for (int f = 1; f <= 40 && gone < 0; ++f) {
        g.frames(1);
        if (!h(id)) {
            gone = f;
            break;
        }
        yscale.push_back(h(id)->image_yscale);
    }
    using Calls = std::vector<std::pair<int, long long>>;
    // Pressed in frames 1 and 2; each alarm a handler sets waits its full count, so the tap takes
    // effect in frame 4 and the hand is back to full size after the ten frames that follow.
    EXPECT_EQ(cb->calls, (Calls{{15, start + 3}, {3, start + 14}}));
    EXPECT_NEAR(yscale[0], 0.95, 1e-9);
    EXPECT_NEAR(yscale[1], 0.9, 1e-9);
    // Frame 4 is start + 3 and frame 15 is start + 14, so the hand is gone 11 frames after its
    // last notification.
    EXPECT_EQ(gone, 26) << "ten frames fading out";
}

TEST_F(PathHand, EventNumberTwentyNotifiesNobody) {
    auto* t = instance_create<obj_hnd>(300, 300);
    // A listener is set but the event numbers keep their defaults. Forty frames outlast the whole
    // tap, which takes 26.
    t->callback_obj = cb->id;
    g.frames(40);
    EXPECT_TRUE(cb->calls.empty());
}

TEST_F(PathHand, ADragMovesAtItsPathSpeedsAndDropsTheCarriedPieceAtTheEnd) {
    // The piece starts 50 below the hand. It should keep that offset, so it is dropped at y 350
    // although the hand ends at y 300.
    auto* piece = instance_create<Piece>(100, 350, -5);
    auto* d = drag(100, 300, 400, 300, piece);
    const int id = d->id;
    g.frames(2); // pressed
    EXPECT_TRUE(piece->events.empty());
    std::vector<double> steps;
    double x = h(id)->x;
    bool depth_held = false;
    double apart = 0;
    bool followed = false;
    // Picture 1 is the pressed hand, so the loop follows the drag until the hand lets go.
    while (h(id) && h(id)->image_index == 1) {
        g.frames(1);
        if (!h(id)) break;
        // Frames without movement are skipped, or the wait after the press would become the first
        // step.
        if (h(id)->x != x) steps.push_back(h(id)->x - x);
        x = h(id)->x;
        if (h(id)->path_position > 0.3 && h(id)->path_position < 0.7) {
            EXPECT_DOUBLE_EQ(piece->depth, h(id)->depth + 1);
            depth_held = true;
        }
        // Remembered across frames, because auto_helper_path is back at -1 once the piece is
        // dropped.
        followed = followed || piece->auto_helper_path != -1;
        // One event means the piece has been told of the path's start but not yet dropped. Both
        // began at x 100, so their x should stay equal for that time.
        if (piece->events.size() == 1) apart = std::max(apart, std::abs(piece->x - h(id)->x));
    }
    // Also guards front() and the index size() - 2 below.
    ASSERT_GT(steps.size(), 10u);
    EXPECT_NEAR(steps.front(), 15 * 0.5, 1e-9) << "half speed at the start";
    EXPECT_NEAR(*std::max_element(steps.begin(), steps.end()), 15, 0.5) << "full speed at the midpoint";
    // The very last step can be cut short by the end of the path, so the one before it is
    // measured. It should lie between 6 and 7.5.
    const double last_full = steps[steps.size() - 2];
    EXPECT_GT(last_full, 15 * 0.4);
    EXPECT_LT(last_full, 15 * 0.5) << "slow again at the end";
    EXPECT_TRUE(depth_held);
    EXPECT_TRUE(followed) << "the piece was given the hand's path to follow";
    EXPECT_LT(apart, 1e-6) << "the piece moves in parallel with the hand";
    EXPECT_EQ(piece->events, (std::vector<std::string>{"user 6", "press", "global release"}));
    EXPECT_DOUBLE_EQ(piece->drop_x, 400);
    EXPECT_DOUBLE_EQ(piece->drop_y, 350);
    EXPECT_EQ(piece->auto_helper_path, -1);
    const int paths = path_count();
    g.frames(40);
    EXPECT_FALSE(h(id));
    EXPECT_EQ(cb->count(3), 1);
    EXPECT_EQ(path_count(), paths);
}

TEST_F(PathHand, GoingAwayOnTheEndPointsLineKeepsTheHandButNotThePiece) {
    auto* piece = instance_create<Piece>(100, 350);
    auto* d = drag(100, 300, 400, 300, piece);
    const int id = d->id;
    g.frames(10);
    // User event 0 sends the hand away early. Its y is 300 throughout, the same as its end
    // point's, which is the case where it stays to finish.
    event_user(*d, 0);
    ASSERT_TRUE(h(id)) << "level with its end point: it finishes";
    const double stopped = piece->x;
    g.frames(60);
    EXPECT_DOUBLE_EQ(piece->x, stopped) << "the piece stops following";
    // The piece is still dropped properly, with the same three events as after a full drag.
    EXPECT_EQ(piece->events, (std::vector<std::string>{"user 6", "press", "global release"}));

    auto* diagonal = drag(100, 100, 400, 300, piece);
    g.frames(10);
    // After ten frames this hand is still short of y 300, so it is not level with its end point
    // and goes at once.
    event_user(*diagonal, 0);
    EXPECT_TRUE(diagonal->destroyed());
}

TEST_F(PathHand, AGameMadePathIsUsedAndADragWithoutEndOnlyLetsGo) {
    auto* d = instance_create<obj_hnd>(100, 100);
    d->type = "drug";
    const int p = path_add();
    path_add_point(p, 100, 100, 100);
    path_add_point(p, 100, 200, 100);
    path_set_closed(p, false);
    path_start(*d, p, 5, 0, true);
    d->path = p;
    // Far off the path's line x = 100, so a path made by the hand itself would show as a change in
    // x.
    d->end_point = obj_hnd::Point{900, 900};
    g.frames(12);
    EXPECT_DOUBLE_EQ(d->x, 100) << "along the game's path, not one of its own";
    EXPECT_GT(d->y, 100);

    // No end point and no path are given, so there is nowhere to move and the hand just presses
    // and lets go.
    auto* still = instance_create<obj_hnd>(50, 50);
    still->type = "drug";
    still->callback_obj = cb->id;
    still->callback_ev = 4;
    // The press in frame 4 plus 16 makes frame 20, so after these 19 frames nothing has been sent
    // yet.
    g.frames(3 + 16); // the press lands in frame 4 (each armed alarm waits its full count)
    EXPECT_EQ(cb->count(4), 0);
    g.frames(1);
    EXPECT_EQ(cb->count(4), 1) << "lets go 16 frames after the press";
}
