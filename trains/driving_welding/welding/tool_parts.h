#pragma once
// What the welding tools share: the view edges they clamp to, one-leg paths, the trigger circle
// that the crack object tests its check points with, the hoses and the tool sound slot.
#include <array>

#include "core/textured_curve.h"
#include "engine/runtime/instance.h"

// L and T are the view's left and top; R and B are the room's centre plus half the view.
double view_l();
double view_t();
double view_r();
double view_b();

// A straight open path from the instance to (tx, ty), started at speed; the old path in `owned`
// is deleted first. Speed factors are per cent at both points.
void tool_path(Instance& inst, int& owned, double tx, double ty, double speed, double factor = 100);
void tool_path_free(Instance& inst, int& owned); // stops the instance on it too when it runs it

// The idle bob at the rest place: a closed path 20 px down and back at 1 px a frame.
void tool_bob(Instance& inst, int& owned);
// Whether the tool stands at its rest place, positions compared rounded.
bool tool_at(const Instance& inst, const std::array<double, 2>& place);
// The tool's trigger disc, made with its picture when the picture is missing; the trigger's id.
int tool_trigger(Instance& tool, int& picture, int trigger, double cx, double cy, double r);

// A white disc of radius r at (cx, cy) on a 512 x 512 picture with its origin at (128, 128).
int make_circle_picture(double cx, double cy, double r);

// The invisible disc of a tool; it follows its parent at every end step.
struct obj_w_trigger : Instance {
    int parent = noone;
    void on_create() override { visible = false; }
    void on_end_step() override;
    void on_draw() override {}
};

// A hose hanging from its tool to a point beyond the top right; the tool draws it.
struct obj_w_hose : Instance, TexturedCurve {
    int target = noone;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 1300, y3 = -120;
    void on_end_step() override;
    void on_draw() override {}
    void on_destroy() override { textured_curve_delete4p(*this); }
    void draw_hose();

  protected:
    // Segments, the attach offset, the two bends and the far end.
    void setup(int segments, const char* file, const char* name, double ox, double oy, double a, double b,
               double fy);
    double off_x = 0, off_y = 0, bend_a = 0, bend_b = 0;
};
struct obj_w_svarka_hose : obj_w_hose {
    void on_create() override;
};
struct obj_w_hose_grinder : obj_w_hose {
    void on_create() override;
};
struct obj_w_hose_pulver : obj_w_hose {
    void on_create() override;
};
// The hose of the tool, made at it; its strip is built at once.
template <class H> H* make_hose(Instance& tool) {
    H* h = instance_create<H>(tool.x, tool.y, tool.depth);
    h->target = tool.id;
    return h;
}

// One tool sound at a time. 0 stop; 1 welding loop; 2 grinder loop; 3 grinder on the seam loop;
// 4 the spray once; 6 a bubble once beside the current sound.
struct obj_w_sfx : Instance {
    int sfx_obj = noone;
    void on_user(int n) override;
    void on_draw() override {}
};
void w_sfx(int ev); // the slot's event, when the slot exists
