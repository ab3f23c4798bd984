/*
 * Lets callers describe a vertex layout, record vertices into a buffer and draw it with its own GL
 * objects, outside the shared batch. A format is built between vertex_format_begin and
 * vertex_format_end; a buffer is then filled between vertex_begin and vertex_end by one call per
 * element. Finished vertices collect as packed bytes in main memory and reach GL when the buffer
 * is submitted or frozen. Freezing makes the contents final, while an unfrozen buffer can be begun
 * again with another format.
 */
#include "engine/gfx/vertex_buffer.h"

#include <cstring>
#include <map>
#include <vector>

#include "engine/gfx/primitive.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"

using namespace gfx_internal;

namespace {
// The values index Format::offset, so a new element also needs a larger array there.
enum Element { position, colour, texcoord };
// Byte layout of one vertex. An offset of -1 means the element is absent; position, colour,
// texcoord in that order gives offsets 0, 8, 12 and stride 20.
struct Format {
    std::vector<Element> elems;
    int offset[3] = {-1, -1, -1};
    int stride = 0;
};
// The vertex being put together. written counts element calls, not which elements came, so each
// vertex needs exactly one call for each element of its format.
struct Staged {
    float x = 0, y = 0, u = 0, v = 0;
    uint32_t col = 0xFFFFFFFF;
    int written = 0;
};
// Holds its own copy of the format, so deleting the format later does not disturb it. fmt stays -1
// until the first vertex_begin, which is how freeze and submit recognise a buffer that was never
// filled.
struct Buffer {
    int fmt = -1;
    Format format;
    std::vector<uint8_t> data;
    int count = 0;
    bool writing = false, frozen = false, uploaded = false;
    Staged st;
    GLuint vbo = 0, vao = 0;
};

std::vector<Element> building;
bool building_open = false;
std::map<int, Format> formats;
std::map<int, Buffer> buffers;
int next_format = 0, next_buffer = 0;

// Common check of the calls that write: the buffer must exist and be between vertex_begin and
// vertex_end. Otherwise it reports under the caller's name and returns null.
Buffer* writable(int buf, const char* fn) {
    auto it = buffers.find(buf);
    if (it == buffers.end()) {
        show_debug_message(std::string(fn) + ": no vertex buffer " + std::to_string(buf));
        return nullptr;
    }
    if (!it->second.writing) {
        show_debug_message(std::string(fn) + ": vertex buffer " + std::to_string(buf) + " is not open");
        return nullptr;
    }
    return &it->second;
}

void element(Buffer* b, Element e, const char* fn) {
    if (b->format.offset[e] < 0) {
        show_debug_message(std::string(fn) + ": not in the buffer's format");
        return;
    }
    // The caller has already staged its value, so only the count matters here. Elements of one
    // vertex may come in a different order from the format's, since the copies below go by offset.
    if (++b->st.written < int(b->format.elems.size())) return;
    // The last element of the format completes a vertex.
    size_t at = b->data.size();
    b->data.resize(at + size_t(b->format.stride));
    uint8_t* p = b->data.data() + at;
    const Format& f = b->format;
    float xy[2] = {b->st.x, b->st.y}, uv[2] = {b->st.u, b->st.v};
    // Needs no check, because vertex_format_end refuses a format without a position.
    std::memcpy(p + f.offset[position], xy, sizeof xy);
    if (f.offset[colour] >= 0) std::memcpy(p + f.offset[colour], &b->st.col, 4);
    if (f.offset[texcoord] >= 0) std::memcpy(p + f.offset[texcoord], uv, sizeof uv);
    ++b->count;
    b->st.written = 0;
}

// An unknown primitive kind draws as a triangle list.
GLenum mode(int prim) {
    switch (prim) {
    case pr_pointlist:
        return GL_POINTS;
    case pr_linelist:
        return GL_LINES;
    case pr_linestrip:
        return GL_LINE_STRIP;
    case pr_trianglestrip:
        return GL_TRIANGLE_STRIP;
    case pr_trianglefan:
        return GL_TRIANGLE_FAN;
    default:
        return GL_TRIANGLES;
    }
}

// Creates the GL objects on first use and sends the bytes each time. The vertex array records the
// layout only once, so a buffer whose format may change has to go through drop first.
void upload(Buffer& b) {
    if (!b.vbo) {
        glGenBuffers(1, &b.vbo);
        glGenVertexArrays(1, &b.vao);
        glBindVertexArray(b.vao);
        // Must be bound before the attribute pointers are set, as each pointer remembers the
        // buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        const Format& f = b.format;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, f.stride,
                              reinterpret_cast<void*>(intptr_t(f.offset[position])));
        if (f.offset[colour] >= 0) {
            glEnableVertexAttribArray(1);
            // Normalised, so a byte of 255 reaches the shader as 1.0.
            glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, f.stride,
                                  reinterpret_cast<void*>(intptr_t(f.offset[colour])));
        }
        if (f.offset[texcoord] >= 0) {
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, f.stride,
                                  reinterpret_cast<void*>(intptr_t(f.offset[texcoord])));
        }
        glBindVertexArray(0);
    }
    // The array buffer binding is not part of the vertex array, so it is set again for uploads
    // after the first.
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.data.size()), b.data.data(),
                 b.frozen ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    b.uploaded = true;
}

