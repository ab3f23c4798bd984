#pragma once
// The propeller window's pieces: the five blades, the hammer that strikes them and the one-shot
// animations of a strike.
#include <array>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_vint_controller;

// Starting at 10, each 0.9 times the last with alternating signs (minus first), while at least 0.01.
const std::vector<double>& vint_shake_list();

struct obj_vint_el : Instance {
    int ind = 0;
    double def_angle = 0;
    double heal = 0, heal_buffer = 0;
    int action = 0, type = 1;
    bool kurva = false, kurva_hand = false; // pulsing, and its hand shown
    double kurva_t = 0;
    bool drozh_bol = false; // shaking
    int drozh_i = 0;
    double prev_x = 0, prev_y = 0;
    double rest_x = 0, rest_y = 0;

    void on_step() override;
    void on_user(int n) override; // 0 the hint hand
    void on_draw() override {}    // the window draws the blades
    void set_look();
    bool hit(double px, double py);
    void draw_at(double dx, double dy, double alpha);
    void shake();
    std::array<double, 2> help_point() const;
};

struct obj_vint_molot : Instance {
    bool busy = false, complated = false, back_fly = false;
    double stopped_y = 288, bob = 0;
    bool gone = false; // past the view's edge once all blades are straight
    std::vector<int> metka_que;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override; // 2 the return to rest
    void on_animation_end(const std::string& anim) override;
    void on_animation_event(const std::string& name, const nlohmann::json& data) override;
    void on_draw() override;
    void on_destroy() override;
    bool rests();
    void add_mark(double px, double py);
    void drop_marks();

  private:
    void strike(); // "bam": the blade under the strike straightens a step
};

// Plays its animation once and goes; the skeleton sprite is its creator's.
struct obj_empty_anim : Instance {
    std::array<double, 4> cut{0, 0, 0, 0};
    bool has_cut = false;
    void on_animation_end(const std::string& anim) override;
    void on_draw() override;
};

// The window's rectangle inside its frame, the clip of everything the tablet holds.
void repair_clip_begin();
void repair_clip_end();
