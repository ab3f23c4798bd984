#pragma once
// The stone breaking: a paleontologist, five stones of which three hide the dinosaur's fossils,
// the pickaxe and the fossils' flights. Alarm 0: a hint falls due. User events: 0 the intro voice
// ended, 14 the tap icon, 15 the paleontologist's closing ended.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/instance.h"
#include "worlds/dino/scene/action_tap_help.h"

struct obj_stones_break_controll : Instance, dino_tap_target {
    bool active = false;
    int cnt = 0;
    int tap_action = 0;
    std::vector<int> l_item_drop;
    int paleontologist = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override {}
    void tap_help_tap(int idd) override;

    void fossil_arrived();
};

// The paleontologist's kind and y for the current dinosaur; gives the room background its picture.
std::pair<std::string, double> get_pal_type();
std::vector<std::array<double, 2>> get_pal_stone_pos();
