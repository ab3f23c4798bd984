// The runtime's glue to the drawing, skeleton, path and audio layers.
#include "engine/runtime/layers.h"

#include <cmath>

#include "engine/io/json.h"

#include "engine/audio/audio.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/debug.h"
#include "engine/motion/path_follower.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_sprite.h"

#ifndef GAME_ENGINE_SHADER_DIR
// Used when the build sets no directory; being relative, it depends on the working directory.
#define GAME_ENGINE_SHADER_DIR "engine/gfx/shaders"
#endif

namespace {
// Whether there is a context to draw to. While it is false the frame calls and
// layers_draw_instance do nothing, so game logic runs the same without one.
bool gfx_on = false;
SkelTransform transform_of(const Instance& i) {
    return {i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle};
}
} // namespace

// -1 is an idle alarm: the countdown in the frame loop only touches values above 0.
Instance::Instance() { alarm.fill(-1); }
// Defined here because the unique_ptr members need SkeletonInstance and PathFollower to be
// complete types when they are destroyed.
Instance::~Instance() = default;

SkeletonInstance* Instance::skeleton() {
    if (!layers_sprite_plays_skeleton(sprite_index)) return nullptr;
    // Another skeletal sprite replaces the state, so a pointer from an earlier call must not be
    // kept across a change of sprite_index. A plain sprite returns above and leaves the state
    // alone: going from a skeletal sprite to a plain one and back resumes the same state.
    if (!skel_ || skel_sprite_ != sprite_index) {
        skel_ = std::make_unique<SkeletonInstance>(sprite_skeleton_data(sprite_index));
        skel_sprite_ = sprite_index;
    }
    return skel_.get();
}

void layers_init(const EngineConfig& cfg) {
    gfx_set_shader_dir(GAME_ENGINE_SHADER_DIR);
    if (!gfx_ready()) {
        // Only a headless run makes its own context. With a window, one that is not ready yet
        // leaves gfx_on as it was.
        gfx_on = cfg.headless ? gfx_init_headless(cfg.window_w, cfg.window_h) : gfx_on;
        if (!gfx_on && cfg.headless) show_debug_message("engine: no drawing context; drawing is off");
    } else {
        gfx_on = true;
        gfx_window_resized(cfg.window_w, cfg.window_h);
    }
    // Audio and skeletons get the speed as it is now; a later change to room_speed is not passed
    // on from here.
    audio_set_room_speed(room_speed);
    skeleton_set_room_speed(room_speed);
    audio_init(!cfg.headless);
}

void layers_shutdown() {
    audio_stop_all();
}

void layers_tick() { audio_tick(); }

void layers_begin_draw(int display_w, int display_h, int background_colour) {
    if (!gfx_on) return;
    gfx_begin_frame(display_w, display_h);
    draw_clear(background_colour);
}
void layers_set_view(const View& v) {
    if (gfx_on) gfx_set_view(v.x, v.y, v.w, v.h);
}
void layers_begin_gui(int w, int h) {
    if (gfx_on) gfx_begin_gui(w, h);
}
void layers_present(int window_w, int window_h) {
    if (gfx_on) gfx_present(window_w, window_h);
}

int layers_sprite_frames(int spr) { return sprite_exists(spr) ? sprite_get_number(spr) : 0; }

bool layers_sprite_bbox(int spr, double& l, double& t, double& r, double& b) {
    if (!sprite_exists(spr)) return false;
    // Without a box set by hand a skeleton's bounds come from its pose, through
    // layers_instance_bbox, so there is no fixed box to give.
    if (sprite_is_skeletal(spr) && sprite_mask_kind(spr) != SpriteMask::manual_box) return false;
    double ox = sprite_get_xoffset(spr), oy = sprite_get_yoffset(spr);
    l = sprite_get_bbox_left(spr) - ox;
    t = sprite_get_bbox_top(spr) - oy;
    // The 1 moves the edge past the last pixel: left 0, right 31 and origin 16 give -16..16, 32
    // wide.
    r = sprite_get_bbox_right(spr) + 1 - ox;
    b = sprite_get_bbox_bottom(spr) + 1 - oy;
    return true;
}

void layers_draw_sprite(int spr, double frame, double x, double y, double xs, double ys, double angle, int col,
                        double alpha) {
    draw_sprite_ext(spr, frame, x, y, xs, ys, angle, col, alpha);
}

bool layers_sprite_is_skeletal(int spr) { return sprite_is_skeletal(spr); }

// The stand-in of a skeleton that failed to load keeps a skeleton state with nothing in it, so
// every animation asked of it ends at the next step and nobody waits for it for good.
bool layers_sprite_plays_skeleton(int spr) {
    return sprite_is_skeletal(spr) || (spr >= 0 && spr == skeleton_fake);
}

void layers_draw_instance(Instance& inst) {
    if (!gfx_on) return;
    if (SkeletonInstance* s = sprite_is_skeletal(inst.sprite_index) ? inst.skeleton() : nullptr) {
        s->draw(transform_of(inst), inst.image_blend, inst.image_alpha);
        return;
    }
    draw_sprite_ext(inst.sprite_index, inst.image_index, inst.x, inst.y, inst.image_xscale, inst.image_yscale,
                    inst.image_angle, inst.image_blend, inst.image_alpha);
}

bool layers_instance_bbox(Instance& inst, BBox& out) {
    SkeletonInstance* s = inst.skeleton();
    // False sends Instance::bbox on to the sprite's own box.
    if (!s) return false;
    return s->bounds(transform_of(inst), out.left, out.top, out.right, out.bottom);
}

// Skeleton time counts engine frames; image_speed scales it like a sprite's frame rate.
void layers_advance_instance(Instance& inst) {
    SkeletonInstance* s = inst.skeleton();
    if (!s) return;
    int id = inst.id;
    // The events are held by value because a handler may change sprite_index and so free the
    // skeleton behind s; s is not used once handlers start running.
    std::vector<SkeletonEvent> events = s->advance(inst.image_speed);
    // Set before the handlers run, so they see the frame just reached.
    inst.image_index = s->frame();
    for (const SkeletonEvent& e : events) {
        // An earlier handler may have destroyed the instance, and then the remaining events are
        // dropped.
        if (inst.destroyed() || inst.id != id) return;
        if (e.kind == SkeletonEvent::Kind::animation_end) {
            inst.on_animation_end(e.name);
        } else {
            inst.on_animation_event(e.name, {{"int", e.int_value},
                                             {"float", e.float_value},
                                             {"string", e.string_value},
                                             {"track", e.track}});
        }
    }
    if (!inst.destroyed() && inst.id == id) inst.on_skeleton_update();
}
