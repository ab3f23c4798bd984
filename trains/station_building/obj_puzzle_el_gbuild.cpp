/*
 * Lets a piece be carried to its place by a finger or by the tutorial hand, and tells the stage
 * player when the last one is placed. Alarms 1 and 2 give the hints, and alarm 2 also starts the
 * hand whose id on_step then follows. Both ways of carrying set md, on which the drawing and the
 * hiding of the scene's own part depend, and both end in user event 0 once the piece is within its
 * radius. Work that depends on scene instances runs in guarded parts during the step, so a failure
 * there moves the game on instead of stopping it.
 */
#include "trains/station_building/obj_puzzle_el_gbuild.h"

#include <cmath>
#include <stdexcept>

#include "core/global.h"
#include "core/next_game.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/input/input.h"
#include "engine/io/debug.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "services/banner_keepout.h"
#include "services/mediation_child.h"
#include "shell/obj_hand.h"
#include "shell/snd_play.h"
#include "trains/station_building/obj_anim_interactive.h"
#include "trains/station_building/obj_gbuild_controll.h"
#include "trains/station_building/obj_gbuild_controll_int.h"

namespace {
int secs(double s) { return static_cast<int>(std::lround(s * room_speed)); }

// Speaks on about half of the calls, with one of the names picked at random.
void help_voice(std::initializer_list<const char*> names) {
    if (irandom(1) != 0) return;
    voicePlay(std::string("trains/help/") + choose(names));
}

// Without a stage player the answer is no, so the hints stay silent.
bool voices_over() {
    obj_gbuild_controll_int* c = gbuild_controller();
    return c && c->second_voice_start_end;
}

// Throws instead of returning null, so call it only inside guarded(), which turns the exception
// into a report and next_game.
Instance& scene(int id) {
    Instance* i = instance_get(id);
    if (!i) throw std::runtime_error("the scene instance " + std::to_string(id) + " no longer exists");
    return *i;
}
} // namespace

template <class F> void obj_puzzle_el_gbuild::guarded(const char* event, F&& part) {
    try {
        part();
    } catch (const std::exception& e) {
        show_debug_message(std::string(event) + " !!!\n" + e.what());
        platform().analytics().event(event);
        next_game();
    }
}

void obj_puzzle_el_gbuild::on_create() {
    mtObj::on_create();
    // Copied before alarm 0 enlarges image_xscale and image_yscale; drawing uses these copies, so
    // only the touch area grows.
    draw_image_xscale = image_xscale;
    draw_image_yscale = image_yscale;
    obj_gbuild_controll_int* c = gbuild_controller();
    // Outside the tutorial the plain hints start after five seconds. In the tutorial the hand
    // comes after one second if the start voices are over; while they still play, neither alarm is
    // set here.
    if (!c || !c->intr_light_tutor_puzle)
        alarm[1] = secs(5);
    else if (c->second_voice_start_end)
        alarm[2] = secs(1);
    alarm[0] = 3;
}

void obj_puzzle_el_gbuild::on_alarm(int n) {
    if (n == 0) {
        // A tenth more to grab; it is still drawn at its drawing scale.
        image_xscale *= 1.1;
        image_yscale *= 1.1;
        return;
    }
    if (n == 1) {
        // Set again before the checks, so a hint refused now is tried again five seconds later.
        alarm[1] = secs(5);
        if (!voices_over()) return;
        if (!md) {
            helper_dnd(x, y, finish_xy[0], finish_xy[1]);
            help_voice({"ph_help_plant", "ph_continue_1", "ph_continue_4"});
        } else {
            help_voice({"ph_help_plant", "ph_continue_3"});
        }
        return;
    }
    if (n == 2) {
        alarm[2] = secs(5);
        if (!voices_over() || md) return;
        // Keeping the hand's id is what makes on_step move the piece along with it; the hand of
        // alarm 1 only shows the way.
        instance_what_move_me = helper_dnd(x, y, finish_xy[0], finish_xy[1]);
        voicePlay("trains/help/ph_light_tutor_auto_puzzle_1");
    }
}

// The edge counts: with a radius of 100, a piece 60 across and 80 down from its place is exactly
// 100 away and is placed.
bool obj_puzzle_el_gbuild::near_target() const {
    return point_distance(x, y, finish_xy[0], finish_xy[1]) <= radius_finish;
}

void obj_puzzle_el_gbuild::back_to_start() {
    x = xstart;
    y = ystart;
}

