/*
 * Keeps named shader programs behind integer handles, links them from files on first use and
 * remembers their uniform values. Looking up a name registers it; ready() does the compiling when
 * a shader is set or asked for a uniform. Values are stored on the CPU side and marked dirty, then
 * sent when their shader is current or next set, which lets a program be dropped and linked again
 * without its callers noticing. Whatever changes a uniform or an extra texture flushes the
 * renderer's batch first, since pending vertices rely on the old ones.
 */
#include "engine/gfx/shader.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/gfx/gfx.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"

int shd_hrz_blur = -1;
int shd_desaturateL = -1;
int shd_colf = -1;
int shd_rectCutOut = -1;
int shd_rectCutOutSmooth = -1;
int shd_inv_alpha = -1;

namespace gfx_internal {
namespace {
// The text begins directly at #version because GLSL ES 3.00 accepts that directive only on the
// first line.
const char* default_vsh = R"(#version 300 es
in vec2 in_position;
in vec4 in_colour;
in vec2 in_texcoord;
uniform mat4 u_proj;
out vec4 v_colour;
out vec2 v_texcoord;
out vec2 v_room;
void main() {
    gl_Position = u_proj * vec4(in_position, 0.0, 1.0);
    gl_PointSize = 1.0;
    v_colour = in_colour;
    v_texcoord = in_texcoord;
    v_room = in_position;
}
)";
// The alpha test works on the product of vertex colour and texel, so a fading draw can fall below
// the reference as a whole.
const char* default_fsh = R"(#version 300 es
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
out vec4 frag_colour;
void main() {
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
)";

enum class Kind { none, f, i, f_array, sampler };
// One uniform of one shader with its last value. The value outlives the GL program, so it can be
// sent again after a new link.
struct Uniform {
    int shd;
    // -1 while the program is gone; apply() then sends nothing.
    GLint loc;
    Kind kind = Kind::none;
    GLenum type = 0; // as the shader declares it (an array is sent as vectors of its own size)
    // The texture unit of a sampler; it stays the same across links.
    int unit = 0;
    std::vector<float> f;
    std::vector<int> i;
    // Set when the value has not reached the program yet.
    bool dirty = false;
};
struct Shader {
    std::string name;
    Program prog;
    bool tried = false, ok = false;
    // Unit 0 belongs to u_texture, which the batch binds, so extra samplers start at 1.
    int next_unit = 1;
    long long used = 0; // the frame it was last set
    long long used_in = 0; // the room it was last set in, counted by the releases
    std::map<std::string, int> uniforms; // name -> uniform handle
};

// Slot 0 is the shipped shaders' folder, or empty when only other folders were added.
std::vector<std::string> dirs;
// The renderer keeps pointers to the Program inside these entries. A map leaves its entries in
// place as it grows; a vector would not.
std::map<int, Shader> shaders;
long long releases = 0; // room changes seen by shaders_release_idle
std::map<std::string, int> by_name;
// A uniform handle is an index into this list, shared by all shaders. Entries are never removed,
// so a handle never comes to mean another uniform.
std::vector<Uniform> uniforms;
int next_shader = 0;
int current = -1;
Program default_prog;

// Returns 0 on failure, after logging the driver's message under the name in `what`.
GLuint compile(GLenum type, const std::string& src, const std::string& what) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        show_debug_message("shader " + what + ": " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a program from two sources; `out` is written only on success.
bool link(Program& out, const std::string& vsrc, const std::string& fsrc, const std::string& what) {
    GLuint vs = compile(GL_VERTEX_SHADER, vsrc, what + ".vsh");
    GLuint fs = compile(GL_FRAGMENT_SHADER, fsrc, what + ".fsh");
    // Both stages are compiled before this check, so errors in both show up in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute locations take effect only at link time, and they must match the vertex layout set
    // up in renderer_init.
    glBindAttribLocation(p, 0, "in_position");
    glBindAttribLocation(p, 1, "in_colour");
    glBindAttribLocation(p, 2, "in_texcoord");
    glLinkProgram(p);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        show_debug_message("shader " + what + " link: " + log);
        glDeleteProgram(p);
        return false;
    }
    // Resets the remembered projection serial and alpha reference, so both are uploaded before the
    // first draw.
    out = Program{};
    out.id = p;
    out.loc_proj = glGetUniformLocation(p, "u_proj");
    out.loc_alpha_ref = glGetUniformLocation(p, "u_alpha_ref");
    // glUniform1i writes to the program in use, hence the switch. A later flush selects its own
    // program again.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
    return true;
}

// Where the shipped shaders are looked for when no folder was given: beside the program, or
// in the source layout under the working folder.
std::vector<std::string> fallback_dirs() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("GAME_SHADER_DIR")) out.push_back(env);
    if (char* base = SDL_GetBasePath()) {
        out.push_back(std::string(base) + "shaders");
        SDL_free(base);
    }
    out.push_back("engine/gfx/shaders");
    return out;
}

