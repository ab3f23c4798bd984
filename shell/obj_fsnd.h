#pragma once
// The callback voice: one voice of the current language (English as fallback), silent while
// sound is off, calling back when it is over, when it stalls, or at once when no file exists.
#include <string>

#include "engine/runtime/instance.h"
#include "shell/sound_owner.h"

struct obj_fsnd : Instance, sound_owner {
    std::string name;   // below the language folder, with or without extension
    std::string f_name; // the file chosen at the start
    std::string ss = "1";
    int cb_obj = -4, cb_ev = 0;
    int stream = -1;
    bool is_set = false;     // started and watched
    bool is_playing = false; // the position has moved
    int pd = 0;              // frames between the end and the callback
    bool voice = true;
    double pre_pos = 0;
    int kill = 0; // frames in a row without progress

    static constexpr int stall_frames = 10;

    void on_user(int n) override; // 0: start
    void on_step() override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}

  private:
    void end_with_callback(); // removed first, then the callback
};

// Makes an obj_fsnd for the voice, starts it and returns its id. When no file exists the callback
// has fired and the player is gone by the time this returns. pd is the pause before the callback.
int fsnd_play(const std::string& name, int cb_obj = -4, int cb_ev = 0, int pd = 0);
