/*
 * Cleans a telescope with two dragged tools. Four sprays lay on soap and thin the dirt, which
 * unlocks the rag, and its wipes take off both layers until the soap is gone and stars appear. The
 * tools meet only through the telescope's soap_alpha and dirt_alpha and the controller's hint
 * alarm. A help hand demonstrates a tool by setting the same md flag that a press sets, so the
 * tool's own step code runs as if it were held.
 */
#include "worlds/space/info_wash/info_wash_parts.h"

#include <algorithm>
#include <cmath>

#include "core/expected_size.h"
#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "services/banner_keepout.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/sound_api.h"
#include "worlds/space/info_wash/obj_info_wash_control.h"
#include "worlds/space/scene/obj_space_action_controll.h"
#include "worlds/space/wash/obj_star_wash.h"

namespace {
std::string file(const std::string& name) {
    return "games/space/minigames/game_wash/info_wash_telescope/" + name;
}
bool help_exists() { return instance_exists<obj_info_wash_help>(); }
// A negative time stops the controller's hint alarm, anything else restarts it. Without a
// controller nothing happens.
void hint_timer(double seconds) {
    if (auto* c = info_wash_ctrl()) c->alarm[0] = seconds < 0 ? -1 : space_seconds(seconds);
}
// Covers the share k of the remaining distance at each call: from 0.7 towards 1 with k = 0.2 it
// gives 0.76, then 0.808.
double ease(double v, double to, double k) { return v + (to - v) * k; }
obj_wash_item* telescope() { return instance_find<obj_wash_item>(); }
void play(const char* name) { snd(sound_asset(name)); }
constexpr int rag_w = 300, rag_h = 200; // the rag's picture

// Leaves the shader switched on, so the caller must call shader_reset() after drawing or later
// drawing would be cut as well. The uniforms are set after shader_set because they apply to the
// current shader.
void cut_out(double right) {
    shader_set(shd_rectCutOutSmooth);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "v_rect"), 0.f, 0.f,
                         static_cast<float>(right), 575.f);
    shader_set_uniform_f(shader_get_uniform(shd_rectCutOutSmooth, "f_border"), 20.f);
}
} // namespace

// ---- the telescope ----

void obj_wash_item::on_create() {
    sprite_index = loadSprite(file("telescope.png"), "spr_info_telescope");
    spr_dirt[0] = loadSprite(file("gryaz_1.png"), "spr_info_gryaz_1");
    spr_dirt[1] = loadSprite(file("gryaz_2.png"), "spr_info_gryaz_2");
    spr_soap = loadSprite(file("soap.png"), "spr_info_soap");
}

void obj_wash_item::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
    // The alphas are lowered by subtraction without a floor and can fall below 0, so these tests
    // also skip a layer that has been overshot.
    if (dirt_alpha > 0) {
        cut_out(dirt_x);
        if (sprite_exists(spr_dirt[0]))
            draw_sprite_ext(spr_dirt[0], 0, 420, 283, 1, 1, 0, 0xFFFFFF, dirt_alpha);
        if (sprite_exists(spr_dirt[1]))
            draw_sprite_ext(spr_dirt[1], 0, 420, 240, 1, 1, 0, 0xFFFFFF, dirt_alpha);
        shader_reset();
    }
    if (soap_alpha > 0 && sprite_exists(spr_soap)) {
        cut_out(soap_x);
        draw_sprite_ext(spr_soap, 0, 420, 283, 1.05, 1.05, 0, 0xFFFFFF, soap_alpha);
        shader_reset();
    }
}

// ---- the tools ----

void info_wash_tool::fly_home() {
    const double d = std::hypot(x - xstart, y - ystart);
    if (path_ >= 0) path_delete(path_);
    path_ = path_add();
    path_set_closed(path_, false);
    path_add_point(path_, x, y, 100);
    path_add_point(path_, xstart, ystart, 100);
    // Speed grows with distance between two limits: 790 pixels or more gives 40, 600 gives about
    // 30, and anything up to 395 gives 20.
    path_start(*this, path_, std::clamp(40 * d / 790, 20.0, 40.0), 0, true);
}

void info_wash_tool::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
}