bool find_files(const std::string& name, std::filesystem::path& vsh, std::filesystem::path& fsh) {
    // Folders given by the game are searched before the fallbacks, and the first one holding both
    // files wins; a pair is never mixed from two folders.
    std::vector<std::string> all = dirs;
    for (auto& d : fallback_dirs())
        all.push_back(d);
    for (const auto& d : all) {
        if (d.empty()) continue;
        // With an error code, exists() reports an unreadable path as absent instead of throwing.
        std::error_code ec;
        auto v = std::filesystem::path(d) / (name + ".vsh");
        auto f = std::filesystem::path(d) / (name + ".fsh");
        if (std::filesystem::exists(v, ec) && std::filesystem::exists(f, ec)) {
            vsh = v;
            fsh = f;
            return true;
        }
    }
    return false;
}

int register_name(const std::string& name) {
    // A known name keeps its number, so running shaders_init again after a shutdown gives the same
    // handles.
    auto it = by_name.find(name);
    if (it != by_name.end()) return it->second;
    int id = next_shader++;
    shaders[id].name = name;
    by_name[name] = id;
    return id;
}

Shader* get(int shd) {
    auto it = shaders.find(shd);
    return it == shaders.end() ? nullptr : &it->second;
}

// The declared type of a uniform ("k" or "k[0]" for an array); 0 when the program lacks it.
GLenum declared_type(GLuint prog, const std::string& name) {
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    char buf[256];
    for (GLint i = 0; i < count; ++i) {
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(prog, GLuint(i), sizeof buf, &len, &size, &type, buf);
        const std::string got(buf, size_t(len));
        // GL lists an array under its first element, so a lookup of "k" has to match "k[0]" too.
        if (got == name || got == name + "[0]") return type;
    }
    return 0;
}

// Compiles on first use; a shader whose files are missing or broken says so once.
Shader* ready(int shd) {
    Shader* s = get(shd);
    if (!s) return nullptr;
    if (!s->tried) {
        // Set before the attempt, so a broken shader is not read and reported again at every draw.
        // Changing the shader folders clears it for shaders that failed.
        s->tried = true;
        std::filesystem::path v, f;
        std::string vs, fs;
        if (!find_files(s->name, v, f) || !file_read_all_abs(v.string(), vs) ||
            !file_read_all_abs(f.string(), fs))
            show_debug_message("shader " + s->name + ": files not found");
        else
            s->ok = link(s->prog, vs, fs, s->name);
        if (s->ok) {
            // Samplers asked for before the compile get their units now.
            for (auto& [uname, h] : s->uniforms) {
                // A new link may place uniforms elsewhere, so the handles given out earlier get
                // their locations and types looked up again.
                uniforms[h].loc = glGetUniformLocation(s->prog.id, uname.c_str());
                uniforms[h].type = declared_type(s->prog.id, uname);
            }
        }
    }
    return s->ok ? s : nullptr;
}

// Sends the stored value to the program in use; the caller must have selected the right one with
// glUseProgram.
void apply(Uniform& u) {
    u.dirty = false;
    if (u.loc < 0) return;
    switch (u.kind) {
    case Kind::f:
        if (u.f.size() == 1) glUniform1f(u.loc, u.f[0]);
        if (u.f.size() == 2) glUniform2f(u.loc, u.f[0], u.f[1]);
        if (u.f.size() == 3) glUniform3f(u.loc, u.f[0], u.f[1], u.f[2]);
        if (u.f.size() == 4) glUniform4f(u.loc, u.f[0], u.f[1], u.f[2], u.f[3]);
        break;
    case Kind::f_array: {
        const GLsizei n = GLsizei(u.f.size());
        // The count is in vectors, not floats: 6 floats make 3 entries of a vec2 array or 2 of a
        // vec3 array.
        if (u.type == GL_FLOAT_VEC2)
            glUniform2fv(u.loc, n / 2, u.f.data());
        else if (u.type == GL_FLOAT_VEC3)
            glUniform3fv(u.loc, n / 3, u.f.data());
        else if (u.type == GL_FLOAT_VEC4)
            glUniform4fv(u.loc, n / 4, u.f.data());
        else
            glUniform1fv(u.loc, n, u.f.data());
        break;
    }
    case Kind::i:
        if (u.i.size() == 1) glUniform1i(u.loc, u.i[0]);
        if (u.i.size() == 2) glUniform2i(u.loc, u.i[0], u.i[1]);
        break;
    case Kind::sampler:
        glUniform1i(u.loc, u.unit);
        break;
    case Kind::none:
        break;
    }
}

