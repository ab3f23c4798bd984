/*
 * Turns taps into coloured regions. build() lists the skeleton's slots as regions and loads the
 * saved colours; hit tests, drawing and saving wait until it has set built. A tap goes through
 * hit_region() to colour_region(), which changes the region's colour and saves, and undo() takes
 * the last region back to white. The array colors is the true state, while col_tar and col_mix
 * hold what the screen shows: on_step() animates hints and undo fades in them, and on_draw() hands
 * them to the shader.
 */
#include "games/coloring/obj_g15_coloring.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/room_goto_ext.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/io/file_text.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "games/coloring/coloring_buttons.h"
#include "games/coloring/coloring_saves.h"
#include "games/coloring/obj_g15_control.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

#ifndef GAME_COLORING_SHADER_DIR
#define GAME_COLORING_SHADER_DIR "games/coloring/shaders"
#endif

namespace {
constexpr int hint_frames = 8 * 60, complete_frames = 150;
constexpr double scale = 0.69;

int coloring_shader(const char* name) {
    // The shader folder is registered once, on the first lookup.
    static bool added = false;
    if (!added) {
        gfx_add_shader_dir(GAME_COLORING_SHADER_DIR);
        added = true;
    }
    return shader_find(name);
}

bool player_on(int p) { return p >= 0 && instance_exists(p) && audio_playing(p); }
} // namespace

void obj_g15_coloring::on_create() {
    mtObj::on_create();
    mt_global = true;
    colors.fill(coloring_white);
    int i = irandom(19);
    // The starting colour is never palette entry 2; drawing it gives entry 3, which is therefore
    // twice as likely.
    if (i == 2) i = 3;
    current_color = coloring_palette[i];
    ensure_surfaces();
    coloring_progress_ensure();
}

// Makes just the surfaces that do not exist at the moment, so it can be called before each use: a
// surface can be lost while the game runs.
void obj_g15_coloring::ensure_surfaces() {
    if (!surface_exists(hit_)) hit_ = surface_create(1024, 768);
    if (!surface_exists(near_)) near_ = surface_create(near_size, near_size);
    if (!surface_exists(mix_)) mix_ = surface_create(mix_size, mix_size);
}

void obj_g15_coloring::on_destroy() {
    for (int s : {hit_, near_, mix_})
        if (surface_exists(s)) surface_free(s);
    audio_stop(sound);
}

void obj_g15_coloring::on_user(int n) {
    switch (n) {
    case 0:
        build();
        break;
    case 1:
        save();
        break;
    case 2:
        start_stop();
        break;
    case 4:
        undo();
        break;
    default:
        break;
    }
}

// Each region owns three floats in a row: region 5 writes entries 15, 16 and 17.
void obj_g15_coloring::set_target(int i, int col) {
    const auto c = norm_rgb_col(col);
    for (int k = 0; k < 3; ++k)
        col_tar[3 * i + k] = c[k];
}

void obj_g15_coloring::build() {
    obj_g15_control* ctrl = coloring_control();
    const int anim = ctrl ? ctrl->anim : -1;
    const auto data = sprite_skeleton_data(anim);
    // The placeholder skeleton and a picture with no slots count as a failed listing.
    if (anim < 0 || anim == skeleton_fake || !data || data->slots.empty()) {
        dlog("coloring: picture " + std::to_string(numb) + " has no slots to list");
        room_goto_ext(room_id("rm_g15_gallery"));
        return;
    }
    sprite_index = anim;
    image_xscale = image_yscale = scale;
    image_speed = 0;
    skeleton()->set_animation("start");
    // A region whose picture could not be read is still one to colour: a flat shape of its own.
    skeleton()->set_missing_pictures_flat(true);
    slots_active.fill(false);
    slot_names_.clear();
    for (const auto& slot : data->slots) {
        if (slot.name.compare(0, 4, "slot") != 0) continue;
        const int r = coloring_region_of(slot.name);
        if (r < 0) {
            dlog("coloring: slot " + slot.name + " is no region 0..127, left out");
            continue;
        }
        slots_active[r] = true;
        slot_names_.push_back(slot.name);
        // The code colour for the hit test: green 255, blue 0 and the region number in red. Region
        // 5 becomes 65285, and count_window() reads the 5 back from the red byte.
        skeleton()->set_slot_colour(slot.name, 65280 + r, 1);
    }
    // Regions are counted, not slots: "slot_5_a" and "slot_5_b" share one flag, and one tap
    // colours both.
    slots_cnt = static_cast<int>(std::count(slots_active.begin(), slots_active.end(), true));
    slots_tap_flag = slots_active;
    slots_tap_cnt = 0;
    tap_history.clear();
    std::fill(col_tar.begin(), col_tar.end(), 1.f);
    std::fill(col_mix.begin(), col_mix.end(), 0.f);
    // The slot flags must be set before this, because a saved colour counts as a tap only for a
    // region the picture has.
    colors = coloring_read_map(numb);
    for (int i = 0; i < coloring_regions; ++i) {
        if (colors[i] != coloring_white && slots_active[i]) {
            ++slots_tap_cnt;
            slots_tap_flag[i] = false;
            // The map keeps no order of taps, so after loading, the history runs by region number
            // and undo starts with the highest.
            tap_history.push_back(i);
            col_mix[i] = 1;
        }
        set_target(i, colors[i]);
    }
    alarm[1] = hint_frames;
    // The early return above leaves this false, which tells the controller to stop building the
    // screen.
    built = true;
    coloring_note_progress(numb, slots_tap_cnt);
}

