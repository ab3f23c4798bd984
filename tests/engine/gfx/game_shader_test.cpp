/*
 * Writes small GLSL ES shader pairs into a temporary folder, registers the folder with the
 * renderer and checks by reading pixels back that values set by uniform name reach the draw. Both
 * tests take the same path: write the files, add the folder, find the shader by its file stem,
 * draw a 1x1 white sprite into one column per mode, then compare the columns. The uniforms are set
 * while the shader is current, and shader_reset comes before the pixels are read. The first test
 * also covers a shader that fails to compile.
 */
#include <fstream>

#include "engine/io/debug.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

const char* vsh = R"(#version 300 es
in vec2 in_position;
in vec4 in_colour;
in vec2 in_texcoord;
uniform mat4 u_proj;
out vec2 v_texcoord;
void main() {
    gl_Position = u_proj * vec4(in_position, 0.0, 1.0);
    v_texcoord = in_texcoord;
}
)";

// Picks the second texture and scales its red and green by k; mode 0 shows the first one.
const char* fsh = R"(#version 300 es
precision highp float;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform sampler2D s_second;
uniform float k[2];
uniform int mode;
out vec4 frag_colour;
void main() {
    if (mode == 1)
        frag_colour = texture(s_second, v_texcoord) * vec4(k[0], k[1], 1.0, 1.0);
    else
        frag_colour = texture(u_texture, v_texcoord);
}
)";
// Vector arrays beyond what float arrays could hold (128 + 32 vectors, not 384 + 128 floats).
const char* vec_fsh = R"(#version 300 es
precision highp float;
uniform vec3 v_colors[128];
uniform vec4 f_col_mix[32];
uniform int mode;
out vec4 frag_colour;
void main() {
    if (mode == 0)
        frag_colour = vec4(v_colors[127], 1.0);
    else if (mode == 1)
        frag_colour = vec4(v_colors[1], 1.0);
    else
        frag_colour = f_col_mix[31];
}
)";
} // namespace

using GameShaders = Gfx;

TEST_F(GameShaders, ShadersFromAGameFolderWithSamplersArraysAndInts) {
    auto dir = temp_dir() / "shaders";
    std::filesystem::create_directories(dir);
    write(dir / "shd_test_stage.vsh", vsh);
    write(dir / "shd_test_stage.fsh", fsh);
    write(dir / "shd_test_broken.vsh", vsh);
    // Only the fragment half is bad; the vertex text is the one that compiles above, so the
    // failure comes from this stage.
    write(dir / "shd_test_broken.fsh", "#version 300 es\nthis is not glsl\n");
    gfx_add_shader_dir(dir.string());

    int shd = shader_find("shd_test_stage");
    ASSERT_GE(shd, 0);
    ASSERT_TRUE(shader_is_compiled(shd));
    int white = sprite_add(write_png("w1.png", 1, 1, [](int, int) { return rgba(255, 255, 255, 255); }));
    int second = surface_create(1, 1);
    surface_set_target(second);
    // White, so that the sampled texel leaves k itself as the result.
    draw_clear(0xFFFFFF);
    surface_reset_target();

    target(2, 1);
    shader_set(shd);
    texture_set_stage(shader_get_sampler_index(shd, "s_second"), surface_get_texture(second));
    shader_set_uniform_f_array(shader_get_uniform(shd, "k"), {0.5f, 0.25f});
    shader_set_uniform_i(shader_get_uniform(shd, "mode"), 1);
    draw_sprite(white, 0, 0, 0);
    shader_set_uniform_i(shader_get_uniform(shd, "mode"), 0);
    draw_sprite(white, 0, 1, 0);
    shader_reset();
    // In mode 1, k scales white: 0.5 * 255 = 127.5 and 0.25 * 255 = 63.75, giving 128 and 64
    // within the tolerance of 1. Column 1 was drawn in mode 0 and ignores k.
    EXPECT_TRUE(near(px(0, 0), rgba(128, 64, 255, 255)));
    EXPECT_TRUE(near(px(1, 0), rgba(255, 255, 255, 255)));

    // A shader that does not compile says so and draws with the default one.
    debug_lines_clear();
    int broken = shader_find("shd_test_broken");
    ASSERT_GE(broken, 0);
    EXPECT_FALSE(shader_is_compiled(broken));
    EXPECT_FALSE(debug_lines().empty());
    shader_set(broken);
    EXPECT_EQ(shader_current(), -1);
    surface_free(second);
    sprite_delete(white);
}

TEST_F(GameShaders, VectorArraysTakeTheirFloatsInVectors) {
    auto dir = temp_dir() / "vec_shaders";
    std::filesystem::create_directories(dir);
    write(dir / "shd_test_vectors.vsh", vsh);
    write(dir / "shd_test_vectors.fsh", vec_fsh);
    gfx_add_shader_dir(dir.string());
    int shd = shader_find("shd_test_vectors");
    ASSERT_GE(shd, 0);
    ASSERT_TRUE(shader_is_compiled(shd));
    // Flat floats, three per vec3 and four per vec4: entry n starts at 3n or 4n, so entry 127 is
    // at 381 and entry 31 at 124, the last slots of each.
    std::vector<float> colours(128 * 3, 0.0f), mix(32 * 4, 0.0f);
    colours[3] = 0.0f, colours[4] = 1.0f, colours[5] = 0.0f;              // entry 1: green
    colours[381] = 1.0f, colours[382] = 0.0f, colours[383] = 0.5f;        // entry 127
    mix[124] = 0.25f, mix[125] = 0.5f, mix[126] = 0.75f, mix[127] = 1.0f; // entry 31
    int white = sprite_add(write_png("wv.png", 1, 1, [](int, int) { return rgba(255, 255, 255, 255); }));
    target(3, 1);
    shader_set(shd);
    shader_set_uniform_f_array(shader_get_uniform(shd, "v_colors"), colours);
    shader_set_uniform_f_array(shader_get_uniform(shd, "f_col_mix"), mix);
    // The mode doubles as the column, so each branch of vec_fsh leaves its own pixel; the sprite
    // only supplies the quad.
    for (int m = 0; m < 3; ++m) {
        shader_set_uniform_i(shader_get_uniform(shd, "mode"), m);
        draw_sprite(white, 0, m, 0);
    }
    shader_reset();
    // Column 0 shows entry 127, where 0.5 gives 128; column 2 shows the last vec4, where 0.25, 0.5
    // and 0.75 give 64, 128 and 191.
    EXPECT_TRUE(near(px(0, 0), rgba(255, 0, 128, 255))) << std::hex << px(0, 0);
    EXPECT_TRUE(near(px(1, 0), rgba(0, 255, 0, 255))) << std::hex << px(1, 0);
    EXPECT_TRUE(near(px(2, 0), rgba(64, 128, 191, 255))) << std::hex << px(2, 0);
    sprite_delete(white);
}
