// The game as a child plays it: the intro on a first visit, the fisherman's request, the hint
// while the child waits, casting and sorting each kind of catch, and leaving.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_fsnd.h"
#include "shell/parental/obj_captcha.h"
#include "tests/games/fishing/fishing_fixture.h"
#include "tests/support/looks_or_sound.h"

namespace {
// Each test boots the whole game through Fishing, drives it with taps and frames, and reads the
// live objects to see one step hand over to the next. The hook's state marks the path: 0 swings, 2
// is under water, 3 reels back empty and 4 holds a catch, which a second tap sorts. prev_col is
// the colour asked for now and next_col the one to follow; a fish in the basket moves the second
// into the first. A cast needs a swinging hook and an idle fisherman, so most tests begin with
// enter_swinging. A voice counts as playing while an obj_fsnd of its name exists.
bool voice_playing(const std::string& name) {
    bool found = false;
    with<obj_fsnd>([&](obj_fsnd& v) { found = found || v.name == name; });
    return found;
}

// Catches a fish of the asked colour and taps it into the basket: a success once it has gone.
::testing::AssertionResult basket_the_asked(Fishing& f) {
    // Where several fish match, the last one found is used. Its place in the lane doesn't matter,
    // since catch_hanging moves it under the hook.
    obj_fish* fish = nullptr;
    for (auto* x : f.all<obj_fish>())
        if (x->col == f.ctrl()->prev_col) fish = x;
    if (!fish) return ::testing::AssertionFailure() << "no fish of the asked colour";
    if (!f.catch_hanging(*fish)) return ::testing::AssertionFailure() << "nothing hangs at the rod";
    f.tap();
    if (!fish->basket) return ::testing::AssertionFailure() << "not sent to the basket";
    // The fish is destroyed when it arrives, so the wait must go by id; the pointer is not valid
    // after that.
    const int id = fish->id;
    if (!f.g.run_until([&] { return !instance_exists(id); }, 200))
        return ::testing::AssertionFailure() << "still on its way to the basket";
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(FishingFlow, TheIntroPlaysOnceThenTheFishermanAsksAndTheHookSwings) {
    Fishing f;
    ASSERT_TRUE(f.enter());
    EXPECT_EQ(f.fairy()->image_alpha, 1);
    EXPECT_EQ(f.fairy()->image_yscale, 2);
    EXPECT_EQ(f.fairy()->creator, f.ctrl()->id);
    // The hook stays disabled for the whole intro and is enabled when the fisherman takes over, as
    // checked below.
    EXPECT_FALSE(f.hook()->mt_enable);
    ASSERT_TRUE(f.g.run_until([&] { return voice_playing("fishing/game_4_enter"); }, 120));
    ASSERT_TRUE(f.g.run_until([&] { return f.fisher()->anim() == "talk_start"; }, 600));
    EXPECT_TRUE(f.hook()->mt_enable);
    EXPECT_EQ(f.fairy()->image_alpha, 0);
    // Read from the saved file rather than from memory: the intro must already be stored as heard
    // at the hand-over, not only on leaving.
    EXPECT_EQ(read_json(f.g.save("game.data"))["intro_enable_fishing"], 0);
    const std::string ask = "fishing/game_4_task_" + f.ctrl()->prev_col;
    ASSERT_TRUE(f.g.run_until([&] { return voice_playing(ask); }, 200));
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 0; }, 600));
    // The swing widens as it goes, so the distance must have grown after 20 frames.
    const double r0 = f.hook()->distan;
    f.g.frames(20);
    EXPECT_GT(f.hook()->distan, r0);
    EXPECT_NE(f.hook()->image_angle, 0);
}

TEST(FishingFlow, LeavingDuringTheIntroKeepsItForTheNextVisit) {
    Fishing f;
    ASSERT_TRUE(f.enter());
    f.g.frames(30);
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    f.g.touch(0, back->x, back->y);
    ASSERT_TRUE(f.g.run_until([] { return room != room_id("rm_fishing"); }, 300));
    // The default is false, so this passes only if the flag is really present and still set.
    EXPECT_TRUE(global.gameProgress.get_flag("intro_enable_fishing", false));
}

