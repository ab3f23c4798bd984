#pragma once
// Textured cables (hoses, tool cables): a band of N columns built once in a unit parameter space
// (t along the cable, s across it) and frozen; each draw bends it along the cubic curve of four
// points given as uniforms, so a moving tool changes no geometry.
//
// A cable type derives from Instance and TexturedCurve; the functions run on that instance.
#include <vector>

#include "engine/runtime/instance.h"

struct TexturedCurve {
    int tc4p_texture_index = -1;
    int tc4p_ip1 = -1, tc4p_ip2 = -1, tc4p_ip3 = -1, tc4p_ip4 = -1;
    int tc4p_w = -1, tc4p_a = -1, tc4p_s = -1;
    int tc4p_v_format = -1;
    int tc4p_v_buf = -1;
    int tc4p_shader = -1; // the variant the strip was built for
};

// 4p: the band follows the curve; f_shift moves it across the curve by that many widths.
void textured_curve_init4p(Instance& self, int columns, int sprite);
void draw_textured_curve4p(Instance& self, double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double width, double shift);
// 4pw: as 4p, with a swelling that runs from the fourth point towards the first as f_shift grows
// from 0 to 1 (the fuel in the hose); -1 shows none.
void textured_curve_init4pw(Instance& self, int columns, int sprite);
void draw_textured_curve4pw(Instance& self, double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double width, double shift);
// Frees the strip of either variant.
void textured_curve_delete4p(Instance& self);

// The strip's vertices in order: per column (t, 0) with v on the frame's bottom edge, then (t, 1)
// with v on its top edge. uv is the frame's left, top, right, bottom on its texture page.
struct CurveVertex {
    float t, s, u, v;
};
std::vector<CurveVertex> textured_curve_strip(int columns, const float uv[4]);

// The uniforms the last cable draw set, by name, in order (what the shader was given).
struct CurveUniform {
    const char* name;
    std::vector<float> values;
};
const std::vector<CurveUniform>& textured_curve_last_uniforms();
