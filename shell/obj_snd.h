#pragma once
// One streamed sound or voice of sndPlay / voicePlay, watched every frame; once the sound is over
// it calls back (user event cbNum on cbObj) and goes.
#include <string>

#include "engine/runtime/instance.h"
#include "shell/sound_owner.h"

struct snd_player : Instance, sound_owner {
    std::string name; // as given to sndPlay / voicePlay, without folder and extension
    bool loop = false;
    int stream = -1;
    int cbObj = -1, cbNum = -1;
    int plaCnt = 0; // silent frames after the end before the end pause
    int curCnt = 0;
    int pause = 0; // end pause in frames
    double pre_pos = 0;
    int err_pos = 0; // frames in a row without progress

    static constexpr int stall_frames = 25; // stopped in the frame after this many more

    void on_step() override;
    void on_user(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}

    virtual bool is_voice() const = 0;
    void silence(); // user event 0
};

struct obj_snd : snd_player {
    bool voice = false;
    bool is_voice() const override { return voice; }
};

// A second player of the same kind that no game creates; kept for the callers that stop its voices.
struct obj_snd_2 : snd_player {
    bool _voice = false;
    bool is_voice() const override { return _voice; }
    void on_user(int n) override; // 0 mutes at once, 1 stops an effect, 2 stops a voice
    void voice_stop();
    void sound_stop();
};