// Counts, for each region, the pixels of its code colour in a square of the hit surface around the
// touch.
void obj_g15_coloring::count_window(int surf, int size, double tx, double ty, std::vector<uint8_t>& buf,
                                    std::array<int, coloring_regions>& counts) {
    // Cleared first, so a failed read leaves zero counts and the touch hits nothing.
    counts.fill(0);
    surface_set_target(surf);
    // Without this, pixels of the previous touch would be counted wherever the copy below does not
    // reach.
    draw_clear_alpha(0, 0);
    surface_reset_target();
    // Only the part that lies on the hit surface is copied; the rest stays empty.
    const int x0 = static_cast<int>(std::floor(tx)) - size / 2,
              y0 = static_cast<int>(std::floor(ty)) - size / 2;
    const int l = std::max(x0, 0), t = std::max(y0, 0);
    const int r = std::min(x0 + size, surface_get_width(hit_)),
              b = std::min(y0 + size, surface_get_height(hit_));
    // For a touch at x = 10 and size 50, x0 is -15: the copy starts at column 0 of the hit surface
    // and lands at column 15 of the window, which keeps the touch in the centre.
    if (r > l && b > t) surface_copy_part(surf, l - x0, t - y0, hit_, l, t, r - l, b - t);
    if (!surface_read_rgba(surf, 0, 0, size, size, buf)) return;
    // Only an exact code colour counts, so pixels blended along an edge belong to no region.
    for (size_t p = 0; p + 3 < buf.size(); p += 4)
        if (buf[p + 3] == 255 && buf[p + 1] == 255 && buf[p + 2] == 0 && buf[p] < 255) ++counts[buf[p]];
}

// Draws the picture in code colours and compares two windows around the touch, 50 and 20 pixels
// wide. The region with the largest share of its near pixels inside the small window wins, which
// lets a thin or tiny region beat a large one around it. With 300 of 1500 pixels inside, a
// background scores 0.2; a small spot with 50 of 60 scores 0.83 and is chosen.
int obj_g15_coloring::hit_region(double tx, double ty) {
    if (!built) return -1;
    ensure_surfaces();
    const int shd = coloring_shader("shd_hit");
    surface_set_target(hit_);
    draw_clear_alpha(0, 0);
    shader_set(shd);
    draw_self();
    shader_reset();
    surface_reset_target();
    count_window(near_, near_size, tx, ty, near_buf_, colors_count);
    count_window(mix_, mix_size, tx, ty, mix_buf_, mix_col_idxs);
    int best = -1;
    double best_ratio = 0;
    for (int i = 0; i < coloring_regions; ++i) {
        // A region without near pixels is skipped, which also keeps the division below from a zero
        // divisor.
        if (!slots_active[i] || colors_count[i] == 0) continue;
        const double ratio = static_cast<double>(mix_col_idxs[i]) / colors_count[i];
        // The strict comparison gives a tie to the lower number, and leaves -1 when no region
        // reaches the small window.
        if (ratio > best_ratio) best = i, best_ratio = ratio;
    }
    return best;
}

