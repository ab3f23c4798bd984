/*
 * Draws a sprite stretched along a curve given by four points. The init functions build a fixed
 * triangle strip once and keep its buffer, texture, shader and uniform handles on the instance;
 * each draw then sends only the points, width, shift and alpha as uniforms, so a moving cable
 * needs no new vertices. Init must come before drawing, and the delete function releases the
 * buffer and format. The two variants share all their code and differ in the shader they name.
 */
#include "core/textured_curve.h"

#include "engine/gfx/primitive.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/vertex_buffer.h"
#include "engine/io/debug.h"

namespace {
// Column 0 sits just off the first point: there the curve's direction is still well defined.
constexpr float first_t = 1.0f / 2048.0f;

// What the latest draw sent, in sending order, shared by all cables.
std::vector<CurveUniform>& last_uniforms() {
    static std::vector<CurveUniform> u;
    return u;
}

// Gives null, after a message naming the calling function, when the instance is not a
// TexturedCurve; each caller then returns without doing anything.
TexturedCurve* curve_of(Instance& self, const char* fn) {
    auto* c = dynamic_cast<TexturedCurve*>(&self);
    if (!c) show_debug_message(std::string(fn) + ": " + self.object_name() + " holds no cable");
    return c;
}

#ifndef GAME_CORE_SHADER_DIR
#define GAME_CORE_SHADER_DIR "core/shaders"
#endif

// The cable shaders are found in their own folder, added on first use.
int variant_shader(const char* name) {
    static bool added = false;
    if (!added) {
        added = true;
        gfx_add_shader_dir(GAME_CORE_SHADER_DIR);
    }
    return shader_find(name);
}

// All checks come before the first write to the instance, so a refused call leaves its fields as
// they were.
void init(Instance& self, int columns, int sprite, const char* shader_name, const char* fn) {
    TexturedCurve* c = curve_of(self, fn);
    if (!c) return;
    // One column would give no triangle, and the strip's spacing divides by columns - 1.
    if (columns < 2) {
        show_debug_message(std::string(fn) + ": a cable needs 2 columns or more, not " +
                           std::to_string(columns));
        return;
    }
    int tex;
    float uv[4];
    if (!sprite_get_frame_texture(sprite, 0, tex, uv)) {
        show_debug_message(std::string(fn) + ": no sprite " + std::to_string(sprite));
        return;
    }
    int shd = variant_shader(shader_name);
    c->tc4p_shader = shd;
    c->tc4p_texture_index = tex;
    // Uniform handles belong to the shader they were looked up in, so they are fetched again
    // whenever init picks a shader.
    c->tc4p_ip1 = shader_get_uniform(shd, "v_p1");
    c->tc4p_ip2 = shader_get_uniform(shd, "v_p2");
    c->tc4p_ip3 = shader_get_uniform(shd, "v_p3");
    c->tc4p_ip4 = shader_get_uniform(shd, "v_p4");
    c->tc4p_w = shader_get_uniform(shd, "f_width");
    c->tc4p_a = shader_get_uniform(shd, "f_alpha");
    c->tc4p_s = shader_get_uniform(shd, "f_shift");

    // The order of the format, position and then texture coordinate, must match the order in which
    // the loop below writes each vertex.
    vertex_format_begin();
    vertex_format_add_position();
    vertex_format_add_texcoord();
    c->tc4p_v_format = vertex_format_end();
    c->tc4p_v_buf = vertex_create_buffer();
    vertex_begin(c->tc4p_v_buf, c->tc4p_v_format);
    for (const CurveVertex& v : textured_curve_strip(columns, uv)) {
        vertex_position(c->tc4p_v_buf, v.t, v.s);
        vertex_texcoord(c->tc4p_v_buf, v.u, v.v);
    }
    vertex_end(c->tc4p_v_buf);
    // The strip can be frozen because later draws change uniforms and leave the vertices alone.
    vertex_freeze(c->tc4p_v_buf);
}

// Expects one or two values: any count other than one is sent as a pair.
void set_uniform(const char* name, int u, std::vector<float> values) {
    if (values.size() == 1)
        shader_set_uniform_f(u, values[0]);
    else
        shader_set_uniform_f(u, values[0], values[1]);
    last_uniforms().push_back({name, std::move(values)});
}

void draw(Instance& self, const char* fn, double x1, double y1, double x2, double y2, double x3, double y3,
          double x4, double y4, double width, double shift) {
    TexturedCurve* c = curve_of(self, fn);
    if (!c) return;
    if (!vertex_buffer_exists(c->tc4p_v_buf)) {
        show_debug_message(std::string(fn) + ": the cable of " + self.object_name() + " is not built");
        return;
    }
    // Cleared only after both checks, so a refused draw leaves the previous record in place.
    last_uniforms().clear();
    // Uniforms go to the shader in use, so it has to be set before them.
    shader_set(c->tc4p_shader);
    set_uniform("f_alpha", c->tc4p_a, {float(self.image_alpha)});
    set_uniform("v_p1", c->tc4p_ip1, {float(x1), float(y1)});
    set_uniform("v_p2", c->tc4p_ip2, {float(x2), float(y2)});
    set_uniform("v_p3", c->tc4p_ip3, {float(x3), float(y3)});
    set_uniform("v_p4", c->tc4p_ip4, {float(x4), float(y4)});
    set_uniform("f_width", c->tc4p_w, {float(width)});
    set_uniform("f_shift", c->tc4p_s, {float(shift)});
    vertex_submit(c->tc4p_v_buf, pr_trianglestrip, c->tc4p_texture_index);
    shader_reset();
}
} // namespace

