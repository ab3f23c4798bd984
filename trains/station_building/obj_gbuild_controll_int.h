#pragma once
// The building room's controller: plays the stage row tap by tap, pauses for the lever and piece
// tasks, and moves on to the next stage or the driving game when the last action has played.
#include <string>

#include "trains/station_building/obj_gbuild_controll.h"

struct obj_gbuild_controll_int : obj_gbuild_controll {
    bool disable = false;                 // a pause is on
    std::string action_next_interactive;  // every layer resumes with it when the task is done
    bool intr_light_tutor_richag = false; // the lever demonstration is due in this pause
    bool intr_light_tutor_puzle = false;  // the piece demonstration is due in this pause
    bool second_voice_start_end = false;  // both start voices have ended

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_mt_press(int dev) override;

  private:
    void layer_reported();
    void pause_start();
    // Starts decoding the files of the pause that is due.
    void announce_pause();
    void pause_end();
    void stage_end();
};

// The stage player in use, or nullptr.
obj_gbuild_controll_int* gbuild_controller();