TEST(FishingFlow, TheFairyHintsWhileTheChildWaitsAndGoesAtATap) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    // An empty cast: the hook goes straight through the water (everything moved away).
    for (auto* x : f.all<obj_fish>())
        x->y = -500;
    for (auto* x : f.all<obj_garbige>())
        x->y = -500;
    f.tap();
    // State 3 is the reel-back of an empty hook; the hint timer checked below is running once the
    // hook swings again.
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 3; }, 300));
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 0; }, 100));
    EXPECT_EQ(f.ctrl()->alarm[0], 600);
    // Both sides of the limit are checked: after 599 frames the fairy is still hidden, and frame
    // 600 shows her.
    f.g.frames(599);
    EXPECT_EQ(f.fairy()->image_alpha, 0);
    f.g.frames(1);
    EXPECT_EQ(f.fairy()->image_alpha, 1);
    EXPECT_EQ(f.fairy()->x, 230);
    EXPECT_EQ(f.fairy()->y, 320);
    EXPECT_EQ(f.fairy()->help_snd, "fishing/game_4_task_throw");
    // Showing the hint sets the timer again, now to 720 frames, so a child who goes on waiting
    // gets another.
    EXPECT_EQ(f.ctrl()->alarm[0], 720);
    f.tap(); // a cast: the fairy leaves, the hint timer stops
    EXPECT_EQ(f.fairy()->anim(), "help_end");
    EXPECT_EQ(f.ctrl()->alarm[0], -1);
}

TEST(FishingFlow, TheAskedColourGoesToTheBasketAndTheNextIsAsked) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    auto* c = f.ctrl();
    // Read before the catch, because the success moves next_col into prev_col and draws a new
    // next_col.
    const std::string coming = c->next_col;
    ASSERT_TRUE(basket_the_asked(f));
    EXPECT_EQ(c->prev_col, coming);
    EXPECT_TRUE(voice_playing("fishing/game_4_task_" + coming)) << looks_or_sound;
    auto* b = instance_find<obj_basket>();
    // The basket is given its new colour at once but still shows the old one; `color` catches up
    // within the five frames below.
    EXPECT_EQ(b->new_color, fish_colour(coming)->col);
    EXPECT_LT(b->count, 1);
    f.g.frames(5);
    EXPECT_EQ(b->color, fish_colour(coming)->col);
    // The drop counts belong to exact frames after the landing, 5 and then 5 + 11 = 16, so a frame
    // added or removed above changes them.
    EXPECT_EQ(part_particles_count(c->water_drop), 24) << looks_or_sound;
    f.g.frames(11);
    EXPECT_EQ(part_particles_count(c->water_drop), 32) << looks_or_sound;
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 0; }, 200));
}

TEST(FishingFlow, AnotherColourGoesBackAndTrashIntoTheBucket) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    auto* c = f.ctrl();
    obj_fish* fish = nullptr;
    // Neither the asked colour nor the coming one, so the fish can only be refused.
    for (auto* x : f.all<obj_fish>())
        if (x->col != c->prev_col && x->col != c->next_col) fish = x;
    ASSERT_NE(fish, nullptr);
    const std::string asked = c->prev_col;
    ASSERT_TRUE(f.catch_hanging(*fish));
    f.tap();
    EXPECT_TRUE(fish->away);
    // The tap sets `away` at once, while `speedUp` comes later, when the fish starts to flee. The
    // request must not have changed by then.
    ASSERT_TRUE(f.g.run_until([&] { return fish->speedUp; }, 100));
    EXPECT_EQ(c->prev_col, asked);
    EXPECT_FALSE(c->epic_arr.empty());
    // It still counts for its lane until it is 100 px out of view.
    const int id = fish->id;
    // A lane is a list of instance ids, and the fish may be in either, so both are searched.
    auto in_lane = [&] {
        for (auto* lane : {&c->fish_arr_top, &c->fish_arr_bot})
            for (int i : *lane)
                if (i == id) return true;
        return false;
    };
    EXPECT_TRUE(in_lane());
    double last_x = fish->x;
    bool counted = true;
    // The existence check must come first: once the fish is destroyed its pointer can't be read.
    // last_x and `counted` therefore keep what was true on the last frame it was seen alive.
    const bool gone = f.g.run_until(
        [&] {
            if (!instance_exists(id)) return true;
            last_x = fish->x;
            counted = counted && in_lane();
            return false;
        },
        200);
    ASSERT_TRUE(gone) << "the thrown-back fish is at " << last_x;
    EXPECT_TRUE(counted);
    // last_x is taken before the fish's final move, so it can fall a little short of the 100 px at
    // which the fish is removed; 85 leaves room for that step.
    EXPECT_TRUE(last_x < global.view_x - 85 || last_x > global.view_x2 + 85) << last_x;
    // The next cast works only from a swinging hook with the fisherman idle.
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 0 && f.fisher()->idle; }, 300));

    auto trash = f.all<obj_garbige>();
    const size_t n = trash.size();
    obj_garbige* g = trash.front();
    ASSERT_TRUE(f.catch_hanging(*g));
    f.tap();
    auto* bucket = instance_find<obj_bucket>();
    EXPECT_EQ(bucket->skeleton()->animation(), "open");
    // A name is added only when it differs from the last, so a long animation counts once. The
    // bucket is already open at the start, so the wait asks for four entries and can't end on that
    // first "open".
    std::vector<std::string> seen;
    ASSERT_TRUE(f.g.run_until(
        [&] {
            const std::string a = bucket->skeleton()->animation();
            if (seen.empty() || seen.back() != a) seen.push_back(a);
            return a == "open" && seen.size() >= 4;
        },
        400));
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "shake", "close", "open"}));
    EXPECT_EQ(f.all<obj_garbige>().size(), n - 1);
}

