/*
 * Builds vertex formats, vertex buffers and immediate primitives, draws them into small target
 * surfaces and reads single pixels back to check the result. Data takes one path: a format is
 * described between begin and end, a buffer is filled under that format's id and ended, then
 * submitted with a primitive kind and a texture, or -1 for none. Wrong calls are judged by how
 * many debug lines they leave, so those checks clear the lines first.
 */
#include "engine/io/debug.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// A 2 x 1 texture: red, green.
int red_green_texture() {
    // The static path means the PNG is written once per run, while each call loads it again; the
    // caller has to free the texture it gets.
    static std::string path = write_png(
        "rg.png", 2, 1, [](int x, int) { return x == 0 ? rgba(255, 0, 0, 255) : rgba(0, 255, 0, 255); });
    return texture_load_png(path);
}

// A strip over (0, 0)..(8, 1) with u running 0..4.
int strip_buffer(int fmt) {
    int buf = vertex_create_buffer();
    vertex_begin(buf, fmt);
    // Each pass adds the top and then the bottom vertex at one x, the zigzag order a triangle
    // strip needs to fill the rectangle with two triangles.
    for (int i = 0; i <= 1; ++i) {
        vertex_position(buf, 8 * i, 0);
        vertex_texcoord(buf, 4 * i, 0);
        vertex_position(buf, 8 * i, 1);
        vertex_texcoord(buf, 4 * i, 1);
    }
    vertex_end(buf);
    return buf;
}
} // namespace

using VertexBuffers = Gfx;

TEST_F(VertexBuffers, TexturedStripRepeatsWithWrapAndClampsWithout) {
    int tex = red_green_texture();
    ASSERT_TRUE(texture_exists(tex));
    vertex_format_begin();
    vertex_format_add_position();
    vertex_format_add_texcoord();
    int fmt = vertex_format_end();
    ASSERT_GE(fmt, 0);
    int buf = strip_buffer(fmt);
    EXPECT_EQ(vertex_get_number(buf), 4);
    vertex_freeze(buf);
    target(8, 2);
    gpu_set_texrepeat(true);
    vertex_submit(buf, pr_trianglestrip, tex);
    gpu_set_texrepeat(false);
    // Eight pixels span u 0..4, so the centre of pixel x samples u = (x + 0.5) / 2. Pixel 0 gets
    // 0.25 (red), pixel 1 gets 0.75 (green), and pixel 2 gets 1.25, which wraps to 0.25 and is red
    // again.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(px(x, 0), x % 2 == 0 ? rgba(255, 0, 0, 255) : rgba(0, 255, 0, 255)) << x;
    // Without this clear, pixels left from the first draw could pass for the second one.
    draw_clear_alpha(0, 0);
    vertex_submit(buf, pr_trianglestrip, tex); // the frozen buffer draws again
    EXPECT_EQ(px(0, 0), rgba(255, 0, 0, 255));
    // With repeat off, u beyond 1 stays on the last texel, so only pixel 0 at u 0.25 is red.
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(px(x, 0), rgba(0, 255, 0, 255)) << x;
    EXPECT_EQ(px(0, 1), 0u);
    // Frozen means closed: no more vertices go in.
    debug_lines_clear();
    vertex_begin(buf, fmt);
    EXPECT_EQ(debug_lines().size(), 1u);
    vertex_delete_buffer(buf);
    EXPECT_FALSE(vertex_buffer_exists(buf));
    vertex_format_delete(fmt);
    texture_free(tex);
    EXPECT_FALSE(texture_exists(tex));
}

TEST_F(VertexBuffers, ColouredVerticesAndAShaderDrawTheBuffer) {
    vertex_format_begin();
    vertex_format_add_position();
    vertex_format_add_colour();
    int fmt = vertex_format_end();
    int buf = vertex_create_buffer();
    vertex_begin(buf, fmt);
    // A triangle list shares no vertices, so the corners on the diagonal, (0, 0) and (4, 1), are
    // given twice.
    const double quad[6][2] = {{0, 0}, {4, 0}, {4, 1}, {0, 0}, {4, 1}, {0, 1}};
    for (auto& p : quad) {
        vertex_position(buf, p[0], p[1]);
        vertex_colour(buf, 0xFF0000, 1); // blue
    }
    vertex_end(buf);
    target(4, 1);
    int rect = shader_get_uniform(shd_rectCutOut, "v_rect");
    shader_set(shd_rectCutOut);
    // Set after shader_set, while the shader is the current one. With these values the pixel at x
    // = 1 is cut away and the one at x = 2 stays.
    shader_set_uniform_f(rect, 2, 0, 4, 1);
    vertex_submit(buf, pr_trianglelist, -1);
    shader_reset();
    EXPECT_EQ(px(1, 0), 0u);
    EXPECT_EQ(px(2, 0), rgba(0, 0, 255, 255));
    // An unfrozen buffer can be filled again.
    vertex_begin(buf, fmt);
    vertex_position(buf, 0, 0);
    vertex_colour(buf, 0x00FF00, 1);
    vertex_end(buf);
    // One and not seven: beginning again drops the six earlier vertices instead of adding to them.
    EXPECT_EQ(vertex_get_number(buf), 1);
    vertex_delete_buffer(buf);
}