void obj_g15_coloring::on_mt_global_press(int dev) {
    const double tx = mt_mouse_x, ty = mt_mouse_y;
    if (std::fabs(tx - x) > 335 || std::fabs(ty - y) > 187) return;
    // The next button lies over the picture's area, so a tap on it must not paint what is beneath.
    if (auto* next = coloring_next_btn(); next && next->shown) {
        const BBox b = next->bbox();
        if (tx >= b.left && tx <= b.right && ty >= b.top && ty <= b.bottom) return;
    }
    const int w = hit_region(tx, ty);
    // Painting a region in the colour it already has would only repeat the sound, the fill and the
    // save.
    if (w < 0 || colors[w] == current_color) return;
    colour_region(w, tx, ty);
}

void obj_g15_coloring::end_hint() {
    if (!help_show) return;
    set_target(help_targ, coloring_white);
    col_mix[help_targ] = 0;
    help_show = false;
}

void obj_g15_coloring::colour_region(int w, double tx, double ty) {
    obj_g15_control* ctrl = coloring_control();
    // A fill sound that is still playing is left to run, so quick taps do not stack copies of it.
    if (!player_on(cur_sound) && ctrl) cur_sound = sound_play(true, ctrl->snd_colloring);
    fade_idx = w;
    // The old colour has to be taken here, before colors[w] is overwritten below.
    fade_col = norm_rgb_col(colors[w]);
    fade_rad = 8;
    fade_posx = tx;
    fade_posy = ty;
    fade = true;
    colors[w] = current_color;
    // Must come before the new target is set: when the hint is blinking on this very region,
    // ending it resets the region to white with no mix.
    end_hint();
    set_target(w, colors[w]);
    col_mix[w] = 1;
    alarm[1] = hint_frames + 1;
    save();
    // An undo fade still running on this region is dropped, or on_step() would carry on fading the
    // new colour to white. The loop goes backwards because erasing shifts the later entries.
    for (size_t k = clean_targ.size(); k-- > 0;)
        if (clean_targ[k] == w) {
            clean_targ.erase(clean_targ.begin() + k);
            clean_count.erase(clean_count.begin() + k);
            clean_color.erase(clean_color.begin() + k);
        }
    if (auto* clean = coloring_clean_btn()) clean->active = true;
    // Recolouring a region is no new tap: the count and the history hold each region once.
    if (slots_tap_flag[w]) {
        slots_tap_flag[w] = false;
        tap_history.push_back(w);
        ++slots_tap_cnt;
        // Taps arrive before this frame's alarms count down: one more, so it fires 150 frames on.
        if (slots_tap_cnt == slots_cnt)
            alarm[0] = complete_frames + 1;
        else
            alarm[1] = hint_frames + 1;
    }
}

// Takes back the most recently added region. Since the history holds a region once, one that was
// painted red and then blue goes straight to white, not to red.
void obj_g15_coloring::undo() {
    if (tap_history.empty()) return;
    if (auto* next = coloring_next_btn()) next->show(false);
    // The picture is no longer complete, so a pending start is cancelled, and one already running
    // is stopped below.
    alarm[0] = -1;
    if (live) start_stop();
    const int u = tap_history.back();
    tap_history.pop_back();
    // The old colour is kept for a fade of 15 frames in on_step(), while colors turns white at
    // once for the save.
    clean_count.push_back(15);
    clean_color.push_back(colors[u]);
    clean_targ.push_back(u);
    colors[u] = coloring_white;
    save();
    slots_tap_flag[u] = true;
    --slots_tap_cnt;
    alarm[1] = hint_frames;
    if (slots_tap_cnt == 0) {
        if (file_exists(coloring_thumb_file(numb))) file_delete(coloring_thumb_file(numb));
        coloring_write_map(numb, colors, true);
    }
}

