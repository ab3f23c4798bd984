#pragma once
// The building controller's base: a stage player without pauses over the whole view. The layers,
// the lever and the pieces address every controller through this type (user events 3 and 4, the
// stop animation). The room uses its child obj_gbuild_controll_int; the guided controller
// obj_gbuild_controll_lt builds on it too.
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "core/mtObj.h"

class SkeletonInstance;
struct obj_gbuild_entity;

struct obj_gbuild_controll : mtObj {
    std::vector<std::string> ar_sprites;    // the stage row, one layer per file
    int master_entity = noone;              // the first skeletal layer
    int actions_count = 0;                  // master animations whose names hold "action"
    int curr_action = 1;                    // the action started last
    bool curr_idle_play = false;            // the idle loop runs since the last tap
    nlohmann::json idle_sound;              // the stage's idle loop
    nlohmann::json idle_sound_next = noone; // [loop, action after which it takes over], or -4
    std::string action_stop_name;           // a pause follows this animation; "" none
    bool stage_done = false;                // the last action has ended; the room change is on its way

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_mt_press(int dev) override;
    void on_draw() override {}

  protected:
    // The touch area over the whole view, at depth 10.
    void cover_view();
    // Falls back to building 1 stage 0 (with a debug line) when the record's pair has no row.
    static void ensure_stage_row();
    // Idle loop, the row (clouds and decor), one layer per file, the master and its action count.
    template <class Layer> void build_layers();
    void start_on_layers(const std::string& anim);
    void layers_speed(double speed);
    // Stops every sound and voice, plays action 1's sound, removes the voice players.
    void first_action_sound();
    obj_gbuild_entity* master();
    std::string master_animation();
    bool master_idle();
    // Starts decoding the next stage's files (again: a result waits three seconds untaken).
    void announce_next_stage();
    // The next action on every layer with its sound; false when the master is not resting.
    bool next_action();
    // Every layer held on its second-to-last frame.
    void freeze_layers();
    // From an action's end on: the second idle loop takes over after its action; the loop starts once.
    void idle_sound_step();
    static void play_sound(const nlohmann::json& path, bool loop = false);
    static int seconds(double s);
};
