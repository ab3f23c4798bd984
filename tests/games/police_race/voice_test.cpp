// What the race says and sounds like: the entry voice, praise for a catch, the fanfare of a new
// level with praise after it, the tap hints with their hands and spoken hints, the siren and the
// engine loops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_plays.h"
#include "games/police_race/obj_g14_flash.h"
#include "games/police_race/obj_g14_tonel.h"
#include "games/police_race/obj_g14_tramp.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "shell/obj_sound_z2.h"
#include "tests/games/police_race/race_fixture.h"

namespace {
bool hand_on(int id) {
    bool on = false;
    with<obj_help>([&](obj_help& h) { on = on || h.target_obj == id; });
    return on;
}
// The player of a preloaded stream, or null.
obj_sound_z2* player_of(int stream) {
    obj_sound_z2* p = nullptr;
    with<obj_sound_z2>([&](obj_sound_z2& s) {
        if (!p && stream >= 0 && s.stream == stream) p = &s;
    });
    return p;
}
// The praise voice's file name, "" when that player is no praise voice.
std::string praise_name(int player) {
    auto* p = instance_get_as<obj_sound_z2>(player);
    if (!p || p->name.find("common/gc_inspiration_") == std::string::npos) return "";
    return p->name;
}
double gain_of(int player) {
    auto* p = instance_get_as<obj_sound_z2>(player);
    return p && p->sound >= 0 ? audio_sound_get_gain(p->sound) : -1;
}
} // namespace

TEST(RaceVoices, EntryVoicePraiseForACatchAndTheFanfareThenPraise) {
    Race r;
    ASSERT_TRUE(r.enter(12345, true));
    auto* c = r.ctrl();
    auto* enter = player_of(c->stream("loaded_enter"));
    ASSERT_NE(enter, nullptr) << "the entry voice";
    EXPECT_TRUE(enter->is_voice);

    // The first catch: the robber goes, a star comes, and praise is spoken.
    ASSERT_EQ(c->snd_insp, noone);
    ASSERT_TRUE(r.play_until([] { return instance_exists<obj_g14_star>(); }, 1500));
    const std::string first = praise_name(c->snd_insp);
    EXPECT_NE(first, "") << "praise at the catch";

    // Halted at the station with nobody left to hand over: a new level, with the fanfare, and at
    // its end praise again, never the same voice twice running.
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists<obj_g14_star>(); }, 200));
    const int before = c->snd_insp;
    instance_destroy_all<obj_g14_robber>();
    r.car()->catched_lst.clear();
    ASSERT_TRUE(r.g.run_until([&] { return r.car()->grounded; }, 600)) << "on the road, as at the station";
    r.car()->stop = true;
    ASSERT_TRUE(r.g.run_until([&] { return player_of(c->stream("loaded_fanfara")) != nullptr; }, 120));
    EXPECT_FALSE(r.car()->stop) << "the next level";
    auto* fanfare = player_of(c->stream("loaded_fanfara"));
    EXPECT_FALSE(fanfare->is_voice);
    EXPECT_EQ(fanfare->cbObj, r.car()->id);
    EXPECT_EQ(fanfare->cbNum, 4);
    const int fid = fanfare->id;
    ASSERT_TRUE(r.g.run_until([&] { return !instance_exists(fid); }, 900));
    r.g.frames(1);
    EXPECT_NE(c->snd_insp, before);
    const std::string second = praise_name(c->snd_insp);
    EXPECT_NE(second, "") << "praise after the fanfare";
    EXPECT_NE(second, first);
}