// Frees only the GL side; the bytes and the count stay. Zeroed names make the next upload create
// new objects.
void drop(Buffer& b) {
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    b.vbo = b.vao = 0;
}
} // namespace

void vertex_format_begin() {
    building.clear();
    building_open = true;
}

static void add_element(Element e, const char* fn) {
    if (!building_open) {
        show_debug_message(std::string(fn) + ": no format begun");
        return;
    }
    building.push_back(e);
}

void vertex_format_add_position() { add_element(position, "vertex_format_add_position"); }
void vertex_format_add_colour() { add_element(colour, "vertex_format_add_colour"); }
void vertex_format_add_texcoord() { add_element(texcoord, "vertex_format_add_texcoord"); }

int vertex_format_end() {
    if (!building_open) {
        show_debug_message("vertex_format_end: no format begun");
        return -1;
    }
    // Closed before the checks, so after an error the format has to be begun again from the start.
    building_open = false;
    Format f;
    for (Element e : building) {
        if (f.offset[e] >= 0) {
            show_debug_message("vertex_format_end: an element given twice");
            return -1;
        }
        f.offset[e] = f.stride;
        // Colour is four bytes; position and texcoord are two floats each.
        f.stride += e == colour ? 4 : 8;
        f.elems.push_back(e);
    }
    if (f.offset[position] < 0) {
        show_debug_message("vertex_format_end: a format needs a position");
        return -1;
    }
    int id = next_format++;
    formats[id] = f;
    return id;
}

void vertex_format_delete(int fmt) {
    if (!formats.erase(fmt)) show_debug_message("vertex_format_delete: no format " + std::to_string(fmt));
}

int vertex_create_buffer() {
    int id = next_buffer++;
    buffers[id];
    return id;
}

// Starts the buffer afresh, discarding earlier vertices even if it is still open. On an error the
// buffer keeps its old contents and state.
void vertex_begin(int buf, int fmt) {
    auto it = buffers.find(buf);
    auto ft = formats.find(fmt);
    if (it == buffers.end() || ft == formats.end()) {
        show_debug_message("vertex_begin: no buffer " + std::to_string(buf) + " or format " +
                           std::to_string(fmt));
        return;
    }
    Buffer& b = it->second;
    if (b.frozen) {
        show_debug_message("vertex_begin: vertex buffer " + std::to_string(buf) + " is frozen");
        return;
    }
    // The old vertex array describes the previous format, so it cannot be kept for the new one.
    drop(b);
    b.fmt = fmt;
    b.format = ft->second;
    b.data.clear();
    b.count = 0;
    b.st = Staged{};
    b.writing = true;
    b.uploaded = false;
}

