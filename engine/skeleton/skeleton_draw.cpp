// The pose in the room: drawing, bounds and hit tests, and attachments made from sprites.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/blend.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/skeleton/skeleton_clip.h"
#include "engine/skeleton/skeleton_images.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_pose.h"

namespace {
// Corners come as bottom-left, top-left, top-right, bottom-right, so the two triangles share the
// diagonal from bottom-left to top-right.
const uint16_t quad_triangles[6] = {0, 1, 2, 2, 3, 0};

// One slot's picture as the pose shows it, in room units.
struct SlotShape {
    SkelAttachmentType type = SkelAttachmentType::region;
    int slot = 0, clip_end = -1;
    // -1 with has_picture set means a flat white fill; without has_picture nothing is drawn.
    int texture = -1;
    bool has_picture = false, pma = false;
    SkelBlend blend = SkelBlend::normal;
    SkelColour colour, dark;   // dark.a > 0: a two-colour slot
    // uv stays empty for boxes and clipping shapes, so check the type or has_picture before
    // reading it.
    std::vector<float> xy, uv; // room x, y and texture u, v per vertex
    // Borrowed from the skeleton data or quad_triangles, not owned.
    const uint16_t* triangles = nullptr;
    int triangle_count = 0; // indices
};

// Red goes in the lowest byte and alpha in the highest, so opaque red is 0xFF0000FF. Values are
// clamped first, because a product of tints above 1 would spill into the next byte.
uint32_t pack(const SkelColour& c) {
    auto byte = [](float v) { return (uint32_t)std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// The point is outside only when it lies on different sides of two edges, so either winding works
// and a point on an edge counts as inside.
bool inside_triangle(double px, double py, const float* a, const float* b, const float* c) {
    auto cross = [](double ox, double oy, const float* p, const float* q) {
        return (p[0] - ox) * (q[1] - oy) - (p[1] - oy) * (q[0] - ox);
    };
    double d1 = cross(px, py, a, b), d2 = cross(px, py, b, c), d3 = cross(px, py, c, a);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Even-odd test: a ray to the right flips the answer at each edge it crosses. In a square from 0
// to 4, (1,2) crosses only the right side and is inside, while (-1,2) crosses two sides and is
// outside.
bool inside_polygon(double px, double py, const std::vector<float>& xy) {
    bool in = false;
    size_t n = xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
        // Comparing both ends with > counts a corner shared by two edges once, and skips level
        // edges, which would divide by zero.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Pages whose colours are premultiplied by alpha take the source colour as it is.
void set_blend(SkelBlend b, bool pma) {
    switch (b) {
    case SkelBlend::additive:
        // The alpha is already in the colour here, so a source factor of one avoids applying it
        // twice.
        if (pma)
            gpu_set_blendmode_ext_sepalpha(bm_one, bm_one, bm_one, bm_one);
        else
            gpu_set_blendmode(bm_add);
        break;
    case SkelBlend::multiply:
        if (pma)
            gpu_set_blendmode_ext_sepalpha(bm_dest_colour, bm_inv_src_alpha, bm_one, bm_inv_src_alpha);
        else
            gpu_set_blendmode(bm_multiply);
        break;
    case SkelBlend::screen:
        // Gives s + d * (1 - s) per channel: 0.5 over 0.5 becomes 0.75.
        gpu_set_blendmode_ext_sepalpha(bm_one, bm_inv_src_colour, bm_one, bm_inv_src_alpha);
        break;
    // A straight-alpha page sets nothing and relies on the caller having just restored the blend
    // it started with.
    case SkelBlend::normal:
        if (pma) gpu_set_blendmode_ext_sepalpha(bm_one, bm_inv_src_alpha, bm_one, bm_inv_src_alpha);
        break;
    }
}

#ifndef GAME_SKELETON_SHADER_DIR
#define GAME_SKELETON_SHADER_DIR "engine/skeleton/shaders"
#endif

// The program of the dark pass of two-colour slots, found in this folder's own shader folder.
int dark_shader() {
    // -2 means not looked up yet; after that the answer of shader_find is kept for later calls.
    static int shd = -2;
    if (shd == -2) {
        gfx_add_shader_dir(GAME_SKELETON_SHADER_DIR);
        shd = shader_find("shd_skel_dark");
    }
    return shd;
}

// Skeleton-space vertices of a mesh, box or clipping polygon: plain ones on the slot's bone,
// weighted ones as the weighted sum of their bones' places; deform offsets first.
void skeleton_vertices(const SkelAttachment& g, const SkelPose& p, const SkelPose::Bone& bone,
                       const std::vector<float>* deform, std::vector<double>& out) {
    out.resize((size_t)g.vertex_count * 2);
    const float* v = g.vertices.data();
    // Offsets are used only when there is one for every stored coordinate; otherwise the
    // undeformed shape is drawn instead of reading past the end. A weighted mesh needs a pair per
    // bone of each vertex, not per vertex.
    const float* off = deform && deform->size() == g.vertices.size() ? deform->data() : nullptr;
    if (!g.weighted()) {
        for (int i = 0; i < g.vertex_count; ++i) {
            double lx = v[i * 2], ly = v[i * 2 + 1];
            if (off) lx += off[i * 2], ly += off[i * 2 + 1];
            // The bone's 2x2 matrix, then its origin. A bone at (10,0) turned 90 degrees has a = d
            // = 0, b = -1, c = 1, and takes the local point (2,0) to (10,2).
            out[i * 2] = bone.wx + bone.a * lx + bone.b * ly;
            out[i * 2 + 1] = bone.wy + bone.c * lx + bone.d * ly;
        }
        return;
    }
    // bi walks the counts and bone indices, e the coordinate pairs and weights; both run on from
    // vertex to vertex. With bones 2, 4, 7, 1, 4, vertex 0 blends bones 4 and 7 using pairs 0 and
    // 1, and vertex 1 uses bone 4 with pair 2.
    size_t bi = 0, e = 0;
    for (int i = 0; i < g.vertex_count; ++i) {
        int n = g.bones[bi++];
        double x = 0, y = 0;
        for (int k = 0; k < n; ++k, ++e) {
            const SkelPose::Bone& b = p.bones[g.bones[bi++]];
            double lx = v[e * 2], ly = v[e * 2 + 1], w = g.weights[e];
            if (off) lx += off[e * 2], ly += off[e * 2 + 1];
            x += (b.wx + b.a * lx + b.b * ly) * w;
            y += (b.wy + b.c * lx + b.d * ly) * w;
        }
        out[i * 2] = x, out[i * 2 + 1] = y;
    }
}
} // namespace

// Walks the visible slots back to front (kept a friend so the pose stays private).
struct SkelDrawer {
    // Resolves what each slot in use shows, places it in the room and passes it to f. One
    // SlotShape is refilled for every slot, so f must copy whatever it wants to keep. Drawing,
    // bounds and hit tests all go through here, which keeps them agreed on the shapes.
    template <class F> static void each(SkeletonInstance& si, const SkelTransform& t, F&& f) {
        si.ensure_pose();
        const SkeletonData& d = *si.data_;
        const SkelPose& p = *si.pose_;
        const SkelRoomMap m(t);
        SlotShape sh;
        static thread_local std::vector<double> world;
        for (int s : p.draw_order) {
            const SkeletonInstance::OwnAttachment* own;
            const SkelAttachment* att;
            if (!si.bone_in_use_[d.slots[s].bone]) continue;
            si.resolve(s, own, att);
            if (!own && !att) continue;
            if (att && !att->frames.empty()) {
                // A picture sequence shows its keyed frame, or its setup one.
                auto [keyed, frame] = p.sequence[s];
                // The keyed frame counts only if its key belongs to the attachment now in the
                // slot; keys for another one are ignored. The clamp keeps a frame of -1, or one
                // past the end, within the list.
                if (keyed == int(att - d.attachments.data()))
                    att = &d.attachments[att->frames[std::clamp(frame, 0, (int)att->frames.size() - 1)]];
            }
            const SkelAttachment& g = own ? own->geom : *att;
            if (g.type == SkelAttachmentType::point) continue;
            const SkelColour& pc = p.colours[s];
            const SkelColour& tc = si.tints_[s];
            sh.type = g.type;
            sh.slot = s;
            sh.clip_end = g.clip_end;
            sh.pma = false;
            sh.blend = d.slots[s].blend;
            // Pose, tint and attachment colours multiply, so 0.5, 0.5 and 1 give 0.25, and a zero
            // alpha in one of them hides the slot.
            sh.colour = {pc.r * tc.r * g.colour.r, pc.g * tc.g * g.colour.g, pc.b * tc.b * g.colour.b,
                         pc.a * tc.a * g.colour.a};
            sh.dark = p.darks[s];
            sh.texture = -1;
            sh.has_picture = false;
            sh.uv.clear();
            if (own) {
                float uv4[4];
                if (!sprite_exists(own->sprite) ||
                    !sprite_get_frame_texture(own->sprite, own->frame, sh.texture, uv4))
                    continue; // its picture is gone
                sh.has_picture = true;
                // uv4 holds left, top, right, bottom; this spreads it over the corners in the
                // order quad_triangles expects.
                sh.uv = {uv4[0], uv4[3], uv4[0], uv4[1], uv4[2], uv4[1], uv4[2], uv4[3]};
            } else if (g.image >= 0) {
                sh.texture = d.images[g.image].texture;
                sh.has_picture = sh.texture >= 0;
                sh.pma = d.images[g.image].pma;
            }
            // Only regions and meshes get the flat fill, since boxes and clipping shapes have no
            // picture to replace.
            if (!sh.has_picture && !own && si.missing_flat_ &&
                (g.type == SkelAttachmentType::region || g.type == SkelAttachmentType::mesh)) {
                sh.texture = -1; // the white texture
                sh.has_picture = true;
            }
            const SkelPose::Bone& b = p.bones[d.slots[s].bone];
            if (g.type == SkelAttachmentType::region) {
                // The vector is reused between slots and its size sets the vertex count below, so
                // it must be cut back to exactly four points.
                world.resize(8);
                for (int i = 0; i < 4; ++i) {
                    double lx = g.corners[i * 2], ly = g.corners[i * 2 + 1];
                    world[i * 2] = b.wx + b.a * lx + b.b * ly, world[i * 2 + 1] = b.wy + b.c * lx + b.d * ly;
                }
                sh.triangles = quad_triangles, sh.triangle_count = 6;
                if (!own) sh.uv.assign(g.corner_uvs, g.corner_uvs + 8);
            } else {
                int a = own ? -1 : int(att - d.attachments.data());
                // Deform keys are looked up under deform_from, so a linked mesh moves with its
                // parent's keys.
                skeleton_vertices(g, p, b, own ? nullptr : p.deform(s, d.attachments[a].deform_from), world);
                sh.triangles = g.triangles.data(), sh.triangle_count = (int)g.triangles.size();
                if (g.type == SkelAttachmentType::mesh) sh.uv = g.uvs;
            }
            size_t count = world.size() / 2;
            sh.xy.resize(count * 2);
            for (size_t i = 0; i < count; ++i) {
                double rx, ry;
                m.point(world[i * 2], world[i * 2 + 1], rx, ry);
                sh.xy[i * 2] = float(rx);
                sh.xy[i * 2 + 1] = float(ry);
            }
            f(sh);
        }
    }
};

namespace {
// Counts calls to draw, including those that return early because they are fully transparent.
long long skeletons_drawn = 0;
}
long long skeleton_draw_count() { return skeletons_drawn; }

// Draws each shape as plain triangles, cutting them while a clipping polygon is in force and
// switching the blend where slots differ. The clip and blend state carry over from one slot to the
// next, so the back-to-front order matters. The static buffers make this unfit for two threads at
// once.
void SkeletonInstance::draw(const SkelTransform& t, int colour, double alpha) {
    ++skeletons_drawn;
    SkelColour tint{(colour & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
                    ((colour >> 16) & 0xFF) / 255.0f, (float)std::clamp(alpha, 0.0, 1.0)};
    if (tint.a <= 0) return;
    static std::vector<TexVertex> verts, clipped;
    static std::vector<float> clip; // triangles of the clipping polygon in force
    const gfx_internal::BlendState saved = gfx_internal::renderer_blend();
    const int saved_mode = gpu_get_blendmode();
    // The normal blend on a straight-alpha page stands for the caller's own blend, so a skeleton
    // using nothing else leaves the blend state untouched.
    SkelBlend current = SkelBlend::normal;
    bool current_pma = false, changed = false;
    int clip_end = -1;
    clip.clear();
    SkelDrawer::each(*this, t, [&](const SlotShape& sh) {
        if (sh.type == SkelAttachmentType::clipping) {
            skel_triangulate(sh.xy, clip);
            clip_end = sh.clip_end;
            // A polygon without triangles, or one ending at its own slot, clips nothing. A
            // clip_end of -1 turns clipping off whatever clip still holds.
            if (clip.empty() || clip_end == sh.slot) clip_end = -1;
            return;
        }
        // The end slot is itself clipped, so this runs after it is drawn, and also when it has
        // nothing to draw; otherwise the clip would reach later slots.
        auto ends_clip = [&] {
            if (sh.slot == clip_end) clip_end = -1, clip.clear();
        };
        SkelColour c{sh.colour.r * tint.r, sh.colour.g * tint.g, sh.colour.b * tint.b, sh.colour.a * tint.a};
        if (sh.type == SkelAttachmentType::boundingbox || !sh.has_picture || c.a <= 0) return ends_clip();
        if (sh.blend != current || sh.pma != current_pma) {
            // set_blend makes no call for the normal straight-alpha case, so without this step the
            // previous slot's blend would stay on.
            gfx_internal::renderer_set_blend(saved);
            set_blend(sh.blend, sh.pma);
            current = sh.blend, current_pma = sh.pma;
            changed = true;
        }
        // Blending for these pages does not multiply by source alpha, so the tint must carry it:
        // red 1 at alpha 0.5 goes in as 0.5.
        if (sh.pma) c.r *= c.a, c.g *= c.a, c.b *= c.a;
        uint32_t col = pack(c);
        // Indices are expanded to three vertices per triangle, the form skel_clip_triangle takes.
        // All of them get the same colour, as its interpolation needs.
        verts.resize(sh.triangle_count);
        for (int i = 0; i < sh.triangle_count; ++i) {
            int k = sh.triangles[i];
            verts[i] = {sh.xy[k * 2], sh.xy[k * 2 + 1], sh.uv[k * 2], sh.uv[k * 2 + 1], col};
        }
        // Each picture triangle is cut by each clip triangle, and the pieces together make up the
        // visible part. A quad under a four-point clip makes 2 x 2 = 4 calls. The result may be
        // empty, hence the checks before drawing.
        if (clip_end >= 0) {
            clipped.clear();
            for (int i = 0; i + 2 < sh.triangle_count; i += 3)
                for (size_t k = 0; k + 5 < clip.size(); k += 6)
                    skel_clip_triangle(&verts[i], &clip[k], clipped);
            verts.swap(clipped);
        }
        if (!verts.empty()) draw_textured_triangles(sh.texture, verts.data(), (int)verts.size());
        // A two-colour slot adds its dark colour where the picture is dark (under the game's own
        // shader it shows its light colour only).
        int dark = sh.dark.a > 0 && (sh.blend == SkelBlend::normal || sh.blend == SkelBlend::additive) &&
                           shader_current() < 0 && !verts.empty()
                       ? dark_shader()
                       : -1;
        if (dark >= 0) {
            // The dark pass redraws the vertices already clipped, with the dark colour and the
            // light pass's final alpha, so both fade together.
            uint32_t dc = pack({sh.dark.r, sh.dark.g, sh.dark.b, c.a});
            for (auto& v : verts)
                v.colour = dc;
            shader_set_uniform_f(shader_get_uniform(dark, "u_pma"), sh.pma ? 1.0f : 0.0f);
            shader_set(dark);
            gfx_internal::renderer_set_blend(saved);
            // Adds the shader's colour at full strength; the alpha factors zero and one leave the
            // target's alpha as it was.
            gpu_set_blendmode_ext_sepalpha(bm_one, bm_one, bm_zero, bm_one);
            draw_textured_triangles(sh.texture, verts.data(), (int)verts.size());
            // This pass runs only when no shader was set, so the reset takes nothing from the
            // caller.
            shader_reset();
            // Puts the slot's blend back so that current and current_pma still describe what is in
            // force for the next slot.
            gfx_internal::renderer_set_blend(saved);
            set_blend(sh.blend, sh.pma);
            changed = true;
        }
        ends_clip();
    });
    // The full state goes back first, then the mode number if there was one; a negative saved mode
    // is left as the restored state has it.
    if (changed) {
        gfx_internal::renderer_set_blend(saved);
        if (saved_mode >= 0) gpu_set_blendmode(saved_mode);
    }
}

// Spans the vertices of regions and meshes that are not fully transparent. It does not apply
// clipping polygons or look at has_picture, so hidden parts and unloaded pictures count. Returns
// false and leaves the outputs untouched when there are none.
bool SkeletonInstance::bounds(const SkelTransform& t, double& left, double& top, double& right,
                              double& bottom) {
    bool any = false;
    double l = 0, tp = 0, r = 0, b = 0;
    SkelDrawer::each(*this, t, [&](const SlotShape& sh) {
        if (sh.type == SkelAttachmentType::boundingbox || sh.type == SkelAttachmentType::clipping ||
            sh.colour.a <= 0)
            return;
        for (size_t i = 0; i + 1 < sh.xy.size(); i += 2) {
            double x = sh.xy[i], y = sh.xy[i + 1];
            // The first vertex seeds all four sides; starting from zero would drag the room's
            // origin into the box.
            if (!any) l = r = x, tp = b = y, any = true;
            l = std::min(l, x), r = std::max(r, x), tp = std::min(tp, y), b = std::max(b, y);
        }
    });
    if (any) left = l, top = tp, right = r, bottom = b;
    return any;
}

// Bounding boxes take precedence: once the pose shows one, only boxes decide, and pictures count
// only when there is none. A box may come after a picture in draw order, so the choice waits until
// all slots are seen.
bool SkeletonInstance::hit_test(const SkelTransform& t, double px, double py) {
    bool boxes = false, in_box = false, in_picture = false;
    SkelDrawer::each(*this, t, [&](const SlotShape& sh) {
        if (sh.type == SkelAttachmentType::boundingbox) {
            boxes = true;
            if (sh.xy.size() >= 6 && inside_polygon(px, py, sh.xy)) in_box = true;
            return;
        }
        // After a picture hit the triangle tests stop, but boxes are still examined because they
        // are handled above this line, whatever their alpha.
        if (sh.type == SkelAttachmentType::clipping || sh.colour.a <= 0 || in_picture) return;
        // Tests the triangles only, so transparent pixels inside them count as a hit.
        for (int i = 0; i + 2 < sh.triangle_count; i += 3) {
            const float* a = &sh.xy[sh.triangles[i] * 2];
            const float* b = &sh.xy[sh.triangles[i + 1] * 2];
            const float* c = &sh.xy[sh.triangles[i + 2] * 2];
            if (inside_triangle(px, py, a, b, c)) {
                in_picture = true;
                return;
            }
        }
    });
    return boxes ? in_box : in_picture;
}

// Makes a region attachment showing a sprite frame, kept in this instance under the given name; an
// existing one of that name is replaced. Only the sprite's number is stored, so the drawing walk
// checks each time that it still exists. An empty name or missing sprite adds nothing and returns
// false.
bool SkeletonInstance::add_sprite_attachment(const std::string& name, int sprite, int frame, double xoffset,
                                             double yoffset, double xscale, double yscale, double angle) {
    if (name.empty() || !sprite_exists(sprite)) return false;
    OwnAttachment o;
    o.sprite = sprite;
    o.frame = frame;
    o.geom.name = name;
    o.geom.type = SkelAttachmentType::region;
    o.geom.x = float(xoffset), o.geom.y = float(yoffset);
    o.geom.scale_x = float(xscale), o.geom.scale_y = float(yscale), o.geom.rotation = float(angle);
    o.geom.width = float(sprite_get_width(sprite)), o.geom.height = float(sprite_get_height(sprite));
    // Needs the offset, scale, angle and size set above, since drawing reads only the corners
    // computed here.
    skel_region_corners(o.geom);
    own_[name] = std::move(o);
    return true;
}

// Poses a temporary instance, so no instance in the room is disturbed.
void skeleton_draw_pose(const std::shared_ptr<const SkeletonData>& data, const std::string& anim,
                        double frame, const std::string& skin, const SkelTransform& t, int colour,
                        double alpha) {
    SkeletonInstance temp(data);
    if (!skin.empty()) temp.set_skin(skin);
    // If the animation cannot be set, track 0 is cleared, so no animation from that track shapes
    // the pose.
    if (!temp.set_animation(anim)) temp.clear_track(0);
    temp.set_frame(frame);
    temp.draw(t, colour, alpha);
}
