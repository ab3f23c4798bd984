#pragma once
// Named GLSL ES 3.00 programs, read from <name>.vsh and <name>.fsh in the shader folders.
//
// What a shader file can rely on:
//   attributes  vec2 in_position (target units), vec4 in_colour, vec2 in_texcoord
//   uniforms    mat4 u_proj (target units to clip space), sampler2D u_texture (unit 0),
//               float u_alpha_ref (alpha test: discard when alpha < u_alpha_ref; -1 when off)
// Every shipped vertex shader passes v_colour, v_texcoord and v_room (the position in target
// units: room units on the drawing surface), so clipping shaders work in room units.
#include <string>
#include <vector>

// The shared shaders; handles are fixed at start-up, programs are compiled on first use.
extern int shd_hrz_blur;         // "blur_lvl" (0..20), "pixel_size" (one texel's width in u)
extern int shd_desaturateL;      // grey by luminance
extern int shd_colf;             // the picture's shape in the draw (vertex) colour, alpha kept
extern int shd_rectCutOut;       // "v_rect": left, top, right, bottom in room units
extern int shd_rectCutOutSmooth; // "v_rect" as above and "f_border": the soft edge in room units
// The picture at the opacity of the mask "s_tex", laid from the picture's top-left: "v_uvs" the
// frame's rectangle on its page, "v_scale" the picture's size over the mask's (see mask_draw.h).
extern int shd_inv_alpha;

// The first folder is where the shipped shaders live; the others hold the games' own.
void gfx_set_shader_dir(const std::string& path);
void gfx_add_shader_dir(const std::string& path);
// A shader by name: -1 when neither folder has both files.
int shader_find(const std::string& name);
bool shader_is_compiled(int shd); // compiles on demand; false after a compile error
void shader_set(int shd);
void shader_reset();
int shader_current(); // -1: the default program

// Uniform handles answer -1 for a name the program does not use; setting -1 does nothing.
// Values set while another shader is current are kept and applied when it is set.
int shader_get_uniform(int shd, const std::string& name);
void shader_set_uniform_f(int u, float a);
void shader_set_uniform_f(int u, float a, float b);
void shader_set_uniform_f(int u, float a, float b, float c);
void shader_set_uniform_f(int u, float a, float b, float c, float d);
void shader_set_uniform_i(int u, int a);
void shader_set_uniform_i(int u, int a, int b);
// Floats in order; a uniform declared as a vec2, vec3 or vec4 array takes them in twos, threes or
// fours (one uniform vector each), a float array one by one.
void shader_set_uniform_f_array(int u, const std::vector<float>& values);
// Extra textures: a sampler handle and a texture handle (sprite_get_texture, surface_get_texture).
int shader_get_sampler_index(int shd, const std::string& name);
void texture_set_stage(int sampler, int tex);

namespace gfx_internal {
void shaders_init();     // the default program and the shipped names
void shaders_shutdown(); // drops GL programs; handles stay known
// Drops the programs of shaders not set since that frame (linked again when next used).
void shaders_release_idle(long long before);
int shader_programs_linked(); // the named shaders' programs held now
} // namespace gfx_internal