void vertex_position(int buf, double x, double y) {
    Buffer* b = writable(buf, "vertex_position");
    if (!b) return;
    b->st.x = float(x);
    b->st.y = float(y);
    element(b, position, "vertex_position");
}

void vertex_colour(int buf, int col, double alpha) {
    Buffer* b = writable(buf, "vertex_colour");
    if (!b) return;
    b->st.col = pack_colour(col, alpha);
    element(b, colour, "vertex_colour");
}

void vertex_texcoord(int buf, double u, double v) {
    Buffer* b = writable(buf, "vertex_texcoord");
    if (!b) return;
    b->st.u = float(u);
    b->st.v = float(v);
    element(b, texcoord, "vertex_texcoord");
}

void vertex_end(int buf) {
    if (Buffer* b = writable(buf, "vertex_end")) {
        b->writing = false;
        // Throws away a vertex that did not get all its elements; it was never added to data or
        // count.
        b->st = Staged{};
    }
}

// Uploads a closed buffer for good and releases the copy in main memory. count stays, since
// drawing still needs it.
void vertex_freeze(int buf) {
    auto it = buffers.find(buf);
    if (it == buffers.end() || it->second.writing || it->second.fmt < 0) {
        show_debug_message("vertex_freeze: vertex buffer " + std::to_string(buf) + " is not ready");
        return;
    }
    Buffer& b = it->second;
    if (b.frozen) return;
    // Set before the upload, which picks GL_STATIC_DRAW from it.
    b.frozen = true;
    upload(b);
    b.data.clear();
    b.data.shrink_to_fit();
}

void vertex_submit(int buf, int prim, int tex) {
    auto it = buffers.find(buf);
    if (it == buffers.end() || it->second.writing || it->second.fmt < 0) {
        show_debug_message("vertex_submit: vertex buffer " + std::to_string(buf) + " is not ready");
        return;
    }
    if (tex != -1 && !texture_info(tex)) {
        show_debug_message("vertex_submit: no texture " + std::to_string(tex));
        return;
    }
    Buffer& b = it->second;
    if (b.count == 0) return;
    // Draws what was batched earlier first, so the order on screen follows the order of the calls.
    batch_flush();
    // An unfrozen buffer is sent again at each submit. A frozen one must not be, because its bytes
    // are already gone.
    if (!b.frozen || !b.uploaded) upload(b);
    renderer_bind_target();
    Program* p = renderer_program();
    renderer_prepare_program(p);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_gl(tex));
    glBindSampler(0, renderer_sampler());
    glBindVertexArray(b.vao);
    // Attributes the format lacks read as white and (0, 0).
    if (b.format.offset[colour] < 0) glVertexAttrib4f(1, 1, 1, 1, 1);
    // These constant values belong to the GL context and not to the vertex array, so they are set
    // before each draw that needs them.
    if (b.format.offset[texcoord] < 0) glVertexAttrib2f(2, 0, 0);
    glDrawArrays(mode(prim), 0, b.count);
    glBindVertexArray(0);
    count_draw_call();
}

void vertex_delete_buffer(int buf) {
    auto it = buffers.find(buf);
    if (it == buffers.end()) {
        show_debug_message("vertex_delete_buffer: no vertex buffer " + std::to_string(buf));
        return;
    }
    drop(it->second);
    buffers.erase(it);
}

// Counts complete vertices only, also while the buffer is still open; an unknown handle gives 0.
int vertex_get_number(int buf) {
    auto it = buffers.find(buf);
    return it == buffers.end() ? 0 : it->second.count;
}

bool vertex_buffer_exists(int buf) { return buffers.count(buf) != 0; }

void gpu_set_texrepeat(bool on) { renderer_set_tex_repeat(on); }
bool gpu_get_texrepeat() { return renderer_tex_repeat(); }

namespace gfx_internal {
// Deletes GL objects, so it needs the context to be alive still. The handle counters carry on,
// which keeps old handles from naming new buffers or formats.
void vertex_buffers_shutdown() {
    for (auto& [id, b] : buffers)
        drop(b);
    buffers.clear();
    formats.clear();
}
} // namespace gfx_internal