void set_values(int h, Kind kind, std::vector<float> f, std::vector<int> i) {
    // Ignores -1, the answer for a name the program lacks, so callers need not check.
    if (h < 0 || h >= int(uniforms.size())) return;
    Uniform& u = uniforms[h];
    // The same values again change nothing and must not end the batch.
    if (!u.dirty && u.kind == kind && u.f == f && u.i == i) return;
    u.kind = kind;
    u.f = std::move(f);
    u.i = std::move(i);
    u.dirty = true;
    Shader* s = get(u.shd);
    // Only the current shader is updated at once. For another one the value waits in the dirty
    // flag until shader_set, and vertices already pending under that shader keep the old value.
    if (u.shd == current && s && s->ok) {
        batch_flush();
        glUseProgram(s->prog.id);
        apply(u);
    }
}

// Finds or creates the handle of a uniform, compiling the shader if needed. Asking twice for a
// name returns the same handle, and a sampler thus keeps its unit.
int uniform_handle(int shd, const std::string& name, bool sampler) {
    Shader* s = ready(shd);
    if (!s) return -1;
    auto it = s->uniforms.find(name);
    if (it != s->uniforms.end()) return it->second;
    GLint loc = glGetUniformLocation(s->prog.id, name.c_str());
    // Also the case for a uniform that is declared but unused, since the linker drops it.
    if (loc < 0) return -1;
    Uniform u{shd, loc};
    u.type = declared_type(s->prog.id, name);
    if (sampler) {
        u.kind = Kind::sampler;
        u.unit = s->next_unit++;
        u.dirty = true;
    }
    uniforms.push_back(u);
    int h = int(uniforms.size()) - 1;
    s->uniforms[name] = h;
    if (sampler) {
        // The unit number never changes, so it is sent right away and texture_set_stage only has
        // to bind a texture to that unit.
        glUseProgram(s->prog.id);
        apply(uniforms[h]);
    }
    return h;
}
} // namespace

void shaders_init() {
    if (!link(default_prog, default_vsh, default_fsh, "default"))
        show_debug_message("gfx: the default shader failed to build");
    shd_hrz_blur = register_name("shd_hrz_blur");
    shd_desaturateL = register_name("shd_desaturateL");
    shd_colf = register_name("shd_colf");
    shd_rectCutOut = register_name("shd_rectCutOut");
    shd_rectCutOutSmooth = register_name("shd_rectCutOutSmooth");
    shd_inv_alpha = register_name("shd_inv_alpha");
    // Comes after the link, and hands over the address of default_prog, which therefore has to
    // stay a static object.
    renderer_init(&default_prog);
    current = -1;
}

void shaders_release_idle(long long before) {
    // The pending batch may belong to a program that is about to be deleted.
    batch_flush();
    ++releases;
    // A shader last set when the count was 5 is kept by the releases that raise it to 6 and 7, and
    // may go at the one that makes it 8. The current shader and those set since frame `before`
    // stay in any case.
    for (auto& [id, s] : shaders) {
        // A program set in the room left or the one before stays: the driver compiles its variants
        // again at the first draws after a new link, 5 to 10 ms each, and the effects most rooms
        // share (the blurred backdrop, the cut-outs) would pay that at every entry.
        if (!s.ok || id == current || s.used >= before || s.used_in + 2 >= releases) continue;
        // The driver keeps every program's compiled variants (most of a megabyte each); one a
        // later room sets again links anew in well under a millisecond.
        glDeleteProgram(s.prog.id);
        // The entry stays at its address with id 0, and clearing `tried` lets ready() link it
        // again.
        s.prog = Program{};
        s.tried = s.ok = false;
        for (auto& [n, h] : s.uniforms) {
            uniforms[h].loc = -1;
            // The new program starts with default values, so every uniform that was ever set,
            // sampler units included, has to be sent again.
            uniforms[h].dirty = uniforms[h].kind != Kind::none;
        }
    }
}

int shader_programs_linked() {
    int n = 0;
    for (auto& [id, s] : shaders)
        n += s.ok ? 1 : 0;
    return n;
}

void shaders_shutdown() {
    for (auto& [id, s] : shaders) {
        if (s.ok) glDeleteProgram(s.prog.id);
        s.prog = Program{};
        s.tried = s.ok = false;
        // The uniform names are cleared too, so units are handed out afresh from 1.
        s.next_unit = 1;
        s.uniforms.clear();
    }
    // Old uniform handles keep their slots but name nothing any more.
    for (auto& u : uniforms)
        u.loc = -1;
    if (default_prog.id) glDeleteProgram(default_prog.id);
    default_prog = Program{};
    // Names and shader handles are kept; ready() can compile them again once a GL context exists.
    current = -1;
}
} // namespace gfx_internal