TEST(RaceVoices, EachTapHintShowsAHandAndItsSpokenHintUntilItsKindIsUsed) {
    struct Kind {
        const char* name;
        const char* voice;
        bool obj_g14_control::*played;
        std::function<Instance*(Race&)> make;
        std::function<void(Race&, Instance&)> tap;
    };
    auto tap_at = [](Race& r, Instance& i) { r.g.touch(0, i.x, i.y); };
    const Kind kinds[] = {
        {"springboard", "loaded_tramp_help", &obj_g14_control::tramp_help_played,
         [](Race& r) -> Instance* {
             auto* t = instance_create<obj_g14_tramp>(r.car()->x + 600, r.car()->y, -10);
             return instance_exists(t->id) ? t : nullptr;
         },
         [](Race& r, Instance& i) { r.g.touch(0, i.x, i.y - 12); }},
        {"lightning", "loaded_flash_help", &obj_g14_control::flash_help_played,
         [](Race& r) -> Instance* { return instance_create<obj_g14_flash>(r.car()->x + 500, r.car()->y, -10); },
         tap_at},
        {"junk", "loaded_byaka_help", &obj_g14_control::byaka_help_played,
         [](Race& r) -> Instance* {
             auto* j = instance_create<obj_g14_byaka>(r.car()->x + 500, r.car()->y - 45, -17);
             j->type = "box";
             event_user(*j, 0);
             event_user(*j, 1); // kicked up: an obstacle
             return j;
         },
         tap_at},
        {"tunnel sign", "loaded_tonel_help", &obj_g14_control::tonel_help_played,
         [](Race& r) -> Instance* {
             return instance_create<obj_g14_tonel_sign>(r.car()->x + 500, r.car()->y - 200, -10);
         },
         tap_at},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Race r;
        ASSERT_TRUE(r.enter(12345));
        ASSERT_TRUE(r.drive_to(800, 300));
        auto* c = r.ctrl();
        instance_destroy_all<obj_g14_tonel_sign>();
        r.g.frames(1);
        ASSERT_FALSE(instance_exists<obj_help>());
        Instance* item = k.make(r);
        ASSERT_NE(item, nullptr);
        const int id = item->id;
        ASSERT_TRUE(r.g.run_until([&] { return hand_on(id); }, 40)) << "a hand on it once it is in view";
        auto* voice = instance_get_as<obj_sound_z2>(c->help_voice);
        ASSERT_NE(voice, nullptr) << "the spoken hint";
        EXPECT_EQ(voice->stream, c->stream(k.voice));
        EXPECT_TRUE(voice->is_voice);

        // One hand at a time: a lightning further on waits while this hand shows.
        auto* other = instance_create<obj_g14_flash>(r.car()->x + 650, r.car()->y, -10);
        const int oid = other->id;
        r.g.frames(10);
        EXPECT_FALSE(hand_on(oid));
        instance_destroy(other);

        // Tapped: the hand goes and the kind's hint is used up.
        k.tap(r, *instance_get(id));
        r.g.frames(2);
        EXPECT_FALSE(hand_on(id));
        EXPECT_TRUE(c->*k.played);
        r.g.run_until([] { return !instance_exists<obj_help>(); }, 60);

        // The next of its kind comes without a hand or a voice.
        const int spoken = c->help_voice;
        if (Instance* next = k.make(r)) {
            const int nid = next->id;
            r.g.frames(40);
            EXPECT_FALSE(hand_on(nid));
            EXPECT_EQ(c->help_voice, spoken);
        } else {
            ADD_FAILURE() << "no second one placed";
        }
    }
}

TEST(RaceSounds, TheSirenWhilePursuingAndTheEngineLoopByTheSpeed) {
    Race r;
    ASSERT_TRUE(r.enter(12345));
    ASSERT_TRUE(r.drive_to(800, 300));
    auto* car = r.car();
    // Pursuing: the siren loops and fades to 0.3 over two seconds.
    ASSERT_TRUE(race_playing(car->snd_alarm));
    r.g.frames(130);
    EXPECT_NEAR(gain_of(car->snd_alarm), 0.3, 0.01);
    // The chase pauses: the siren stops; it comes back with the next pursuit.
    car->robber_finded = false;
    r.g.frames(1);
    EXPECT_FALSE(race_playing(car->snd_alarm));
    car->robber_finded = true;
    r.g.frames(1);
    EXPECT_TRUE(race_playing(car->snd_alarm));

    // The engine: fast above 5 px a frame, slow below 4, the one playing kept in between (the
    // speed as the car's step reads it; its cap has regrown after the pause first).
    r.g.frames(30);
    ASSERT_DOUBLE_EQ(car->max_speed, 10);
    struct Step {
        double vx;
        bool fast;
    };
    const Step steps[] = {{8, true}, {4.5, true}, {3, false}, {4.5, false}, {6, true}};
    for (const Step& s : steps) {
        physics_set_speed(*car, s.vx, 0);
        r.g.frames(1);
        EXPECT_EQ(race_playing(car->snd_engine_fast), s.fast) << s.vx;
        EXPECT_EQ(race_playing(car->snd_engine_slow), !s.fast) << s.vx;
        EXPECT_FALSE(race_playing(car->snd_engine_boosted));
    }
    // A tapped lightning boosts: the boost loop alone, until the boost ends.
    auto* bolt = instance_create<obj_g14_flash>(car->x + 400, car->y, -10);
    r.g.touch(0, bolt->x, bolt->y);
    ASSERT_TRUE(car->boosted);
    EXPECT_TRUE(race_playing(car->snd_engine_boosted));
    EXPECT_FALSE(race_playing(car->snd_engine_fast));
    EXPECT_FALSE(race_playing(car->snd_engine_slow));
    ASSERT_TRUE(r.g.run_until([&] { return !car->boosted; }, 200));
    r.g.frames(1);
    EXPECT_FALSE(race_playing(car->snd_engine_boosted));
    EXPECT_TRUE(race_playing(car->snd_engine_fast) || race_playing(car->snd_engine_slow));
}
