// Praise voices, the voice chain and the game's sound registry.
#include <set>

#include "shell/obj_fsnd.h"
#include "shell/obj_snd.h"
#include "shell/obj_sound_z2.h"
#include "shell/obj_voice.h"
#include "shell/praise.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "tests/shell/sound_fixture.h"

namespace {
using Praise = SoundFixture;

// Checks the praise pools, the chain that plays sounds one after another, and the registry through
// which a game stops what it started. The tests use the bare sound fixture and files as short as
// six frames, so voices end within a few steps. Random draws are read back from the player's name,
// whose part after the last underscore is the number: "gc_inspiration_10" gives "10". The last
// draws are kept in global state, which the tests compare with that number or set beforehand.
std::string last_part(const std::string& s) { return s.substr(s.rfind('_') + 1); }
} // namespace

TEST_F(Praise, TheNoRepeatPoolsNeverRepeatAndReachAllTen) {
    for (int n = 1; n <= 10; ++n) {
        file("fr/dino/inspiration/gc_inspiration_" + std::to_string(n) + ".ogg", 0.1);
        file("fr/common/gc_inspiration_" + std::to_string(n) + ".ogg", 0.1);
    }
    std::set<int> dino, common;
    int prev_dino = -1, prev_common = -1;
    for (int i = 0; i < 1000; ++i) {
        auto* f = instance_get_as<obj_fsnd>(rand_insp());
        ASSERT_NE(f, nullptr);
        const int d = std::stoi(last_part(f->name));
        EXPECT_NE(d, prev_dino);
        // This pool stores its last draw from zero, so voice 7 leaves 6 behind; the other pool,
        // checked below, stores the number as it stands in the name.
        EXPECT_EQ(d, *global.last_insp_num + 1);
        prev_dino = d;
        dino.insert(d);
        auto* z = instance_get_as<obj_sound_z2>(randomInsp());
        ASSERT_NE(z, nullptr);
        const int c = std::stoi(last_part(z->name));
        EXPECT_NE(c, prev_common);
        EXPECT_EQ(c, *global.prev_insp);
        prev_common = c;
        common.insert(c);
        // A 0.1 s voice lasts six frames but a round runs one, so the players are removed by hand
        // to keep earlier voices out of the next draw.
        instance_destroy_all<obj_fsnd>();
        instance_destroy_all<obj_sound_z2>();
        g.frames(1);
    }
    EXPECT_EQ(dino, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(common, dino);
}

TEST_F(Praise, RandInspPassesItsCallbackOnAndTheFirstDrawDiffersFromTheSeed) {
    file("en/dino/inspiration/gc_inspiration_1.ogg", 0.1);
    global.last_insp_num = 0; // as if the seed draw had been 0: voice 1 is never the first
    for (int n = 2; n <= 10; ++n)
        file("en/dino/inspiration/gc_inspiration_" + std::to_string(n) + ".ogg", 0.1);
    int f = rand_insp(cb->id, 5);
    // A stored 0 stands for voice 1, so the draw that follows must give one of the voices 2 to 10.
    EXPECT_NE(*global.last_insp_num, 0);
    EXPECT_EQ(instance_get_as<obj_fsnd>(f)->cb_ev, 5);
    g.frames(10);
    EXPECT_EQ(cb->count(5), 1);
}

TEST_F(Praise, VoiceInspirationWithStopFirstRemovesTheOtherVoices) {
    for (int n = 1; n <= 10; ++n)
        file("fr/trains/inspiration/gc_inspiration_" + std::to_string(n) + ".ogg", 0.1);
    file("fr/talk.ogg", 1.0);
    file("fx.ogg", 1.0);
    int talk = voicePlay("talk", false, 0, cb->id, 1);
    int fx = sndPlay("fx", false, 0, cb->id, 2);
    int praise = voice_inspiration(true);
    EXPECT_FALSE(instance_exists(talk));
    EXPECT_TRUE(instance_exists(fx)) << "effects go on";
    auto* p = instance_get_as<obj_snd>(praise);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name.rfind("trains/inspiration/gc_inspiration_", 0), 0u);
    // Both files last 60 frames. After 70 the effect has called back at its end, while the removed
    // voice stays silent towards its caller.
    g.frames(70);
    EXPECT_EQ(cb->count(1), 0);
    EXPECT_EQ(cb->count(2), 1);
}

TEST_F(Praise, AVoiceChainPlaysItsSoundsInTurnThenCallsBackOnce) {
    file("a.ogg", 0.5);
    file("b.ogg", 0.25);
    const int a = audio_sound_add("chain_a", (assets / "a.ogg").string());
    const int b = audio_sound_add("chain_b", (assets / "b.ogg").string());
    // An empty list makes no chain and returns -1.
    EXPECT_EQ(play_voice({}, cb->id, 1), -1);
    int chain = play_voice({a, b}, cb->id, 1);
    auto* v = instance_get_as<obj_voice>(chain);
    EXPECT_TRUE(audio_is_playing(a));
    // The first sound lasts 30 frames and the second starts in the frame the first ends, with no
    // gap. The index counts from zero, so 1 is the second sound.
    EXPECT_EQ(frames_until([&] { return audio_is_playing(b); }), 30);
    EXPECT_EQ(v->sound_ind, 1);
    // The 0.25 s of the second sound are 15 frames, after which the chain removes itself.
    EXPECT_EQ(frames_until([&] { return !instance_exists(chain); }), 15);
    EXPECT_EQ(cb->count(1), 1);

    global.sound = 0; // nothing is heard: the chain runs through one sound a frame
    chain = play_voice({a, b, a}, cb->id, 2);
    // Three entries take three frames; the repeated sound is counted each time it is listed.
    EXPECT_EQ(frames_until([&] { return !instance_exists(chain); }), 3);
    EXPECT_EQ(cb->count(2), 1);
}

TEST_F(Praise, TheSoundRegistryStopsWhatAGameStarted) {
    file("a.ogg", 5.0);
    const int a = audio_sound_add("registry_a", (assets / "a.ogg").string());
    ss_stop(); // none open: nothing happens
    // Started before a session is open, so it belongs to none and must survive the stop below.
    const int outside = snd(a);
    sound_session_open();
    // The fourth argument, false, keeps the third sound off the list although a session is open.
    const int p1 = snd(a), p2 = snd(a, true), unlisted = snd(a, false, 10, false);
    global.sound = 0;
    EXPECT_EQ(snd(a), noone);
    // Two entries: p1 and p2. Neither the unlisted sound nor the one refused with sound off was
    // added.
    EXPECT_EQ(global.sound_session->size(), 2u);
    ss_stop();
    EXPECT_FALSE(audio_is_playing(p1));
    EXPECT_FALSE(audio_is_playing(p2));
    EXPECT_TRUE(audio_is_playing(unlisted));
    EXPECT_TRUE(audio_is_playing(outside));
    // Stopping empties the list but keeps the session itself open. No frame runs in this test, so
    // nothing ended by itself.
    EXPECT_TRUE(global.sound_session->empty());
}