void obj_spray::on_create() {
    mtObj::on_create();
    sprite_index = loadSprite(file("telescope_sprayer.json"), "spr_info_sprayer");
    stand_in_if_unreadable(*this);
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("idle");
    image_xscale = image_yscale = 0.7;
    if (auto* c = info_wash_ctrl()) active = c->active;
}

void obj_spray::shadow(bool shown) {
    if (SkeletonInstance* sk = skeleton()) sk->set_slot_colour("br_shadow", 0xFFFFFF, shown ? 1 : 0);
}

void obj_spray::on_mt_press(int) {
    // stage_end refuses the sprayer for good after the fourth spray.
    if (md || stage_end) return;
    instance_destroy_all<obj_info_wash_help>();
    hint_timer(-1);
    active = false;
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
    depth = -100;
    shadow(false);
    play("wsht_instument_take");
}

void obj_spray::on_step() {
    if (!md) {
        image_angle = ease(image_angle, 0, 0.15);
        image_xscale = image_yscale = ease(image_xscale, 0.7, 0.2);
        return;
    }
    // Repeated on every held step, so no hint can come due during a drag.
    hint_timer(-1);
    // While a help hand exists it sets the position, and following the pointer too would fight it.
    if (!help_exists()) {
        x = mt_mouse_x + md_x;
        y = mt_mouse_y + md_y;
    }
    image_angle = ease(image_angle, 20, 0.2);
    image_xscale = image_yscale = ease(image_xscale, 1, 0.2);
    // A hand that is not driving this tool must not set off a spray.
    if (help_exists() && !active) return;
    // Spraying needs a place within 250 of (620, 300) and also x of at least 720, so only the
    // right part of the circle counts. (820, 250) qualifies, at a distance of about 206. spray_end
    // holds back the next spray until the animation ends.
    if (std::hypot(x - 620, y - 300) < 250 && spray_end && x >= 720) {
        spray_end = false;
        if (SkeletonInstance* sk = skeleton()) {
            sk->set_animation("action");
            sk->set_loop(false);
        }
        play("wsht_spray_active");
    }
}

// Keeps a held sprayer in view after the step has placed it. Flights home are left alone. The
// sides have margins: with a box 200 wide and the view starting at 0, x is at least 170, and on
// the right 60 pixels may stick out.
void obj_spray::on_end_step() {
    if (!md) return;
    const BBox b = bbox();
    const double w = b.right - b.left, h = b.bottom - b.top;
    const double ox = std::floor(w / 2), oy = std::floor(h / 2);
    const double vl = global.view_x, vt = global.view_y;
    const double vr = vl + global.game_width, vb = vt + global.game_height;
    if (y - h < vt)
        y = vt + 2 * oy;
    else if (y > vb)
        y = vb - (h - oy) + oy;
    if (x - w / 2 - 70 < vl)
        x = vl + ox + 70;
    else if (x + w / 2 - 60 > vr)
        x = vr - (w - ox - 60);
    if (global.ad < 0.5) return;
    const auto banner = get_banner_size();
    if (y - h < vt + banner[1] && x - w / 2 - 70 < vl + banner[0]) y += vt + banner[1] - (y - h);
}

void obj_spray::on_mt_global_release(int) {
    // md is cleared at once, so a pointer release that follows a release made by the hand or by
    // the last spray does nothing.
    if (!md) return;
    md = false;
    if (x == xstart && y == ystart) shadow(true);
    fly_home();
    play("wsht_instument_put");
    if (!stage_end) hint_timer(global.help_timer);
}

void obj_spray::on_path_end() {
    depth = -10;
    shadow(true);
}

void obj_spray::on_animation_end(const std::string& anim) {
    if (anim != "action") return;
    spray_end = true;
    ++cnt_spray;
    if (auto* t = telescope()) {
        // Soap is set to 0.2, 0.4, 0.6 and 0.8 in turn. Dirt loses 0.05, 0.1, 0.15 and 0.2,
        // together 0.5.
        t->soap_alpha = 0.2 * cnt_spray;
        t->dirt_alpha -= 0.05 * cnt_spray;
    }
    if (SkeletonInstance* sk = skeleton()) {
        sk->set_animation("idle");
        sk->set_loop(true);
    }
    active = false;
    if (cnt_spray != 4) return;
    if (auto* rag = instance_find<obj_clout>()) rag->clout_start = true;
    auto* c = info_wash_ctrl();
    hint_timer(c && c->active ? 2 : global.help_timer);
    // Must precede the release below, which would otherwise restart the hint timer with the
    // ordinary delay and undo the value just chosen.
    stage_end = true;
    on_mt_global_release(-1);
}