using namespace gfx_internal;

void gfx_set_shader_dir(const std::string& path) {
    // Replaces slot 0 only and leaves the added folders alone.
    if (dirs.empty())
        dirs.push_back(path);
    else
        dirs[0] = path;
    // A shader that failed for want of its files may find them now.
    for (auto& [id, s] : shaders)
        if (!s.ok) s.tried = false;
}

void gfx_add_shader_dir(const std::string& path) {
    // Reserves slot 0 for gfx_set_shader_dir, which may be called later; find_files skips the
    // empty entry.
    if (dirs.empty()) dirs.push_back("");
    dirs.push_back(path);
    for (auto& [id, s] : shaders)
        if (!s.ok) s.tried = false;
}

int shader_find(const std::string& name) {
    // A registered name is answered without looking at the disk, so a handle here does not mean
    // that its files exist or compile.
    auto it = by_name.find(name);
    if (it != by_name.end()) return it->second;
    std::filesystem::path v, f;
    if (!find_files(name, v, f)) return -1;
    return register_name(name);
}

bool shader_is_compiled(int shd) { return ready(shd) != nullptr; }

// Makes a shader current for the draws that follow, compiling it if needed. One that cannot be
// used falls back to the default program, so drawing goes on without the effect.
void shader_set(int shd) {
    Shader* s = ready(shd);
    if (!s) {
        show_debug_message("shader_set: shader " + std::to_string(shd) + " is not available");
        shader_reset();
        return;
    }
    // Affects only vertices added from now on; the flush below still draws the pending ones with
    // their own program.
    renderer_set_program(&s->prog);
    current = shd;
    s->used = gfx_frame_number();
    s->used_in = releases;
    bool any = false;
    for (auto& [n, h] : s->uniforms)
        any = any || uniforms[h].dirty;
    // With nothing dirty the batch is left alone, so setting the same shader around many draws
    // costs no extra draw calls.
    if (any) {
        // Pending vertices of this shader were added under the old values.
        batch_flush();
        glUseProgram(s->prog.id);
        for (auto& [n, h] : s->uniforms)
            if (uniforms[h].dirty) apply(uniforms[h]);
    }
}

void shader_reset() {
    renderer_set_program(nullptr);
    current = -1;
}

int shader_current() { return current; }

int shader_get_uniform(int shd, const std::string& name) { return uniform_handle(shd, name, false); }
void shader_set_uniform_f(int u, float a) { set_values(u, Kind::f, {a}, {}); }
void shader_set_uniform_f(int u, float a, float b) { set_values(u, Kind::f, {a, b}, {}); }
void shader_set_uniform_f(int u, float a, float b, float c) { set_values(u, Kind::f, {a, b, c}, {}); }
void shader_set_uniform_f(int u, float a, float b, float c, float d) {
    set_values(u, Kind::f, {a, b, c, d}, {});
}
void shader_set_uniform_i(int u, int a) { set_values(u, Kind::i, {}, {a}); }
void shader_set_uniform_i(int u, int a, int b) { set_values(u, Kind::i, {}, {a, b}); }
void shader_set_uniform_f_array(int u, const std::vector<float>& values) {
    // An empty list is ignored and the earlier values stay.
    if (!values.empty()) set_values(u, Kind::f_array, values, {});
}

int shader_get_sampler_index(int shd, const std::string& name) { return uniform_handle(shd, name, true); }

void texture_set_stage(int sampler, int tex) {
    // The kind check keeps a plain uniform's handle from binding over unit 0, the default of its
    // `unit` field.
    if (sampler < 0 || sampler >= int(uniforms.size()) || uniforms[sampler].kind != Kind::sampler) return;
    if (tex != -1 && !texture_info(tex)) {
        show_debug_message("texture_set_stage: no texture " + std::to_string(tex));
        return;
    }
    // Pending vertices may still sample the texture bound to this unit until now.
    batch_flush();
    glActiveTexture(GLenum(GL_TEXTURE0 + uniforms[sampler].unit));
    glBindTexture(GL_TEXTURE_2D, texture_gl(tex));
    // Takes the repeat setting in force at this call; batch_flush renews the sampler of unit 0
    // only.
    glBindSampler(GLuint(uniforms[sampler].unit), renderer_sampler());
    // Leaves unit 0 active, the one the batch binds its own texture to.
    glActiveTexture(GL_TEXTURE0);
}