TEST_F(VertexBuffers, BadFormatsAndClosedBuffersAreReported) {
    debug_lines_clear();
    vertex_format_begin();
    vertex_format_add_colour();
    EXPECT_EQ(vertex_format_end(), -1); // no position
    int buf = vertex_create_buffer();
    vertex_position(buf, 0, 0); // not begun
    vertex_submit(buf, pr_trianglelist, -1);
    vertex_submit(9999, pr_trianglelist, -1);
    // Four bad calls, four lines: the format without a position, the vertex put into a buffer not
    // begun, the submit of that buffer, and the submit of an unknown id.
    EXPECT_EQ(debug_lines().size(), 4u);
    vertex_delete_buffer(buf);
}

TEST_F(VertexBuffers, PrimitivesByKind) {
    int tex = red_green_texture();
    target(6, 6);
    // A textured strip over the top row: u 0..1 spreads the two texels over six pixels.
    draw_primitive_begin_texture(pr_trianglestrip, tex);
    draw_vertex_texture(0, 0, 0, 0);
    draw_vertex_texture(0, 1, 0, 1);
    draw_vertex_texture(6, 0, 1, 0);
    draw_vertex_texture(6, 1, 1, 1);
    draw_primitive_end();
    // The texels meet at u 0.5, which is x = 3: pixel 2 samples 2.5 / 6 = 0.42 and pixel 3 samples
    // 3.5 / 6 = 0.58.
    EXPECT_EQ(px(2, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(px(3, 0), rgba(0, 255, 0, 255));
    // A fan in per-vertex colours.
    draw_primitive_begin(pr_trianglefan);
    draw_vertex_colour(0, 2, 0xFF0000, 1);
    draw_vertex_colour(6, 2, 0xFF0000, 1);
    draw_vertex_colour(6, 4, 0xFF0000, 1);
    draw_vertex_colour(0, 4, 0xFF0000, 1);
    draw_primitive_end();
    // The fan's diagonal runs from (0, 2) to (6, 4), so this pixel lies in the second triangle and
    // (5, 3) in the first; both must be drawn.
    EXPECT_EQ(px(0, 2), rgba(0, 0, 255, 255));
    EXPECT_EQ(px(5, 3), rgba(0, 0, 255, 255));
    // A point in the draw colour.
    draw_set_colour(0x00FFFF);
    draw_primitive_begin(pr_pointlist);
    // Half coordinates hit the pixel's centre, so the point falls on pixel (4, 5) without
    // depending on how edges are rounded.
    draw_vertex(4.5, 5.5);
    draw_primitive_end();
    EXPECT_EQ(px(4, 5), rgba(255, 255, 0, 255));
    EXPECT_EQ(px(3, 5), 0u);
    // A horizontal line list through pixel centres.
    draw_primitive_begin(pr_linelist);
    draw_vertex(0, 4.5);
    draw_vertex(3, 4.5);
    draw_primitive_end();
    EXPECT_EQ(px(1, 4), rgba(255, 255, 0, 255));
    EXPECT_EQ(px(1, 5), 0u);
    texture_free(tex);
}

TEST_F(VertexBuffers, SkeletonTrianglesDrawThroughTheTextureContract) {
    int tex = red_green_texture();
    target(2, 1);
    // Two triangles cover the 2 x 1 target with u 0..1, one texel to a pixel. The opaque white
    // vertex colour leaves the texels unchanged.
    TexVertex v[6] = {{0, 0, 0, 0, 0xFFFFFFFF}, {2, 0, 1, 0, 0xFFFFFFFF}, {2, 1, 1, 1, 0xFFFFFFFF},
                      {0, 0, 0, 0, 0xFFFFFFFF}, {2, 1, 1, 1, 0xFFFFFFFF}, {0, 1, 0, 1, 0xFFFFFFFF}};
    draw_textured_triangles(tex, v, 6);
    EXPECT_EQ(px(1, 0), rgba(0, 255, 0, 255));
    EXPECT_EQ(px(0, 0), rgba(255, 0, 0, 255));
    texture_free(tex);
}
