#pragma once
// The one-voice player of voice_play / sound_play: one voice is heard at a time, the others wait
// their turn; with sound off nothing starts and the player calls back in its next frame.
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/instance.h"
#include "shell/sound_owner.h"

struct obj_sound_z2 : Instance, sound_owner {
    std::string name; // the file opened (".ogg" included), or the preloaded stream's number
    bool loop = false;
    int stream = -4;
    int cbObj = -4, cbNum = -4;
    int pause = 0; // frames to live on while nothing of it plays
    bool stream_delete = true;
    bool is_voice = false;
    int room_start = -4; // a voice's room when it was asked for
    // Callbacks of waiting copies of the same voice that this one replaced; fired at its end.
    std::vector<std::pair<int, int>> taken_callbacks;
    bool play_loops = false; // the sound was started repeating (silencing clears loop, not the play)

    obj_sound_z2() { sound = -4; }
    void on_step() override;
    void on_alarm(int n) override; // 0: a waiting voice's turn
    void on_user(int n) override;  // 0: silence
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}

    void start(); // plays the stream now at priority 10
    void wait(int frames);
    void finish(bool call_back); // gives back its stream, calls back if asked, goes
};

// A type no game creates; while one exists a waiting voice no longer counts as playing or paused.
struct obj_ads_boy : Instance {
    void on_draw() override {}
};
