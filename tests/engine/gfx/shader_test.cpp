#include <vector>

#include "engine/gfx/mask_draw.h"
#include "engine/gfx/shader.h"
#include "engine/io/debug.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
int white_square(int size) {
    std::string path = write_png("white" + std::to_string(size) + ".png", size, size,
                                 [](int, int) { return rgba(255, 255, 255, 255); });
    return sprite_add(path);
}
} // namespace

using Shaders = Gfx;

TEST_F(Shaders, ShippedShadersCompile) {
    for (int shd :
         {shd_hrz_blur, shd_desaturateL, shd_colf, shd_rectCutOut, shd_rectCutOutSmooth, shd_inv_alpha})
        EXPECT_TRUE(shader_is_compiled(shd)) << shd;
    EXPECT_EQ(shader_find("shd_colf"), shd_colf);
    EXPECT_EQ(shader_find("shd_no_such_shader"), -1);
}

TEST_F(Shaders, SmoothCutOutClipsInRoomUnits) {
    int s = white_square(20);
    // The drawing surface shows room (100, 0)..(140, 20) on 20 x 10 pixels: 2 units a pixel.
    gfx_begin_frame(20, 10);
    gfx_set_view(100, 0, 40, 20);
    draw_clear_alpha(0, 0);
    shader_set(shd_rectCutOutSmooth);
    int rect = shader_get_uniform(shd_rectCutOutSmooth, "v_rect");
    int border = shader_get_uniform(shd_rectCutOutSmooth, "f_border");
    ASSERT_GE(rect, 0);
    ASSERT_GE(border, 0);
    shader_set_uniform_f(rect, 110, -1000, 130, 1000);
    shader_set_uniform_f(border, 4);
    draw_sprite_stretched(s, 0, 100, 0, 40, 20);
    shader_reset();
    gfx_flush();
    auto alpha_at = [](int x) { return int(surface_getpixel_ext(application_surface, x, 5) >> 24); };
    // Pixel x covers room 100 + 2x .. 102 + 2x; its centre is at 101 + 2x.
    EXPECT_EQ(alpha_at(4), 0);                 // centre 109: outside
    EXPECT_NEAR(alpha_at(5), 255 * 1 / 4, 2);  // centre 111: 1 unit in of a 4-unit border
    EXPECT_NEAR(alpha_at(6), 255 * 3 / 4, 2);  // centre 113: 3 units in
    EXPECT_EQ(alpha_at(10), 255);              // centre 121: well inside
    EXPECT_NEAR(alpha_at(14), 255 * 1 / 4, 2); // centre 129: 1 unit from the right edge
    EXPECT_EQ(alpha_at(15), 0);                // centre 131: outside
    gfx_begin_frame(window_w, window_h);
    sprite_delete(s);
}

TEST_F(Shaders, UniformsSetBeforeTheShaderAreKept) {
    int s = white_square(4);
    target(4, 1);
    int rect = shader_get_uniform(shd_rectCutOut, "v_rect");
    shader_set_uniform_f(rect, 1, 0, 3, 1); // while the default shader is current
    shader_set(shd_rectCutOut);
    draw_sprite_stretched(s, 0, 0, 0, 4, 1);
    shader_reset();
    EXPECT_EQ(px(0, 0) >> 24, 0u);
    EXPECT_EQ(px(1, 0) >> 24, 255u);
    EXPECT_EQ(px(2, 0) >> 24, 255u);
    EXPECT_EQ(px(3, 0) >> 24, 0u);
    sprite_delete(s);
}

// Programs idle for two seconds and not set in the last two rooms are dropped when a room ends (the
// driver holds most of a megabyte for each); the next use links again and draws with the values
// set before.
TEST_F(Shaders, AnIdleProgramIsDroppedAndDrawsTheSameWhenUsedAgain) {
    int s = white_square(4);
    auto cut_out = [&] {
        target(4, 1);
        shader_set(shd_rectCutOut);
        draw_sprite_stretched(s, 0, 0, 0, 4, 1);
        shader_reset();
        std::vector<uint32_t> a;
        for (int x = 0; x < 4; ++x)
            a.push_back(px(x, 0) >> 24);
        surface_reset_target();
        surface_free(surf);
        return a;
    };
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOut, "v_rect"), 1, 0, 3, 1);
    const std::vector<uint32_t> expected{0, 255, 255, 0};
    EXPECT_EQ(cut_out(), expected);
    const int linked = gfx_internal::shader_programs_linked();
    gfx_release_idle();
    EXPECT_EQ(gfx_internal::shader_programs_linked(), linked) << "used this frame: kept";
    for (int f = 0; f < 121; ++f)
        gfx_begin_frame(window_w, window_h);
    gfx_release_idle();
    EXPECT_EQ(gfx_internal::shader_programs_linked(), linked) << "idle, but set in the room before";
    gfx_release_idle();
    const int dropped = gfx_internal::shader_programs_linked();
    EXPECT_LT(dropped, linked) << "idle: dropped";
    EXPECT_EQ(cut_out(), expected);
    EXPECT_EQ(gfx_internal::shader_programs_linked(), dropped + 1) << "linked again";
    sprite_delete(s);
}