void obj_puzzle_el_gbuild::on_step() {
    // The phase wraps and keeps its remainder: 198 becomes 204 and then 4.
    podsvetka_alpha += 6;
    if (podsvetka_alpha > 200) podsvetka_alpha -= 200;

    // On Windows the arrow keys shift the piece by one unit per step, held or not, and log its
    // position.
    if (global.os_type == OS::Windows) {
        const double dx = keyboard_check(vk_right) - keyboard_check(vk_left);
        const double dy = keyboard_check(vk_down) - keyboard_check(vk_up);
        if (dx != 0 || dy != 0) {
            x += dx;
            y += dy;
            show_debug_message("obj_puzzle_el_gbuild x: " + std::to_string(x) + " y: " + std::to_string(y));
        }
    }

    // Written anew each step: the slot is on while the piece rests and off while it is held, so
    // the two are not seen together.
    if (!disable_slot_in_anim_interactive.empty())
        guarded("catch_obj_puzzle_el_gbuild_step_//1",
                [&] { anim_interactive_slot(disable_slot_in_anim_interactive, !md); });
    if (!disable_bone_in_anim_interactive.empty())
        guarded("catch_obj_puzzle_el_gbuild_step_//2", [&] {
            Instance& s = scene(disable_bone_in_anim_interactive_ins_id);
            // A bone is hidden by scaling it to nothing, so its default scales must be kept to
            // bring it back.
            if (md)
                instance_bone_scale(s, disable_bone_in_anim_interactive, 0, 0);
            else
                instance_bone_scale(s, disable_bone_in_anim_interactive,
                                    disable_bone_in_anim_interactive_def_scales[0],
                                    disable_bone_in_anim_interactive_def_scales[1]);
        });

    // While the hand exists it owns the position, and the return below keeps the finger code from
    // running. If the hand is gone before the piece arrived, the piece goes back to its start, is
    // no longer held and plays the fail sound.
    if (instance_what_move_me != noone) {
        guarded("catch_obj_puzzle_el_gbuild_step_//3", [&] {
            if (Instance* hand = instance_get(instance_what_move_me)) {
                md = true;
                x = hand->x;
                y = hand->y;
            } else {
                back_to_start();
                md = false;
                instance_what_move_me = noone;
                sndPlay(drag_fail_sound, false, 0, -1, -1, 0, true);
                platform().analytics().event("catch_obj_puzzle_el_gbuild_step_//3.1");
            }
            if (near_target()) event_user(*this, 0);
        });
        return;
    }
    if (!md) return;
    guarded("catch_obj_puzzle_el_gbuild_step_//4", [&] { follow_finger(); });
    // Tested after the move, so the piece is placed in the same step in which it comes within
    // reach.
    guarded("catch_obj_puzzle_el_gbuild_step_//5", [&] {
        if (near_target()) event_user(*this, 0);
    });
}

// Keeps the grabbed point under the finger. With a banner at the top (zone 1) or bottom (zone 3),
// y is also limited so that the piece stays clear of it; in other zones y follows freely.
void obj_puzzle_el_gbuild::follow_finger() {
    x = mt_mouse_x + md_x;
    const double fy = mt_mouse_y + md_y;
    const int zone = get_banner_pos();
    if (zone != 1 && zone != 3) {
        y = fy;
        return;
    }
    const mediation_child* m = mediation_get();
    // Turns the banner's height from display pixels into room units: 120 on a display 1152 high
    // with a game height of 576 gives 60. Without banner data or a display height, 50 is used.
    const double b = m && global.display_h > 0 ? m->b_height * global.game_height / global.display_h : 50;
    // Half the piece's height, as y is its middle: a picture 200 high at scale 1.1 gives 110. An
    // animation piece uses 100.
    double h = 100;
    if (!is_anim) {
        if (sprite_exists(sprite_index))
            h = sprite_get_height(sprite_index) * image_yscale / 2;
        else
            show_debug_message("obj_puzzle_el_gbuild: no picture to measure, height 100");
    }
    const double top = global.view_y, bottom = global.view_y + global.game_height;
    // With b = 60, h = 110 and the view's top at 0, a top banner keeps y at 180 or more; a bottom
    // banner in a view 576 high keeps it at 396 or less.
    if (zone == 1)
        y = clamp(fy, top + b + 10 + h, bottom);
    else
        y = clamp(fy, top, bottom - (b + 10 + h));
}

