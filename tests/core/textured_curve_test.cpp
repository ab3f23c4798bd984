// Textured cables: the frozen strip, the uniforms of a draw and the band on the screen.
#include "core/sprite_loading.h"
#include "core/textured_curve.h"
#include "engine/gfx/gfx_api.h"
#include "engine/runtime/world.h"
#include "tests/core/loading_fixture.h"

using namespace loadtest;

namespace {
// Carries the cable fields beside the Instance. The build, draw and delete calls take a plain
// Instance and look for the cable part at run time, so a type without it still compiles and is
// only reported.
struct obj_cable : Instance, TexturedCurve {};
struct obj_not_a_cable : Instance {};

class Cables : public LoadingTest {
  protected:
    int spr = -1;
    void SetUp() override {
        LoadingTest::SetUp();
        write_png("pics/hose.png", 16, 8, 0xFF00FF00);
        start(test_room("rm_test_cables"));
        spr = add_sprite("pics/hose.png");
    }
};
} // namespace

TEST_F(Cables, FortyColumnsMakeEightyVerticesFromTheFrameEdges) {
    // The frame is 0.5 wide, so u = 0.25 + 0.5 * t. The top value is the smaller one: v runs from
    // 0.5 at s = 1 to 0.625 at s = 0.
    const float uv[4] = {0.25f, 0.5f, 0.75f, 0.625f}; // left, top, right, bottom
    auto v = textured_curve_strip(40, uv);
    ASSERT_EQ(v.size(), 80u);
    // The first column's t is slightly above 0 while its u stays at the left edge, so u is not
    // computed from the shifted t.
    EXPECT_FLOAT_EQ(v[0].t, 0.00048828125f);
    EXPECT_EQ(v[0].s, 0);
    EXPECT_EQ(v[0].u, 0.25f) << "u = left exactly";
    EXPECT_EQ(v[0].v, 0.625f) << "s = 0 on the bottom edge";
    EXPECT_FLOAT_EQ(v[1].t, 0.00048828125f);
    EXPECT_EQ(v[1].s, 1);
    EXPECT_EQ(v[1].v, 0.5f);
    // Each column is a pair of vertices, bottom then top, and 40 columns leave 39 gaps. Vertex 2
    // opens column 1 at t = 1/39, vertex 78 opens column 39 at t = 39/39.
    EXPECT_FLOAT_EQ(v[2].t, 1.0f / 39);
    EXPECT_FLOAT_EQ(v[2].u, 0.25f + 0.5f / 39);
    EXPECT_FLOAT_EQ(v[4].t, 2.0f / 39);
    EXPECT_EQ(v[78].t, 1.0f) << "the last column's t is exactly 1";
    EXPECT_EQ(v[79].t, 1.0f);
    EXPECT_FLOAT_EQ(v[79].u, 0.75f);
    EXPECT_EQ(v[78].v, 0.625f);
    EXPECT_EQ(v[79].v, 0.5f);
    EXPECT_TRUE(textured_curve_strip(1, uv).empty());
}

TEST_F(Cables, TheBuildFreezesOneStripAndFetchesTheVariantsUniforms) {
    for (auto init : {textured_curve_init4p, textured_curve_init4pw}) {
        auto* c = instance_create<obj_cable>(0, 0);
        init(*c, 40, spr);
        EXPECT_TRUE(vertex_buffer_exists(c->tc4p_v_buf));
        EXPECT_EQ(vertex_get_number(c->tc4p_v_buf), 80);
        EXPECT_EQ(c->tc4p_texture_index, sprite_get_texture(spr, 0));
        for (int u : {c->tc4p_ip1, c->tc4p_ip2, c->tc4p_ip3, c->tc4p_ip4, c->tc4p_w, c->tc4p_a, c->tc4p_s})
            EXPECT_GE(u, 0) << "every uniform is one the shader uses";
        textured_curve_delete4p(*c);
        // The field still holds the old handle here; what must be gone is the buffer it names.
        EXPECT_FALSE(vertex_buffer_exists(c->tc4p_v_buf));
    }
    // The loop would also pass if both variants shared one shader, so the handles are compared
    // here.
    EXPECT_NE(shader_find("shd_textured_curve4p"), shader_find("shd_textured_curve4pw"));
}