// Toggles between the still picture and the living one; both ways begin by going back to the
// "start" animation.
void obj_g15_coloring::start_stop() {
    if (!built) return;
    skeleton()->set_animation("start");
    auto* play = coloring_play_btn();
    obj_g15_control* ctrl = coloring_control();
    if (!live) {
        if (play) {
            if (ctrl) play->sprite_index = ctrl->btn_stop_spr;
            play->stop();
        }
        live = true;
        image_speed = 1;
        // Played once, so that its end brings on_animation_end(), which moves on to the looping
        // "idle".
        skeleton()->set_loop(false);
        sound = sound_play(false, "games/coloring/snd/" + std::to_string(numb) + "_start");
    } else {
        if (play) {
            if (ctrl) play->sprite_index = ctrl->btn_play_spr;
            play->pulse_cd = 5 * 60;
        }
        live = false;
        image_speed = 0;
        audio_stop(sound);
        sound = noone;
    }
}

void obj_g15_coloring::on_alarm(int n) {
    // The child may have pressed play before the timer ran out; calling the toggle then would stop
    // the picture.
    if (n == 0 && !live) start_stop();
    if (n == 1) hint();
}

void obj_g15_coloring::on_animation_end(const std::string&) {
    if (!live) return;
    audio_stop(sound);
    sound = sound_play(false, "games/coloring/snd/" + std::to_string(numb) + "_idle");
    skeleton()->set_animation("idle");
    skeleton()->set_loop(true);
    if (auto* next = coloring_next_btn()) next->show(true);
}

// Blinks the first white region from number 1 up that has a plainly named slot. "slot5_a"
// qualifies for region 5, "slot_5" does not, and region 0 is never hinted.
void obj_g15_coloring::hint() {
    if (live) return;
    for (int i = 1; i < coloring_regions; ++i) {
        if (!slots_active[i] || colors[i] != coloring_white) continue;
        const bool plain = std::any_of(slot_names_.begin(), slot_names_.end(),
                                       [i](const std::string& s) { return coloring_hint_slot(s, i); });
        if (!plain) continue;
        help_targ = i;
        help_count = 60;
        help_show = true;
        return;
    }
}

void obj_g15_coloring::on_step() {
    if (help_show) {
        if (help_count > 0) {
            // Three blinks in 60 frames, as the sine's absolute value repeats every 20 counts. At
            // count 60 the angle is 540 degrees and v is 0; at count 50 it is 450 degrees, v is
            // 0.6 and the target drops to grey 0.4.
            const double v = std::fabs(std::sin(9.0 * help_count * M_PI / 180.0)) * 0.6;
            for (int k = 0; k < 3; ++k)
                col_tar[3 * help_targ + k] = static_cast<float>(1 - v);
            col_mix[help_targ] = static_cast<float>(v);
            --help_count;
        } else {
            end_hint();
            alarm[1] = hint_frames;
        }
    }
    for (size_t k = clean_targ.size(); k-- > 0;) {
        const int u = clean_targ[k];
        --clean_count[k];
        const double a = clean_count[k] / 15.0;
        const auto old = norm_rgb_col(clean_color[k]);
        // Moves each part from the old colour to white. With an old value of 0.4 and 5 frames
        // left, a is 1/3 and the target is 1 - 0.6 / 3 = 0.8; at 0 it is exactly white and the
        // entry goes.
        for (int c = 0; c < 3; ++c)
            col_tar[3 * u + c] = static_cast<float>(1 + (old[c] - 1) * a);
        col_mix[u] = static_cast<float>(a);
        if (clean_count[k] <= 0) {
            clean_targ.erase(clean_targ.begin() + k);
            clean_count.erase(clean_count.begin() + k);
            clean_color.erase(clean_color.begin() + k);
        }
    }
}