void obj_clout::on_create() {
    mtObj::on_create();
    sprite_index = loadSprite(file("tryapka.png"), "spr_info_tryapka");
    // The placeholder is shared: it keeps its own origin, and the rag the real picture's box.
    if (sprite_exists(sprite_index) && !sprite_is_placeholder(sprite_index))
        sprite_set_offset(sprite_index, std::floor(sprite_get_width(sprite_index) / 4.0) + 70, 25);
    expect_sprite_size(*this, rag_w, rag_h);
    image_xscale = image_yscale = 0.5;
    if (auto* c = info_wash_ctrl()) active = c->active;
}

void obj_clout::on_mt_press(int) {
    // The rag stays locked until the fourth spray sets clout_start, and again once the soap is
    // gone.
    if (md || !clout_start || clout_end) return;
    md = true;
    active = false;
    instance_destroy_all<obj_info_wash_help>();
    hint_timer(-1);
    depth = -100;
    play("wsht_instument_take");
}

void obj_clout::on_step() {
    if (!md) {
        image_angle = ease(image_angle, 0, 0.1);
        image_xscale = image_yscale = ease(image_xscale, 0.5, 0.2);
        return;
    }
    const bool helped = help_exists();
    if (!helped) {
        x = mt_mouse_x;
        y = mt_mouse_y;
    }
    image_xscale = image_yscale = ease(image_xscale, 0.8, 0.1);
    if (!helped) {
        // Pointer movement is measured over pairs of steps: one step stores x, the next takes the
        // difference. Movement to the right gives a negative sign.
        if (!measuring) {
            mouse_x_prev = mt_mouse_x;
            measuring = true;
        } else {
            const double dx = mt_mouse_x - mouse_x_prev;
            rocking_sign = dx > 0 ? -1 : 1;
            mouse_delta = std::fabs(dx);
            measuring = false;
        }
    }
    // A move of 40 pixels to the left gives k = 5, the same move to the right -5. Beyond 80 pixels
    // the size stays at 10.
    const double k = std::clamp(mouse_delta / 8, 0.0, 10.0) * rocking_sign;
    if (k < 1) image_angle = ease(image_angle, 0, 0.1);
    image_angle += k;
    // A wipe starts only within 200 of (429, 264) and with k above 1, meaning more than 8 pixels
    // leftward in one measurement. alarm_check stops further movement from pushing the 20-step
    // alarm back.
    if (!alarm_check && std::hypot(x - 429, y - 264) < 200 && k > 1) {
        alarm_check = true;
        alarm[0] = 20;
    }
}

void obj_clout::on_end_step() {
    if (!md || !sprite_exists(sprite_index)) return;
    const double W = sprite_width_or(sprite_index, rag_w) * image_xscale,
                 H = sprite_height_or(sprite_index, rag_h) * image_yscale;
    const double ox = sprite_get_xoffset(sprite_index), oy = sprite_get_yoffset(sprite_index);
    const double vl = global.view_x, vt = global.view_y;
    const double vr = vl + global.game_width, vb = vt + global.game_height;
    if (y - H / 2 < vt)
        y = vt + oy;
    else if (y + H / 2 > vb)
        y = vb - (H - oy);
    if (x - W / 2 < vl)
        x = vl + ox;
    else if (x + W / 2 > vr)
        x = vr - (W - ox);
    if (global.ad < 0.5) return;
    const auto banner = get_banner_size();
    // The box is read after the view limits have moved the rag, so the push away from the banner
    // starts from its corrected place.
    const BBox b = bbox();
    if (b.top < vt + banner[1] && b.left < vl + banner[0]) y += vt + banner[1] - b.top;
}