TEST_F(Cables, ADrawSetsExactlyTheSevenUniforms) {
    auto* c = instance_create<obj_cable>(0, 0);
    textured_curve_init4pw(*c, 80, spr);
    // Set after the build, so f_alpha has to be taken from the instance when it is drawn.
    c->image_alpha = 0.5;
    draw_textured_curve4pw(*c, 1, 2, 3, 4, 5, 6, 7, 8, 10, -1);
    const auto& u = textured_curve_last_uniforms();
    ASSERT_EQ(u.size(), 7u);
    const std::pair<std::string, std::vector<float>> want[] = {
        {"f_alpha", {0.5f}}, {"v_p1", {1, 2}},  {"v_p2", {3, 4}},  {"v_p3", {5, 6}},
        {"v_p4", {7, 8}},    {"f_width", {10}}, {"f_shift", {-1}},
    };
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(u[i].name, want[i].first);
        EXPECT_EQ(u[i].values, want[i].second) << want[i].first;
    }
    EXPECT_EQ(shader_current(), -1) << "back to the default shader";
    textured_curve_delete4p(*c);
}

TEST_F(Cables, TheBandFollowsTheCurveAtTheInstancesAlpha) {
    auto* c = instance_create<obj_cable>(0, 0);
    textured_curve_init4p(*c, 40, spr);
    int surf = surface_create(128, 64);
    surface_set_target(surf);
    draw_clear_alpha(0, 0);
    // A straight cable along y = 32 from x 10 to 118, 10 wide.
    draw_textured_curve4p(*c, 10, 32, 46, 32, 82, 32, 118, 32, 10, 0);
    // Set between the two draws: the upper cable must stay opaque although the flush comes later.
    c->image_alpha = 0.5;
    // The same through a point below: moving the tool changes only the uniforms.
    int buf = c->tc4p_v_buf;
    draw_textured_curve4p(*c, 10, 52, 46, 52, 82, 52, 118, 52, 10, 0);
    EXPECT_EQ(c->tc4p_v_buf, buf);
    surface_reset_target();
    gfx_flush();
    EXPECT_EQ(surface_getpixel_ext(surf, 64, 32), 0xFF00FF00u) << "on the curve: the picture";
    // The band reaches 5 to each side of y = 32, that is 27 to 37. Row 20 is 12 away and keeps the
    // cleared alpha of 0.
    EXPECT_EQ(surface_getpixel_ext(surf, 64, 20) >> 24, 0u) << "beyond half the width: nothing";
    uint32_t half = surface_getpixel_ext(surf, 64, 52);
    // 0.5 * 255 is 127.5, so the tolerance accepts either rounding.
    EXPECT_NEAR(int(half >> 24), 128, 2) << "half transparent at alpha 0.5";
    surface_free(surf);
    textured_curve_delete4p(*c);
}

TEST_F(Cables, BadCallsAreReportedNotCrashed) {
    auto* plain = instance_create<obj_not_a_cable>(0, 0);
    textured_curve_init4p(*plain, 40, spr);
    draw_textured_curve4p(*plain, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0);
    textured_curve_delete4p(*plain);
    EXPECT_TRUE(g->debug_has("holds no cable"));

    auto* c = instance_create<obj_cable>(0, 0);
    textured_curve_init4p(*c, 1, spr);
    EXPECT_FALSE(vertex_buffer_exists(c->tc4p_v_buf));
    EXPECT_TRUE(g->debug_has("2 columns or more"));
    // The column count is valid this time, so the missing sprite alone must stop the build.
    textured_curve_init4p(*c, 40, -1);
    EXPECT_FALSE(vertex_buffer_exists(c->tc4p_v_buf));
    draw_textured_curve4p(*c, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0);
    EXPECT_TRUE(g->debug_has("is not built"));
    // A refused draw must not leave the cable shader set for whatever is drawn next.
    EXPECT_EQ(shader_current(), -1);
}