// Draws for the screen with the animated targets and their mix, or for the thumbnail with the
// plain colours, so a hint or undo fade in progress never gets into the saved file.
void obj_g15_coloring::draw_picture(int shd, bool with_mix, const std::array<double, 4>& rect) {
    shader_set(shd);
    std::vector<float> cols;
    if (with_mix) {
        cols = col_tar;
    } else {
        cols.resize(3 * coloring_regions);
        for (int i = 0; i < coloring_regions; ++i) {
            const auto c = norm_rgb_col(colors[i]);
            std::copy(c.begin(), c.end(), cols.begin() + 3 * i);
        }
    }
    shader_set_uniform_f_array(shader_get_uniform(shd, "v_colors"), cols);
    if (with_mix) shader_set_uniform_f_array(shader_get_uniform(shd, "f_col_mix"), col_mix);
    shader_set_uniform_i(shader_get_uniform(shd, "i_fade_idx"), fade_idx);
    shader_set_uniform_f(shader_get_uniform(shd, "v_centr"), static_cast<float>(fade_posx),
                         static_cast<float>(fade_posy));
    // The thumbnail passes the radius at which on_draw() ends a fill, whatever size the current
    // one has reached.
    shader_set_uniform_f(shader_get_uniform(shd, "f_radius"), static_cast<float>(with_mix ? fade_rad : 1024));
    shader_set_uniform_f(shader_get_uniform(shd, "v_fadecol"), fade_col[0], fade_col[1], fade_col[2]);
    shader_set_uniform_f(shader_get_uniform(shd, "v_rect"), static_cast<float>(rect[0]),
                         static_cast<float>(rect[1]), static_cast<float>(rect[2]),
                         static_cast<float>(rect[3]));
    if (obj_g15_control* ctrl = coloring_control(); ctrl && sprite_exists(ctrl->spr_bgrid))
        texture_set_stage(shader_get_sampler_index(shd, "s_grid"), sprite_get_texture(ctrl->spr_bgrid, 0));
    draw_self();
    shader_reset();
}

// Queues the colour map and a thumbnail of the "start" pose, then puts the skeleton back as it
// was, since a save can fall in the middle of an animation.
void obj_g15_coloring::save() {
    if (!built) return;
    SkeletonInstance* sk = skeleton();
    const std::string anim = sk->animation();
    const double frame = sk->frame();
    sk->set_animation("start");
    coloring_write_map_later(numb, colors);
    // Drawn on the hit surface, which every hit test clears and draws again: a surface made for
    // each save cost the tap's frame its budget.
    ensure_surfaces();
    const int s = hit_;
    if (surface_exists(s)) {
        surface_set_target(s);
        draw_clear_alpha(coloring_white, 1);
        gpu_set_blendmode_ext_sepalpha(bm_src_alpha, bm_inv_src_alpha, bm_src_alpha, bm_dest_alpha);
        draw_picture(coloring_shader("shd_coloring_save"), false, {x - 350, y - 202, x + 350, y + 202});
        gpu_set_blendmode(bm_normal);
        surface_reset_target();
        const std::string path = coloring_thumb_file(numb), tmp = path + ".tmp", tmp_abs = coloring_abs(tmp);
        if (!tmp_abs.empty()) {
            // Only the read-back stays on the tap's frame: the encoding, the writes and the rename
            // cost it its budget, so the background writer does them, in this order. Written
            // beside and renamed over, so a failed write never leaves half a picture.
            directory_create_later("saves");
            const std::string path_abs = coloring_abs(path);
            auto failed = [path] { dlog("coloring: cannot write " + path); };
            // The cut is centred on the picture: 316 and 189 are half of 632 and 378.
            if (!surface_save_part_later(
                    s, tmp_abs, static_cast<int>(x) - 316, static_cast<int>(y) - 189, 632, 378,
                    [failed](bool ok) {
                        if (!ok) failed();
                    },
                    [tmp_abs, path_abs] { file_rename_abs(tmp_abs, path_abs); }))
                failed();
        }
    }
    if (!anim.empty()) sk->set_animation(anim);
    // The same rule as in play: "start" runs once, anything else loops.
    sk->set_loop(anim != "start");
    // The frame belongs to the restored animation, so it is set after it.
    sk->set_frame(std::round(frame));
}

void obj_g15_coloring::on_draw() {
    if (!built) return;
    if (fade) {
        // From 8 the radius passes 1024 on the 15th draw, as 1.4 to the 15th power is the first
        // above 128.
        fade_rad *= 1.4;
        if (fade_rad > 1024) {
            fade = false;
            // 255 lies outside the region numbers 0..127, so it names no region.
            fade_idx = 255;
        }
    }
    draw_picture(coloring_shader("shd_coloring"), true,
                 {x - spr_w / 2, y - spr_h / 2, x + spr_w / 2, y + spr_h / 2});
    if (obj_g15_control* ctrl = coloring_control(); ctrl && sprite_exists(ctrl->frame_spr))
        draw_sprite(ctrl->frame_spr, 0, x, y + 8);
}
