// The sound manager: one cached stream per name, gating by the switches, the search folders,
// and what a room change forgets.
#include "shell/sound_manager.h"
#include "tests/shell/sound_fixture.h"

namespace {
// Checks how the sound manager starts, refuses and forgets sounds, in a bare engine without the
// booted game. Each test writes WAV files under the assets root first, then asks the manager for
// them by name. The manager comes from the global state that the base fixture sets up, so the
// reference is bound after that constructor has run. Results are read from the returned id (noone
// for a refusal), from the stream maps and from the engine's own counts.
struct Manager : SoundFixture {
    SoundManager& m = *global.sound_manager;
};
} // namespace

TEST_F(Manager, ANameStillPlayingIsNotStartedAgainUnlessForced) {
    file("games/healplatf/sound/snd_fox_jump.ogg", 0.5);
    EXPECT_GE(m.play_file_snd("snd_fox_jump"), 0);
    EXPECT_EQ(m.play_file_snd("snd_fox_jump"), noone);
    EXPECT_EQ(audio_playing_count(), 1);
    // The fourth argument forces a second playback of the same name, so two now sound at once.
    EXPECT_GE(m.play_file_snd("snd_fox_jump", false, false, true), 0);
    EXPECT_EQ(audio_playing_count(), 2);
    EXPECT_TRUE(m._is_playing("snd_fox_jump"));
    // Half a second is 30 frames, so 31 passes the end of both playbacks and the name is free
    // again.
    g.frames(31);
    EXPECT_FALSE(m._is_playing("snd_fox_jump"));
    EXPECT_GE(m.play_file_snd("snd_fox_jump"), 0);
}

TEST_F(Manager, ARoomChangeForgetsAllButThePersistentNames) {
    // Five seconds outlast the single frame run below, so a sound that stops here was stopped by
    // the room change and not by its own end.
    file("games/healplatf/sound/snd_door.ogg", 5.0);
    file("games/healplatf/sound/snd_click.ogg", 5.0);
    const int streams = audio_stream_count();
    m.play_file_snd("snd_door");
    m.play_file_snd("snd_click");
    const int door = m.streams_sounds.at("snd_door");
    room_goto(sound_room("rm_sound_b"));
    g.frames(1);
    EXPECT_FALSE(m.streams_sounds.count("snd_door"));
    EXPECT_TRUE(m._is_playing("snd_click"));
    EXPECT_FALSE(audio_exists(door)) << "the forgotten stream is given back";
    m.play_file_snd("snd_door");
    EXPECT_GT(m.streams_sounds.at("snd_door"), door) << "opened again";
    // The two extra streams are the click kept through the change and the door opened anew; a
    // leaked first door would make it three.
    EXPECT_EQ(audio_stream_count(), streams + 2);
}

TEST_F(Manager, TheSwitchesGateEffectsAndMusicSeparately) {
    file("games/healplatf/sound/snd_background_music.ogg", 2.0);
    global.sound = 0;
    EXPECT_EQ(m.play_file_snd("snd_background_music", false, true), noone);
    EXPECT_GE(m.play_file_snd("snd_background_music", false, true, false, true), 0)
        << "music asks only music";
    // Clears the playing music, so that the next refusal comes from the switch and not from the
    // name still sounding.
    m._stop_all();
    global.music = 0;
    EXPECT_EQ(m.play_file_snd("snd_background_music", false, true, false, true), noone);
    // Both switches are at 0 here; the sixth argument plays the sound regardless of them.
    EXPECT_GE(m.play_file_snd("snd_background_music", false, false, false, false, true), 0);
    EXPECT_EQ(m.load_file_snd("snd_other", false, false, false), noone) << "off: not even looked for";
    EXPECT_FALSE(g.debug_has("CANT FIND FILE snd_other"));
}

// The fixture sets the language to "fr", so ph2, which lies under "en" alone, must be reported as
// missing instead of being borrowed.
TEST_F(Manager, VoicesComeFromTheLanguageFolderWithoutEnglish) {
    file("fr/healplatf/ph1.ogg", 1.0);
    file("en/healplatf/ph2.ogg", 1.0);
    EXPECT_GE(m.play_file_snd("healplatf/ph1", true), 0);
    EXPECT_TRUE(m.streams_voices.count("healplatf/ph1"));
    EXPECT_EQ(m.play_file_snd("healplatf/ph2", true), noone);
    EXPECT_TRUE(g.debug_has("AUDIO_MANAGER FUNCTION _load_file CANT FIND FILE healplatf/ph2"));
    // The map ties a name to a list of rooms. With the current room in the list, the general voice
    // stop passes the name over, while a stop by name still ends it.
    m.persistent_sound_map["healplatf/ph1"] = nlohmann::json::array({room});
    m._stop_voice();
    EXPECT_TRUE(m._is_playing("healplatf/ph1")) << "kept in its own room";
    m._stop({"healplatf/ph1"}, true);
    EXPECT_FALSE(m._is_playing("healplatf/ph1"));
}
