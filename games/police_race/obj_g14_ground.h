#pragma once
// A track piece 192 px wide: the road strip (and a tunnel floor's wall strip) for the eye and
// two road segments for the wheels.
#include <array>

#include "engine/runtime/instance.h"

struct obj_g14_road_c;

struct obj_g14_ground : Instance {
    int numb = 0;
    std::array<double, 2> dy{0, 0};
    double nx = 0;
    bool flat = false, tonel = false, tonel_corner = false, tonel_inn = false, tonel_out = false;
    int vfmt = -1, vbuf = -1, vbuf2 = -1;
    std::array<int, 2> rd{noone, noone};
    std::array<double, 2> my{0, 0};
    double shifty = 0;

    void on_create() override;
    void on_user(int ev) override; // 0 build, 1 culling
    void on_draw() override;
    void on_destroy() override;

  private:
    void build();
    void cull();
};

struct obj_g14_road_c : Instance {
    int numb = 0;
    double w = 96, pr = 0;
    bool tonel = false, tonel_corner = false;
    int grass_draw = 0;
    int vbuf = -1, vfmt = -1;
    int fix = -1;

    void on_user(int ev) override; // 0 fixture, 1 grass band
    void on_room_start() override;
    void on_draw() override;
    void on_destroy() override;
};

// The piece of the surface (or, with tonel, the tunnel floor) with that number, or null.
obj_g14_ground* race_piece(int numb, bool tonel = false);
