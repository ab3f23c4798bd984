#pragma once
// The fisherman, who holds the rod and asks for the first colour with a murmur under his
// phrase, and the fairy, who speaks the intro on a first visit and the hints.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/instance.h"

// The talking base: a looped murmur fades to 0.4 over 20 steps, then the phrase starts, and
// `talk` comes sp_time steps after it.
struct obj_char_dub : Instance {
    bool talk = false;
    std::string phr;
    int voice = -1, speech = -4;
    int sp_counter = 0, sp_time = 20;
    double vol = 0;
    void on_step() override;
};

struct obj_fisher : obj_char_dub {
    struct BoneU {
        double worldX = 450, worldY = 200; // the rod tip, bone "skar", in the room
    } boneU;
    bool idle = false;
    void on_create() override;
    void on_begin_step() override;
    void on_animation_end(const std::string& anim) override;
    void on_room_end() override {}
    void play(const std::string& anim, double speed = 1);
    std::string anim();

  private:
    void read_tip();
    std::string asked; // the animation last played
};

struct obj_fairy_helper : Instance {
    std::string help_snd;
    int state = 0;
    bool talk_end = false;
    int creator = noone;
    bool pending = false; // the intro's hand-over waits for the parental gate to close
    void on_create() override;
    void on_step() override;
    void on_user(int ev) override; // 1 her voice has ended
    void on_animation_end(const std::string& anim) override;
    void play(const std::string& anim, double speed = 1);
    std::string anim();
};

obj_fisher* fish_fisher();
void call_fairy_help(const std::string& voice, int creator);
void call_fairy_help(const std::string& voice, double x, double y);
void hide_fairy_help();
