#pragma once
// Junk on the road: it lies, is kicked up by a robber (a fence at once), then stands as a glowing
// obstacle that a tap smashes and the car's body bursts, taking a hit. Its debris falls away.
#include <string>
#include <vector>

#include "core/mtObj.h"
#include "engine/physics/physics.h"

struct ByakaPart {
    std::string name;
    double dx = 0, dy = 0, w = 0, h = 0; // a box of 0 x 0: the picture less 4 px each way
};

// The parts of a kind; empty for a kind that is not known.
const std::vector<ByakaPart>& byaka_parts(const std::string& type);
// The picture of a junk or part name, loaded once a visit.
int byaka_sprite(const std::string& name);

struct obj_g14_byaka : mtObj, PhysicsContactListener {
    std::string type;
    std::vector<ByakaPart> arr;
    bool move = false;
    double perc = 0;
    double need_x = 0, need_y = 0;
    double alph = 1, alph_step = -0.1;
    int car = noone;
    bool helped = false;
    int help = noone, help_voice = noone;
    bool active = false; // has its body: glows and takes taps

    void on_create() override;
    void on_user(int ev) override; // 0 the kind's parts and picture, 1 become active
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int n) override; // 0 the hint
    void on_draw() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_mt_press(int dev) override;
    void on_physics_contact(Instance& other) override;

  private:
    void bind_box();
    void burst(bool tapped);
    bool first_lift_ = false;
    bool hit_ = false;
};

struct obj_g14_byaka_part : Instance {
    ByakaPart arr;
    double destroy = 0; // frames until it stops colliding
    int fix = -1;
    void on_step() override;
    void on_room_start() override;
    void on_destroy() override;
    void bind();
};