void obj_puzzle_el_gbuild::on_user(int n) {
    if (n != 0) return;
    mt_enable = false;
    visible = false;
    instance_what_move_me = noone;
    // The count includes this piece, so more than one means others are still to be placed and this
    // one can go. The last stays, hidden and untouchable, until the stage player removes it.
    if (instance_number<obj_puzzle_el_gbuild>() > 1) {
        instance_destroy(this);
        return;
    }
    // The last piece of the pause: the stage player ends the task and removes it.
    event_user_all<obj_gbuild_controll>(4);
}

void obj_puzzle_el_gbuild::on_mt_press(int dev) {
    show_debug_message("obj_puzzle_el_gbuild click");
    helper_destroy();
    // The hand had set md; unless it is cleared here, the check below would take the piece as
    // already held and the child could not take it over.
    if (instance_what_move_me != noone) {
        md = false;
        instance_what_move_me = noone;
    }
    if (md) return;
    sndPlay(drag_start_sound);
    md = true;
    // The offset from finger to piece: a piece at 300 touched at 280 gives 20, so with the finger
    // at 400 it lies at 420 and does not jump to the finger.
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

// Letting go never places a piece, as that is decided in on_step; one still held here goes back to
// its start.
void obj_puzzle_el_gbuild::on_mt_global_release(int dev) {
    if (md) {
        sndPlay(drag_fail_sound, false, 0, -1, -1, 0, true);
        back_to_start();
    }
    md = false;
}

// Leaves the scene as it should look without the piece: the slot hidden during the drag comes
// back, another may be switched on, and the listed slots and bones are hidden.
void obj_puzzle_el_gbuild::on_destroy() {
    if (!disable_slot_in_anim_interactive.empty())
        anim_interactive_slot(disable_slot_in_anim_interactive, true);
    if (!de_activate_slot_in_anim_interactive.empty())
        anim_interactive_slot(de_activate_slot_in_anim_interactive, true);
    for (const std::string& s : de_deactivate_slots_in_anim_interactive)
        anim_interactive_slot(s, false);
    // Looked up without scene(), since nothing here would catch its exception; if the instance is
    // gone, the bones are skipped.
    if (Instance* s = instance_get(de_deactivate_bones_ins_id))
        for (const std::string& b : de_deactivate_bones)
            instance_bone_scale(*s, b, 0, 0);
}

void obj_puzzle_el_gbuild::on_draw() {
    // When a slot is named, the scene shows the part at rest, so the piece itself is drawn only
    // while held.
    const bool piece_shown = disable_slot_in_anim_interactive.empty() || md;
    if (piece_shown) {
        if (is_anim) {
            if (SkeletonInstance* s = skeleton())
                s->draw({x, y, draw_image_xscale, draw_image_yscale, 0}, c_white,
                        visibly_only_md && !md ? 0 : 1);
        } else if (sprite_exists(sprite_index)) {
            draw_sprite_ext(sprite_index, image_index, x, y, draw_image_xscale, draw_image_yscale, 0,
                            image_blend, image_alpha);
        }
    }
    if (!md && sprite_exists(sprite_index)) draw_glow();
}

void obj_puzzle_el_gbuild::draw_glow() {
    const double p = podsvetka_alpha;
    // Rises and falls evenly over the phase: 50 gives 0.5, 100 gives 1 and 150 gives 0.5 again.
    const double a = p <= 100 ? p / 100 : (200 - p) / 100;
    const int colour = make_colour_rgb(240, 246, 250);
    SkeletonInstance* s = is_anim ? skeleton() : nullptr;
    auto copy = [&](double cx, double cy, double alpha) {
        if (s)
            draw_skeleton(sprite_index, s->animation(), s->skin(), 0, cx, cy, draw_image_xscale,
                          draw_image_yscale, 0, colour, alpha);
        else
            draw_sprite_ext(sprite_index, 0, cx, cy, draw_image_xscale, draw_image_yscale, 0, colour, alpha);
    };
    // Applies to every copy below and must be reset after them, or later drawing would go through
    // it too.
    shader_set(shd_colf);
    if (s) copy(x, y, a);
    static const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Builds a soft rim from faint copies. Two unit steps give 16 per pass: four fall back on the
    // middle, eight on the diagonals and four lie two units out. Four passes make 64 copies, each
    // at a tenth of the glow's strength.
    for (int pass = 0; pass < 4; ++pass)
        for (const auto& d1 : step)
            for (const auto& d2 : step)
                copy(x + d1[0] + d2[0], y + d1[1] + d2[1], a / 10);
    shader_reset();
}
