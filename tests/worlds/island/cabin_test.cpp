/*
 * Drives the cabin stage frame by frame and checks its target tables, the ship's turns and stops,
 * boats, swipes, tutorials, sounds, instruments and clean-up. The cases that drive build a Cabin
 * from a barge and two tutorial flags, enter it from the menu and wait for a state of the live
 * objects; exact frame counts are used where the timing itself is checked. Settings such as sound
 * or language are changed between the menu and the ship tile, so that they hold when the cabin
 * starts. A drive played to its end stops in the repair room, where the saved progress is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/global.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/globals.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_voice.h"
#include "tests/support/looks_or_sound.h"
#include "tests/worlds/island/cabin_fixture.h"
#include "worlds/island/cabin/cabin_sound.h"
#include "worlds/island/chain/island_loader.h"

namespace {
// The silence check is only as wide as this list: a sound missing here could play unnoticed.
const char* const cabin_sounds[] = {"snd_cabin_noize", "snd_engine",   "snd_cabin_turn", "snd_cabin_stoping",
                                    "snd_cabin_start", "snd_signal_1", "snd_computer_2", "snd_radio",
                                    "snd_sea",         "snd_final",    "snd_pick"};

bool any_cabin_sound_plays() {
    return std::any_of(std::begin(cabin_sounds), std::end(cabin_sounds),
                       [](const char* n) { return cabin_playing(n); });
}

// The sounds of the voice sequence playing now, empty when none plays.
std::vector<int> voice_sequence() {
    // Gives a copy, so the list stays readable after the voice object is gone.
    auto* v = instance_find<obj_voice>();
    return v ? v->sounds : std::vector<int>{};
}
} // namespace

TEST(CabinTables, EachBargeHasItsTargetsAndTheTutorialsReplaceThem) {
    // One letter is one target in driving order, p a barrier and k a boat: pkp is barrier, boat,
    // barrier.
    const char* const want[] = {"ppk", "ppk", "pkp", "pkp", "kkp", "kkp", "kpk", "kpp", "pkk"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(kabina_get_lvl_setting(i), want[i]) << i;
    EXPECT_EQ(kabina_get_lvl_setting(12), "ppk") << "outside the table: the first row";
    struct Case {
        double wheel, horn;
        int ship;
        std::string targets;
    };
    // A flag at 1 means the tutorial is still due. With the wheel due the targets are pp, whatever
    // the horn flag in these rows; with just the horn due barge 2 gets ppk in place of its own
    // pkp; with both done the barge's own row stands.
    for (const Case& c : {Case{1, 1, 2, "pp"}, Case{0, 1, 2, "ppk"}, Case{0, 0, 2, "pkp"},
                          Case{1, 0, 3, "pp"}, Case{0, 0, 3, "pkp"}}) {
        global.gameProgress.set_number("island_wheel_tutor", c.wheel);
        global.gameProgress.set_number("island_horn_tutor", c.horn);
        global.cur_ship = c.ship;
        EXPECT_EQ(obj_g5_control::get_targets_arr(), c.targets) << c.wheel << c.horn << c.ship;
    }
    // The global outlives the case, so the barge of the last row is taken back here.
    global.cur_ship.reset();
}

TEST(CabinShip, TurnsShiftTheSeaByRSquaredStopsRampDownAndTheWheelSpins) {
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    obj_g5_ship* s = t.ship();
    for (auto [r, w] : {std::pair{19.0, 361.0}, {21.0, 441.0}, {9.0, 81.0}}) {
        s->rotate_speed = r;
        EXPECT_EQ(s->get_rotate_width(), w) << r;
    }
    // The loop above left the speed at 9; the frame count and the 361 px below depend on 19.
    s->rotate_speed = s->ship_rotate_speed = 19;

    // A stop from the starting speed: 54 frames of ramp, ending just below zero.
    ASSERT_DOUBLE_EQ(s->line_speed, 0.0008925);
    s->stop(nullptr);
    int ramp = 0;
    double last = s->line_speed;
    for (int i = 0; i < 100; ++i) {
        t.g.frames(1);
        // Counts frames on which the speed changed, so the run of 100 also shows that it stops
        // falling. The fall of 0.0009 over 54 frames is about 0.0000167 a frame: 53 even steps
        // would leave 0.0000092, and the 54th passes zero.
        if (s->line_speed != last) ++ramp;
        last = s->line_speed;
    }
    EXPECT_EQ(ramp, 54);
    EXPECT_NEAR(s->line_speed, -0.0000075, 1e-9);
    EXPECT_FALSE(s->move_is);
    s->stop(nullptr);
    t.g.frames(5);
    EXPECT_NEAR(s->line_speed, -0.0000075, 1e-9) << "a stop while stopped changes nothing";

    // A right turn: 20 + 4R frames, the sea 361 px to the left, the wheel 198 degrees round.
    auto* sea = instance_get(t.ctrl()->sea_1);
    const double sea0 = sea->x, spin0 = t.wheel()->spin;
    s->turn(-1);
    // The first call starts a right turn; the second comes while it runs and must be ignored.
    // Obeyed, it would leave the sea somewhere other than 361 px to the left.
    s->turn(1);
    int frames = 0;
    double most = 0;
    while (s->rotate && frames < 200) {
        t.g.frames(1);
        ++frames;
        most = std::max(most, spin0 - t.wheel()->spin);
    }
    EXPECT_EQ(frames, 20 + 4 * 19);
    EXPECT_DOUBLE_EQ(sea->x, sea0 - 361) << "the second turn changed nothing";
    EXPECT_NEAR(most, 198, 1e-6);
    ASSERT_TRUE(t.g.run_until([&] { return !t.wheel()->rotate; }, 60));

    // A wiggle ends 21 degrees the other way, with its click 0.2 s after it began.
    const double before = t.wheel()->spin;
    t.wheel()->wrong_turn(1, 0.7, 1, 10);
    t.g.frames(12);
    EXPECT_TRUE(cabin_playing("snd_pick"));
    ASSERT_TRUE(t.g.run_until([&] { return !t.wheel()->rotate; }, 100));
    EXPECT_NEAR(t.wheel()->spin - before, -21, 1e-6);
    EXPECT_NEAR(t.wheel()->default_rotate_length, 20.9, 1e-9);
}

TEST(CabinBoat, ItRestsAtTheCentreFromEitherSideAndTheHornReachesOnly710Px) {
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    for (int side : {-1, 1}) {
        SCOPED_TRACE(side);
        auto* b = instance_create<obj_g5_boat>(0, 0, -16);
        // Starts 531 px left of the centre at 512, or 542 px right of it, heading inwards. The
        // resting band of 497 to 527 is 15 px either side of that centre.
        b->x = side < 0 ? -19 : 1054;
        b->move_direction = side < 0 ? 1 : -1;
        EXPECT_DOUBLE_EQ(b->line_speed, 2);
        ASSERT_TRUE(t.g.run_until([&] { return b->line_speed <= 0; }, 600));
        EXPECT_GE(b->x, 497);
        EXPECT_LE(b->x, 527);
        const double rest = b->x;
        t.g.frames(30);
        EXPECT_DOUBLE_EQ(b->x, rest);
        instance_destroy(b);
    }
    auto* far = instance_create<obj_g5_boat>(0, 0, -16);
    auto* near = instance_create<obj_g5_boat>(0, 0, -16);
    // One pixel either side of the 710 px reach, measured from the centre: at 711 px the boat must
    // not hear the horn, at 709 px it must. No frame runs between placing the boats and the horn,
    // so they have not moved.
    far->x = 512 - 711;
    near->x = 512 + 709;
    instance_find<obj_g5_beep>()->signal();
    EXPECT_FALSE(far->v_move_out);
    EXPECT_TRUE(near->v_move_out);
    EXPECT_DOUBLE_EQ(near->line_speed, 8.65);
}

TEST(CabinStage, AFreshInstallTeachesTheWheelThenDocksAndMovesTheChainOn) {
    Cabin t;
    ASSERT_TRUE(t.enter());
    auto* c = t.ctrl();
    EXPECT_EQ(c->targets_arr, "p") << "two barriers, the first under way";
    ASSERT_NE(dynamic_cast<obj_g5_barrier*>(t.target()), nullptr);
    EXPECT_FALSE(t.target()->visible) << "hidden for half a second";
    t.g.frames(3);
    // Checked without stopping the case: with a voice file missing the chain is shorter, and the
    // drive itself must still go on to the dock.
    const std::vector<int> start = voice_sequence();
    {
        LOOKS_OR_SOUND();
        EXPECT_EQ(start.size(), 3u);
        if (!start.empty()) {
            EXPECT_EQ(start[0], island_resource("snd_navigation_start"));
        }
    }
    // With the 3 frames above this makes 33, just past the half second, or 30 frames, for which
    // the barrier is hidden.
    t.g.frames(30);
    ASSERT_TRUE(t.target()->visible);
    const int side = c->target_side;
    ASSERT_NE(side, 0);
    // The third voice names the side and can be compared only when the whole chain was made; a
    // shorter one has no such entry.
    if (start.size() == 3u) {
        EXPECT_EQ(start[2], island_resource(side == 1 ? "snd_lt_turn_right" : "snd_lt_turn_left"))
            << looks_or_sound;
    }

    // The game turns round the first barrier itself, 1.5 s after the hint's hand; the arrows wait.
    auto* arrows = instance_find<obj_kabina_strelki>();
    ASSERT_TRUE(t.g.run_until(
        [&] {
            EXPECT_TRUE(arrows->idle && !arrows->show);
            return instance_exists<obj_hand>();
        },
        600));
    EXPECT_EQ(c->marker_side >= 0, true);
    int waited = 0;
    // Counts from the hand's appearance: 1.5 s at 60 frames a second is 90. The arrows are checked
    // on each of these frames, since a check at the end would miss a brief flash.
    while (!t.ship()->rotate && waited < 200) {
        EXPECT_TRUE(arrows->idle && !arrows->show);
        t.g.frames(1);
        ++waited;
    }
    EXPECT_EQ(waited, 90);
    // The ship's direction has the opposite sign to the side asked for: a right turn is side 1 and
    // direction -1.
    EXPECT_EQ(t.ship()->rotate_direction, -side);
    EXPECT_EQ(c->light_tutor.help_barrier_count, 2);

    // The second barrier: a 50 px swipe does nothing, 51 px steers.
    ASSERT_TRUE(t.g.run_until([&] { return c->target_count == 1; }, 600));
    ASSERT_TRUE(t.barrier_asks());
    const int side2 = c->target_side;
    // The swipe has to be longer than 50 px; at exactly 50 neither ship nor wheel moves and the
    // barrier goes on asking.
    t.steer(50);
    t.g.frames(3);
    EXPECT_FALSE(t.ship()->rotate);
    EXPECT_FALSE(t.wheel()->rotate);
    EXPECT_EQ(c->target_side, side2);
    t.steer(51);
    t.g.frames(3);
    EXPECT_TRUE(t.ship()->rotate);
    EXPECT_EQ(t.ship()->rotate_direction, -side2);
    EXPECT_EQ(c->target_side, 0);

    ASSERT_TRUE(t.docked(2500));
    EXPECT_TRUE(t.g.debug_has("cabine_end_game"));
    EXPECT_EQ(t.progress("island_wheel_tutor"), 0);
    // This drive met no boat, so the horn's flag stays at 1, still due. The stage moves from 2 to
    // 3 while the barge stays the same.
    EXPECT_EQ(t.progress("island_horn_tutor"), 1);
    EXPECT_EQ(t.progress("cur_ship_stage"), 3);
    EXPECT_EQ(t.progress("cur_ship"), 0);
}

TEST(CabinStage, TheHornTutorialSoundsTheHornItselfAfterTheBoatsHint) {
    Cabin t(1, 0);
    ASSERT_TRUE(t.enter());
    // The pass number is the count of targets already behind, so each swipe meets its own barrier:
    // the first at 0, the second at 1.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(t.g.run_until([&] { return t.ctrl()->target_count == i; }, 600));
        ASSERT_TRUE(t.barrier_asks());
        t.steer();
        t.g.frames(3);
        EXPECT_TRUE(t.ship()->rotate);
    }
    ASSERT_TRUE(t.g.run_until([&] { return dynamic_cast<obj_g5_boat*>(t.target()) != nullptr; }, 900));
    auto* boat = dynamic_cast<obj_g5_boat*>(t.target());
    auto* beep = instance_find<obj_g5_beep>();
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hand>(); }, 900));
    EXPECT_TRUE(beep->lt_blink);
    EXPECT_TRUE(cabin_playing("snd_lt_signal"));
    // Waiting 59 frames and then one more pins the horn to frame 60 after the hint; nothing in
    // this case touches the horn.
    t.g.frames(59);
    EXPECT_FALSE(boat->v_move_out);
    t.g.frames(1);
    EXPECT_TRUE(boat->v_move_out) << "the automatic horn, 1 s after the hint";
    EXPECT_TRUE(cabin_playing("snd_signal_1"));
    EXPECT_FALSE(instance_exists<obj_hand>()) << "the hint went down with the horn";
    ASSERT_TRUE(t.docked(2500));
    EXPECT_EQ(t.progress("island_wheel_tutor"), 0);
    EXPECT_EQ(t.progress("island_horn_tutor"), 0);
}

TEST(CabinStage, ALaterBargeIsPlayedWholeByTheChildWithVoicesMissingFromItsLanguage) {
    // A language whose pack holds none of the cabin's voices: every voice global is -1.
    Cabin t(2, 0, 0);
    ASSERT_TRUE(t.to_menu());
    global.current_mod = "xx";
    ASSERT_TRUE(t.ship_tile());
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl() != nullptr; }, 60));
    EXPECT_EQ(island_resource("snd_navigation_start"), -1);
    EXPECT_EQ(island_resource("snd_turn_left_2"), -1);
    // The first target has already been taken off the list when the cabin is up, so its letter is
    // put back before comparing with the barge's row.
    EXPECT_EQ(std::string("p") + t.ctrl()->targets_arr, "pkp");
    t.g.frames(5);
    EXPECT_EQ(instance_number<obj_voice>(), 0) << "no voice sequence made of missing voices";

    ASSERT_TRUE(t.barrier_asks());
    t.steer();
    obj_g5_boat* boat = t.boat_rests(1500);
    ASSERT_NE(boat, nullptr);
    ASSERT_TRUE(t.g.run_until([&] { return !t.ship()->move_is && t.ship()->line_speed <= 0; }, 300));
    t.g.frames(120);
    EXPECT_FALSE(t.ship()->move_is) << "a resting boat waits for the horn";
    EXPECT_FALSE(instance_find<obj_g5_beep>()->lt_blink) << "no horn tutorial on a later visit";
    t.g.touch(0, 790, 200); // the horn as drawn
    t.g.frames(2);
    EXPECT_TRUE(boat->v_move_out);
    ASSERT_TRUE(t.g.run_until([&] { return t.ship()->move_is; }, 300)) << "under way once the boat is out";
    ASSERT_TRUE(t.g.run_until([&] { return t.ctrl()->target_count == 2; }, 600));
    ASSERT_TRUE(t.barrier_asks());
    t.steer();
    bool jingle = false;
    ASSERT_TRUE(t.g.run_until(
        [&] {
            // Only the port's jingle, which is no localized voice, is left to say.
            const std::vector<int> seq = voice_sequence();
            if (!seq.empty()) {
                EXPECT_EQ(seq, std::vector<int>{island_resource("snd_final")});
                // Needed beside the equality above, which would also hold if both handles were -1.
                EXPECT_NE(seq.front(), -1) << "the jingle is no voice of the language";
                jingle = true;
            }
            return room == room_id("rm_gm_repair");
        },
        2500));
    // An empty sequence is skipped in the loop, so without this a drive with no jingle at all
    // would pass.
    EXPECT_TRUE(jingle) << "the jingle was said at the port";
    EXPECT_EQ(t.progress("island_wheel_tutor"), 0);
    EXPECT_EQ(t.progress("island_horn_tutor"), 0);
    EXPECT_EQ(t.progress("cur_ship_stage"), 3);
    EXPECT_EQ(t.progress("cur_ship"), 2);
}

TEST(CabinSwipes, OnlyAPressBelowTheHorizonSteersOneWayOncePerPressAndNotWhileTheWheelTurns) {
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.barrier_asks());
    auto* c = t.ctrl();
    const int side = c->target_side;
    const double right_way = side < 0 ? -120 : 120;
    // On the horizon: nothing.
    t.swipe(512, 512 + right_way, 200);
    t.g.frames(3);
    EXPECT_FALSE(t.ship()->rotate);
    EXPECT_FALSE(t.wheel()->rotate);
    // Toward the barrier: a wiggle, and the barrier still asks.
    t.swipe(512, 512 - right_way);
    t.g.frames(2);
    EXPECT_TRUE(t.wheel()->rotate);
    EXPECT_FALSE(t.ship()->rotate);
    EXPECT_EQ(c->target_side, side);
    // During the wiggle a press past 50 px is used up, though the finger stays down after it ends.
    t.g.press(0, 512, 420);
    t.g.frames(1);
    // Four moves of 30 px: the second reaches 60 and passes the limit while the wheel still
    // wiggles, which uses up the press. Moving on to 180 px after the wheel rests must not steer;
    // that takes a new press.
    for (int i = 1; i <= 4; ++i) {
        t.g.move(0, 512 + right_way * i / 4, 420);
        t.g.frames(1);
    }
    EXPECT_FALSE(c->pressed_mouse_x.has_value());
    ASSERT_TRUE(t.g.run_until([&] { return !t.wheel()->rotate; }, 100));
    t.g.move(0, 512 + right_way * 1.5, 420);
    t.g.frames(2);
    t.g.release(0, 512 + right_way * 1.5, 420);
    t.g.frames(2);
    EXPECT_FALSE(t.ship()->rotate);
    EXPECT_EQ(c->target_side, side);
    // The right way now steers.
    t.steer();
    t.g.frames(2);
    EXPECT_TRUE(t.ship()->rotate);
    EXPECT_EQ(c->target_side, 0);
    // A second swipe after the turn only wiggles once the wheel rests.
    ASSERT_TRUE(t.g.run_until([&] { return !t.wheel()->rotate; }, 200));
    // No barrier asks now, target_side being 0, so steer() swipes to the right and the wheel
    // answers with a wiggle.
    t.steer();
    t.g.frames(2);
    EXPECT_TRUE(t.wheel()->rotate);
}

TEST(CabinSounds, SoundOffSilencesTheCabinButItsTimersRunAndMusicOffSilencesTheSea) {
    {
        Cabin t(0, 0, 0);
        ASSERT_TRUE(t.to_menu());
        global.sound = 0;
        ASSERT_TRUE(t.ship_tile());
        ASSERT_TRUE(t.g.run_until([&] { return t.ship() != nullptr; }, 60));
        // Gathers the distinct values of the timer. One that counts down keeps showing new values,
        // a halted one shows a single value, so more than 400 in 600 frames means it runs on
        // without sound.
        std::set<int> radio_alarms;
        for (int i = 0; i < 600; ++i) {
            t.g.frames(1);
            ASSERT_FALSE(any_cabin_sound_plays()) << i;
            radio_alarms.insert(t.ship()->alarm[2]);
        }
        EXPECT_GT(radio_alarms.size(), 400u) << "the computer's timer runs on";
        EXPECT_GT(t.ship()->alarm[3], 0);
    }
    {
        Cabin t(0, 0, 0);
        ASSERT_TRUE(t.to_menu());
        global.music = 0;
        ASSERT_TRUE(t.ship_tile());
        ASSERT_TRUE(t.g.run_until([&] { return t.ship() != nullptr; }, 60));
        t.g.frames(10);
        EXPECT_TRUE(cabin_playing("snd_engine"));
        EXPECT_TRUE(cabin_playing("snd_cabin_noize"));
        EXPECT_FALSE(cabin_playing("snd_sea"));
    }
    // The counter-check to the blocks above: with the settings left alone the sea does play, so
    // its silence there came from the switch that was turned off.
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    t.g.frames(10);
    EXPECT_TRUE(cabin_playing("snd_sea")) << "with music on the sea sounds";
}

TEST(CabinStage, TheBackButtonLeavesNoCabinResourceOrLoopBehindAndSavesNothing) {
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    t.g.frames(40);
    const std::vector<std::string> names = {
        "spr_sea",       "spr_port",        "spr_cabina",         "spr_cab_wheel",
        "spr_cab_lever", "spr_cab_beep",    "spr_strelki_kabina", "snd_engine",
        "snd_sea",       "snd_turn_left_2", "spr_target_nav_0"};
    // Kept because the names no longer lead to a resource once the cabin is left, while the loops
    // must still be asked about by handle.
    std::vector<int> handles;
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        EXPECT_GE(island_resource(n), 0);
        handles.push_back(island_resource(n));
    }
    for (const auto& [name, spr] : t.ctrl()->barriers_sprites_map)
        EXPECT_GE(spr, 0) << name;
    const std::string progress = read_json(t.g.save("game.data")).dump();
    auto* back = instance_find<obj_btnBack>();
    ASSERT_NE(back, nullptr);
    t.g.touch(0, back->x, back->y);
    ASSERT_TRUE(t.g.run_until_room(room_id("rm_menu"), 600));
    t.g.frames(5);
    for (const auto& n : names)
        EXPECT_TRUE(island_resource_undefined(n)) << n;
    // Only the loops are sounds; the other handles are pictures.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].rfind("snd_", 0) == 0) {
            EXPECT_FALSE(audio_is_playing(handles[i])) << names[i];
        }
    EXPECT_EQ(read_json(t.g.save("game.data")).dump(), progress);
}

TEST(CabinStage, AChildWhoSteersBeforeTheFirstHintLeavesTheAutomaticTurnToTheSecondBarrier) {
    Cabin t;
    ASSERT_TRUE(t.enter());
    ASSERT_TRUE(t.barrier_asks());
    // The barrier is still smaller than the size at which the help starts, so the swipe that
    // follows comes before the hint.
    EXPECT_LT(std::abs(t.target()->image_xscale), t.ctrl()->help.start);
    t.steer();
    t.g.frames(2);
    ASSERT_TRUE(t.ship()->rotate);
    auto* arrows = instance_find<obj_kabina_strelki>();
    ASSERT_TRUE(t.g.run_until(
        [&] {
            EXPECT_TRUE(arrows->idle && !arrows->show);
            return t.ctrl()->target_count == 1;
        },
        900));
    // Still 1, against 2 in the case where the game itself turned at the first barrier: a turn by
    // the child does not use up the step, so the hand and the automatic turn come at this barrier.
    EXPECT_EQ(t.ctrl()->light_tutor.help_barrier_count, 1) << "the tutorial step is still due";
    ASSERT_TRUE(t.g.run_until([] { return instance_exists<obj_hand>(); }, 900));
    const int side = t.ctrl()->target_side;
    ASSERT_NE(side, 0);
    int waited = 0;
    while (!t.ship()->rotate && waited < 200) {
        t.g.frames(1);
        ++waited;
    }
    EXPECT_EQ(waited, 90);
    EXPECT_EQ(t.ship()->rotate_direction, -side);
    ASSERT_TRUE(t.docked(2500));
    EXPECT_EQ(t.progress("island_wheel_tutor"), 0);
}

TEST(CabinDisplay, AStaticShowingTheLoadersPictureLeavesItWhenDestroyed) {
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    const int spr = island_resource("spr_horizont_fog");
    ASSERT_TRUE(sprite_exists(spr));
    auto* s = instance_create<obj_game_static>(100, 100, -11);
    EXPECT_EQ(s->f_static_sprite_set(spr, 0xFFFFFF), 0);
    // The static borrows the picture and the loader keeps it; if destroying the static freed it,
    // others showing the same handle would lose theirs.
    instance_destroy(s);
    t.g.frames(2);
    EXPECT_TRUE(sprite_exists(spr));
}

TEST(CabinInstruments, TheArrowsPointTheWayAfterAPauseTurnYellowAndRestAfterTheTurnAndTheLeverRests) {
    Cabin t(0, 0, 0);
    ASSERT_TRUE(t.enter());
    auto* lever = instance_find<obj_g5_lever>();
    EXPECT_DOUBLE_EQ(lever->skeleton()->frame(), 11);
    EXPECT_DOUBLE_EQ(lever->image_speed, 0);
    ASSERT_TRUE(t.barrier_asks());
    const std::string side = t.ctrl()->target_side < 0 ? "left" : "right";
    auto* arrows = instance_find<obj_kabina_strelki>();
    // By now the arrows have left their rest state but still play the idle animation, so the flag
    // and the animation are checked separately: the pause lies between the two changes.
    t.g.frames(16);
    EXPECT_FALSE(arrows->idle);
    EXPECT_EQ(arrows->skeleton()->animation(), "idle") << "2.5 s before the arrows show";
    ASSERT_TRUE(t.g.run_until([&] { return arrows->skeleton()->animation() == side; }, 200));
    EXPECT_EQ(arrows->image_blend, 0xFFFFFF);
    ASSERT_TRUE(t.g.run_until([&] { return arrows->pokaz == 3; }, 400));
    // In the 0xBBGGRR order this is no blue with full green and red.
    EXPECT_EQ(arrows->image_blend, 0x00FFFF) << "yellow from the third loop";
    // The ship stopped at the barrier: the lever pulled back and came to rest again.
    ASSERT_TRUE(t.g.run_until([&] { return !t.ship()->move_is; }, 600));
    EXPECT_EQ(lever->skeleton()->animation(), "action_2");
    EXPECT_DOUBLE_EQ(lever->image_speed, 0.5);
    ASSERT_TRUE(t.g.run_until([&] { return lever->image_speed == 0; }, 200));
    EXPECT_DOUBLE_EQ(lever->skeleton()->frame(), 11);
    t.steer();
    // Steering puts the arrows back fully, colour and loop count included, so a later showing
    // starts white and from the first loop.
    ASSERT_TRUE(t.g.run_until([&] { return arrows->skeleton()->animation() == "idle"; }, 200));
    EXPECT_TRUE(arrows->idle);
    EXPECT_FALSE(arrows->show);
    EXPECT_EQ(arrows->image_blend, 0xFFFFFF);
    EXPECT_EQ(arrows->pokaz, 0);
    ASSERT_TRUE(t.g.run_until([&] { return lever->skeleton()->animation() == "action_1"; }, 300))
        << "under way again";
}