// A shader set and reset around each draw of a run keeps the run in one batch while its uniforms
// stay the same; new values, a value set while the shader is not current, and a plain draw between
// each end the batch, and every draw keeps the state it was made under.
TEST_F(Shaders, SetAndResetAroundEachDrawBatchesUntilSomethingChanges) {
    int s = white_square(4);
    target(8, 1);
    int rect = shader_get_uniform(shd_rectCutOut, "v_rect");
    auto cut = [&](float l, float r, double x) {
        shader_set(shd_rectCutOut);
        shader_set_uniform_f(rect, l, -10, r, 10);
        draw_sprite_stretched(s, 0, x, 0, 1, 1);
        shader_reset();
    };
    gfx_flush();
    long long before = gfx_draw_calls();
    cut(0, 3, 0);
    cut(0, 3, 1);
    cut(0, 3, 2);
    cut(0, 3, 3); // outside the band: cut away
    gfx_flush();
    EXPECT_EQ(gfx_draw_calls() - before, 1);

    before = gfx_draw_calls();
    cut(4, 5, 4);                            // new values: the batch ends
    draw_sprite_stretched(s, 0, 5, 0, 1, 1); // plain, after the reset: not cut
    shader_set_uniform_f(rect, 6, -10, 7, 10);
    cut(6, 7, 6);
    shader_set_uniform_f(rect, 0, 0, 0, 0); // set while another shader is current
    shader_set(shd_rectCutOut);
    draw_sprite_stretched(s, 0, 7, 0, 1, 1); // under the last values: cut away
    shader_reset();
    gfx_flush();
    EXPECT_EQ(gfx_draw_calls() - before, 4);
    const unsigned alpha[8] = {255, 255, 255, 0, 255, 255, 255, 0};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(px(x, 0) >> 24, alpha[x]) << x;
    sprite_delete(s);
}

TEST_F(Shaders, FlatColourDesaturateAndBlur) {
    int pic = sprite_add(write_png(
        "mix.png", 2, 1, [](int x, int) { return x == 0 ? rgba(255, 0, 0, 255) : rgba(0, 0, 255, 100); }));
    target(2, 3);
    gpu_set_blendenable(false);
    shader_set(shd_colf);
    draw_sprite_ext(pic, 0, 0, 0, 1, 1, 0, 0x00FF00, 1);
    shader_set(shd_desaturateL);
    draw_sprite(pic, 0, 0, 1);
    shader_set(shd_hrz_blur);
    shader_set_uniform_f(shader_get_uniform(shd_hrz_blur, "blur_lvl"), 0);
    shader_set_uniform_f(shader_get_uniform(shd_hrz_blur, "pixel_size"), 0.5f);
    draw_sprite(pic, 0, 0, 2);
    shader_reset();
    // The silhouette takes the drawing colour and keeps alpha.
    EXPECT_TRUE(near(px(0, 0), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(px(1, 0), rgba(0, 255, 0, 100)));
    // Grey by luminance.
    int l = int(std::lround(0.299 * 255));
    EXPECT_TRUE(near(px(0, 1), rgba(l, l, l, 255)));
    // No blur at strength 0.
    EXPECT_TRUE(near(px(0, 2), rgba(255, 0, 0, 255)));
    sprite_delete(pic);
}

TEST_F(Shaders, UnknownHandlesAreHarmless) {
    debug_lines_clear();
    shader_set(12345);
    EXPECT_EQ(shader_current(), -1);
    EXPECT_EQ(shader_get_uniform(12345, "x"), -1);
    EXPECT_EQ(shader_get_uniform(shd_colf, "no_such_uniform"), -1);
    shader_set_uniform_f(-1, 1);
    shader_set_uniform_f(99999, 1, 2);
    EXPECT_EQ(debug_lines().size(), 1u);
}

TEST_F(Shaders, InvAlphaShowsThePictureAtTheMaskOpacityFromItsTopLeft) {
    ASSERT_TRUE(shader_is_compiled(shd_inv_alpha));
    // Two pictures so the second lies off the page's corner: its uvs are not 0..1.
    int other = white_square(6);
    std::string path = write_png("red4x2.png", 4, 2, [](int, int) { return rgba(255, 0, 0, 255); });
    int pic = sprite_add(path);
    ASSERT_GE(pic, 0);
    // A mask twice the picture's size: only its top-left 4 x 2 counts. Column k has alpha 0, 85,
    // 170, 255; the rest of the mask is opaque, so a wrong mapping shows.
    int mask = surface_create(8, 4);
    surface_set_target(mask);
    draw_clear_alpha(0xFFFFFF, 1);
    gpu_set_blendenable(false);
    for (int k = 0; k < 4; ++k) {
        draw_set_alpha(k / 3.0);
        draw_rectangle(k, 0, k + 1, 2, false);
    }
    gpu_set_blendenable(true);
    draw_set_alpha(1);
    surface_reset_target();
    target(10, 4);
    draw_sprite_masked(pic, 0, 3, 1, mask);
    draw_sprite_masked(pic, 0, 3, 1, 999); // no mask: nothing
    surface_reset_target();
    EXPECT_EQ(px(2, 1) >> 24, 0u) << "left of the picture";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(int(px(3 + k, 1) >> 24), k * 85, 2);
        EXPECT_NEAR(int(px(3 + k, 2) >> 24), k * 85, 2);
    }
    EXPECT_EQ(px(6, 2) & 0xFFFFFF, 0x0000FFu) << "the picture's own colour";
    EXPECT_EQ(shader_current(), -1);
    surface_free(mask);
    sprite_delete(pic);
    sprite_delete(other);
}
