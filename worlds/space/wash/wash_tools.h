#pragma once
// The washing tools: the foam gun with its hose and invisible foam cone, the main brush and the
// rear brush, and the layer that steps and draws a tool's particles at their depth.
#include "core/mtObj.h"
#include "core/textured_curve.h"
#include "engine/runtime/instance.h"

// A tool's particle system, stepped and drawn at the layer's depth; freed with the layer.
struct obj_wash_parts : Instance {
    int sys = -1;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
};

// Moves along a straight open path whose two points carry the speed factor.
struct wash_mover {
    int path_ = -1;
    void glide(Instance& self, double tx, double ty, double speed, double factor);
    void forget();
};

struct obj_gwash_pistol : mtObj, wash_mover {
    bool md = false, busy = false, finish = false, bol = false;
    double mdx = 0, mdy = 0, cnn = 0;
    int stage = 2;
    int soap_s = -4, soap_so = -4;
    int hose = noone, parts = noone, type_a = -1, type_b = -1, emitter = -1;
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_user(int n) override; // 1: fly off
    void on_draw() override {}
    void on_draw_end() override;
    void on_destroy() override;
    void stop_spray();
};

struct obj_hose_wash : Instance, TexturedCurve {
    int target = noone;
    bool ready = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 980, y3 = -120;
    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_destroy() override;
};

struct obj_g2_foamTriangle : Instance {
    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
};

struct obj_shetka : mtObj, wash_mover {
    bool md = false, kastil = false, busy = false, finish_brush = false, init = true;
    double md_x = 0;
    int stage = 1;
    int rotate_s = -4, rotate_so = -4;
    int parts = noone, type = -1, emitter = -1;
    void on_create() override;
    void on_step() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_destroy() override;
    void roll_to(double tx, double speed) { glide(*this, tx, y, speed, 10); }
    void stop_rotation();
};

struct obj_shetka_zad : mtObj, wash_mover {
    bool leaving = false;
    void on_create() override;
    void on_step() override;
    void on_user(int n) override; // 0: roll off
    void on_destroy() override { forget(); }
    void roll_to(double tx, double speed) { glide(*this, tx, y, speed, 10); }
};

// Sets the animation unless it already plays.
void wash_brush_anim(Instance& brush, const char* anim);