TEST(FishingFlow, TheBackButtonNeitherCastsNorSortsAndLeaves) {
    Fishing f;
    ASSERT_TRUE(f.enter_swinging());
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    // Press and release are sent apart, with a frame after each, so that a cast on either of them
    // would show.
    f.g.press(0, back->x, back->y);
    f.g.frames(1);
    EXPECT_EQ(f.hook()->state, 0);
    f.g.release(0, back->x, back->y);
    f.g.frames(1);
    EXPECT_EQ(f.hook()->state, 0);
    ASSERT_TRUE(f.g.run_until([] { return room == room_id("rm_menu"); }, 600));
}

TEST(FishingFlow, WithSoundOffVoicesStillDriveTheIntroAndTheRequest) {
    Fishing f("en", false);
    ASSERT_TRUE(f.enter());
    // -4 is the engine's `noone`: with sound off neither loop is started.
    EXPECT_EQ(f.ctrl()->music, -4);
    EXPECT_EQ(f.ctrl()->ambient, -4);
    // `phr` holds the request while it waits to be spoken and is emptied when it starts, so a
    // filled `phr` shows that the intro has handed over.
    ASSERT_TRUE(f.g.run_until([&] { return !f.fisher()->phr.empty(); }, 900));
    f.g.frames(1); // no murmur to fade: the request starts at once
    EXPECT_TRUE(f.fisher()->phr.empty());
    EXPECT_EQ(f.fisher()->sp_counter, 20);
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 0; }, 600));
}

TEST(FishingFlow, AnIntroEndingUnderTheParentalGateHandsOverOnceTheGateCloses) {
    Fishing f;
    ASSERT_TRUE(f.enter());
    auto* gate = instance_create<obj_captcha>(512, 287, -1000);
    // Kept so that the gate can be closed by id after many frames.
    const int gate_id = gate->id;
    // The fairy is gone but `pending` remembers the hand-over, which waits for as long as the gate
    // exists.
    ASSERT_TRUE(f.g.run_until([&] { return f.fairy()->image_alpha == 0; }, 900));
    EXPECT_TRUE(f.fairy()->pending);
    f.g.frames(30);
    EXPECT_EQ(f.fisher()->anim(), "idle_0") << "no hand-over while the gate is open";
    instance_destroy(gate_id);
    // Three frames are the whole allowance: the waiting hand-over must happen as soon as the gate
    // is gone, not after another timer.
    ASSERT_TRUE(f.g.run_until([&] { return f.fisher()->anim() == "talk_start"; }, 3));
    EXPECT_EQ(f.fairy()->creator, noone);
    EXPECT_TRUE(f.hook()->mt_enable);
}

// Without the fairy's file (a cut-off download) the intro still ends, is saved as heard, and
// the fisherman asks; the next visit has no intro.
TEST(FishingFlow, WithoutTheFairysFileTheIntroStillEndsAndTheHookSwings) {
    // Declared before the game that reads it, so it is destroyed after the game.
    PackWithout pack{"games/fishing/fairy.json"};
    Fishing f("en", true, false, &pack);
    ASSERT_TRUE(f.enter());
    // Shows that the game really met the missing file; without this the test could pass with the
    // fairy intact.
    EXPECT_TRUE(f.g.debug_has("games/fishing/fairy.json"));
    ASSERT_TRUE(f.g.run_until([&] { return f.fisher()->anim() == "talk_start"; }, 900))
        << "the intro never ended";
    EXPECT_EQ(read_json(f.g.save("game.data"))["intro_enable_fishing"], 0);
    ASSERT_TRUE(f.g.run_until([&] { return f.hook()->state == 0; }, 900));
    EXPECT_TRUE(f.hook()->mt_enable);
}

// Without the fisherman's skeleton he still asks, comes to his idle, and the asked colour caught
// goes to the basket and the next is asked.
TEST(FishingFlow, WithoutTheFishermansFileTheAskedColourIsStillCaughtAndTheNextAsked) {
    PackWithout pack{"games/fishing/fisherman.json"};
    Fishing f("en", true, false, &pack);
    // This waits for the fisherman's idle as well as the swing, so his talk has to end even with
    // no animation to end it.
    ASSERT_TRUE(f.enter_swinging()) << "the fisherman never came to his idle";
    EXPECT_TRUE(f.g.debug_has("games/fishing/fisherman.json"));
    auto* c = f.ctrl();
    const std::string coming = c->next_col;
    ASSERT_TRUE(basket_the_asked(f));
    EXPECT_EQ(c->prev_col, coming);
}