void obj_clout::on_alarm(int n) {
    if (n != 0) return;
    // Cleared before the early returns, so that a wipe cut short by letting go does not block the
    // next one.
    alarm_check = false;
    if (!md) return;
    ++cnt_clout;
    auto* t = telescope();
    if (!t) return;
    // Each wipe removes more than the last. From 0.8 the soap goes to 0.74, 0.62, 0.44, 0.2 and
    // -0.1, so the fifth wipe finishes the job.
    t->soap_alpha -= 0.06 * cnt_clout;
    t->dirt_alpha -= 0.03 * cnt_clout;
    play("wsht_rag_active");
    // The small tolerance treats a rounding remainder as no soap.
    if (t->soap_alpha > 1e-9) return;
    for (const auto& p : obj_wash_item::stars)
        instance_create<obj_star_wash>(p[0], p[1], -11);
    // Set before the release so that it does not start another hint timer.
    clout_end = true;
    on_mt_global_release(-1);
    fsnd_play(irandom(1) == 0 ? "space/gc_inspiration_1" : "space/gc_inspiration_10",
              info_wash_ctrl() ? info_wash_ctrl()->id : noone, 0);
}

void obj_clout::on_mt_global_release(int) {
    if (!md) return;
    md = false;
    fly_home();
    play("wsht_instument_put");
    if (!clout_end) hint_timer(global.help_timer);
}

void obj_clout::on_path_end() { depth = -10; }

// ---- the help hand ----

void obj_info_wash_help::on_create() {
    sprite_index = builtin_sprite("spr_hand", 2);
    image_speed = 0;
    image_index = 1;
    depth = -200;
    // The first alarm reads spray_help and clout_help, which are not set here. The delay of one
    // step leaves the creator time to set them.
    alarm[0] = 1;
}

void obj_info_wash_help::go(double tx, double ty, double speed, bool closed) {
    if (path_ >= 0) path_delete(path_);
    path_ = path_add();
    path_set_closed(path_, closed);
    path_add_point(path_, x, y, 100);
    path_add_point(path_, tx, ty, 100);
    path_start(*this, path_, speed, 0, true);
    move = true;
}

void obj_info_wash_help::on_alarm(int n) {
    auto* spray = instance_find<obj_spray>();
    auto* rag = instance_find<obj_clout>();
    if (n == 0) {
        if (spray_help && spray) {
            // The offset between hand and sprayer is kept, so the sprayer is carried from where it
            // stands and does not snap to the hand.
            mdx = spray->x - x;
            mdy = spray->y - y;
            if (spray->active)
                go(820, 250, 10);
            else
                go(440, 283, 15);
        } else if (clout_help) {
            go(420, 220, 10);
        }
        play("wsht_instument_take");
    } else if (n == 1) {
        // The rag's demonstration has a second part: a closed path 50 pixels to the right and
        // back. Its end brings the hand here again, and then it lets go.
        if (clout_help && !second_path_clout) {
            second_path_clout = true;
            go(x + 50, y, 5, true);
            return;
        }
        // The cast gives both arms of the conditional one type. The result can be null if the tool
        // is gone.
        info_wash_tool* tool = spray_help ? static_cast<info_wash_tool*>(spray) : rag;
        // A tool that the hand has moved in both x and y is released like a dragged one, so it
        // flies home and the hint timer restarts.
        if (tool && tool->x != tool->xstart && tool->y != tool->ystart) tool->on_mt_global_release(-1);
        instance_destroy(this);
    }
}

void obj_info_wash_help::on_step() {
    if (!move) return;
    if (spray_help) {
        auto* s = instance_find<obj_spray>();
        if (!s || !s->active) return;
        // md makes the sprayer's own step treat it as held, and mt_enable false keeps a touch from
        // taking it. If active is false, the hand moves alone as a mere pointer.
        s->md = true;
        s->mt_enable = false;
        s->depth = -100;
        s->shadow(false);
        s->x = x + mdx;
        s->y = y + mdy;
    } else if (clout_help) {
        auto* r = instance_find<obj_clout>();
        if (!r || !r->active) return;
        r->mt_enable = false;
        r->md = true;
        r->depth = -100;
        r->x = x;
        r->y = y;
    }
}

void obj_info_wash_help::on_path_end() {
    move = false;
    image_index = 0;
    // The hand rests for 30 steps before alarm 1 decides what follows.
    alarm[1] = 30;
}

void obj_info_wash_help::on_destroy() {
    if (path_ >= 0) path_delete(path_);
    path_ = -1;
    // Touch is given back here and not at the end of the demonstration, because a press on a tool
    // can destroy the hand early and the carried tool would stay disabled.
    with<info_wash_tool>([](info_wash_tool& t) { t.mt_enable = true; });
}