// Two vertices per column, with t running along the curve and s telling the two sides apart. For 5
// columns and uv {0, 0, 1, 1} it gives 10 vertices, t being 1/2048, 0.25, 0.5, 0.75 and 1 while u
// is 0, 0.25, 0.5, 0.75 and 1.
std::vector<CurveVertex> textured_curve_strip(int columns, const float uv[4]) {
    std::vector<CurveVertex> out;
    if (columns < 2) return out;
    out.reserve(size_t(columns) * 2);
    const float left = uv[0], top = uv[1], right = uv[2], bottom = uv[3];
    for (int i = 0; i < columns; ++i) {
        float f = float(i) / float(columns - 1);
        float t = i == 0 ? first_t : f;
        // Only t is nudged in column 0; u stays on the frame's left edge, so the picture is not
        // cut.
        float u = i == 0 ? left : left + (right - left) * f;
        // Side 0 comes before side 1 in every column, which gives the zigzag a triangle strip
        // needs.
        out.push_back({t, 0.0f, u, bottom});
        out.push_back({t, 1.0f, u, top});
    }
    return out;
}

void textured_curve_init4p(Instance& self, int columns, int sprite) {
    init(self, columns, sprite, "shd_textured_curve4p", "textured_curve_init4p");
}

void textured_curve_init4pw(Instance& self, int columns, int sprite) {
    init(self, columns, sprite, "shd_textured_curve4pw", "textured_curve_init4pw");
}

void draw_textured_curve4p(Instance& self, double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double width, double shift) {
    draw(self, "draw_textured_curve4p", x1, y1, x2, y2, x3, y3, x4, y4, width, shift);
}

void draw_textured_curve4pw(Instance& self, double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double width, double shift) {
    draw(self, "draw_textured_curve4pw", x1, y1, x2, y2, x3, y3, x4, y4, width, shift);
}

// Setting both handles to -1 makes a second call harmless, since negative handles are skipped.
void textured_curve_delete4p(Instance& self) {
    TexturedCurve* c = curve_of(self, "textured_curve_delete4p");
    if (!c) return;
    if (c->tc4p_v_buf >= 0) vertex_delete_buffer(c->tc4p_v_buf);
    if (c->tc4p_v_format >= 0) vertex_format_delete(c->tc4p_v_format);
    c->tc4p_v_buf = -1;
    c->tc4p_v_format = -1;
}

// Refers to the live list, which the next successful draw refills; copy it to compare two draws.
const std::vector<CurveUniform>& textured_curve_last_uniforms() { return last_uniforms(); }
