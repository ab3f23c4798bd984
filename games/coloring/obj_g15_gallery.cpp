/*
 * Builds and scrolls a gallery of pictures to colour. The gallery object makes the arrows and one
 * framed button per picture, then holds the scroll state: drags and arrows change screen_target,
 * and on_step moves screen_offset after it. Buttons place themselves by screen_offset, ignore
 * presses below the strip and cut off their drawing near the same edge. A chosen button stores its
 * number in global.cur_coloring before the room changes.
 */
#include "games/coloring/obj_g15_gallery.h"

#include <algorithm>
#include <cmath>

#include "core/dlog.h"
#include "core/expected_size.h"
#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/coloring/coloring_saves.h"
#include "shell/voice_play.h"

namespace {
obj_g15_gallery* gallery() { return instance_find<obj_g15_gallery>(); }
double strip_bottom() { return global.deltaH + 0.8 * global.game_h; }
} // namespace

// The caller owns the returned sprite; a gallery button frees it in on_destroy. A saved file that
// exists but fails to load gives a negative index and falls through to the preview.
int coloring_thumbnail_sprite(int numb) {
    if (coloring_thumb_exists(numb)) {
        const int spr = sprite_add(coloring_abs(coloring_thumb_file(numb)));
        if (spr >= 0) return spr;
        dlog("coloring: " + coloring_thumb_file(numb) + " cannot be read, showing the preview");
    }
    return add_sprite("games/coloring/preview/" + std::to_string(numb) + ".png");
}

double obj_g15_gallery::row_h() const { return 0.35 * global.game_h; }

void obj_g15_gallery::on_create() {
    mtObj::on_create();
    mt_global = true;
    spr_frame = add_sprite("games/coloring/pictures_frame.png");
    const double gx = global.deltaW + global.game_w - 48;
    auto* upa = instance_create<obj_g15_gallery_sroll>(gx, room_height / 2.0 - 0.16 * global.game_h, -1);
    // The direction has to be set before event 0, because that event picks the arrow image from
    // it.
    upa->up = true;
    event_user(*upa, 0);
    auto* down = instance_create<obj_g15_gallery_sroll>(gx, room_height / 2.0 + 0.12 * global.game_h, -1);
    event_user(*down, 0);
    const int n = global.coloring_cnt;
    for (int i = 0; i < n && i < static_cast<int>(global.coloring_lst.size()); ++i) {
        auto* b =
            instance_create<obj_g15_gallery_btn>(global.deltaW + global.game_w * (0.2 + 0.28 * (i % 3)),
                                                 global.deltaH + 0.2 * global.game_h + row_h() * (i / 3), 0);
        b->numb = global.coloring_lst[i];
        b->sprite_index = spr_frame;
        expect_sprite_size(*b, 256, 176); // the frame is what a picture is chosen by
        b->spr_paint = coloring_thumbnail_sprite(b->numb);
    }
    // Full rows plus one for a remainder, less the two that need no scrolling. Fifteen pictures
    // give 5 - 2 = 3 rows of travel, seven give 2 - 2 + 1 = 1, and six or fewer give none.
    const int rows = n / 3 - 2 + (n % 3 != 0 ? 1 : 0);
    screen_max = row_h() * std::max(rows, 0);
    voice_play(false, "coloring/g6_choosetocolor");
}

void obj_g15_gallery::on_mt_global_press(int) {
    if (md) return;
    md = true;
    press_y = mt_mouse_y;
}

void obj_g15_gallery::on_mt_global_release(int) { md = false; }

void obj_g15_gallery::on_step() {
    if (md) {
        screen_target = std::clamp(screen_target - (mt_mouse_y - press_y), 0.0, screen_max);
        press_y = mt_mouse_y;
        screen_offset += (screen_target - screen_offset) / 4;
    }
    // Glides by a fifth of the gap, at least 10 and at most 500 a step: a gap of 100 moves 20, a
    // gap of 30 moves 10. Gaps of 10 or less snap shut, so the smallest step cannot swing past the
    // target.
    if (screen_offset != screen_target) {
        const double d = screen_target - screen_offset;
        if (std::fabs(d) <= 10) {
            screen_offset = screen_target;
        } else {
            const double step = std::clamp(std::fabs(d) / 5, 10.0, 500.0);
            screen_offset += d > 0 ? step : -step;
        }
        screen_offset = std::clamp(screen_offset, 0.0, screen_max);
    }
}

void obj_g15_gallery::on_room_end() {
    // The buttons go before the gallery, whose on_destroy deletes the frame sprite they share.
    instance_destroy_all<obj_g15_gallery_btn>();
    instance_destroy(this);
}

void obj_g15_gallery::on_destroy() { delete_sprite(spr_frame); }

void obj_g15_gallery_btn::on_mt_press(int dev) {
    if (mt_mouse_y > strip_bottom()) return;
    obj_btn_coloring::on_mt_press(dev);
}

void obj_g15_gallery_btn::on_step() {
    obj_btn_coloring::on_step();
    if (auto* g = gallery()) y = ystart - g->screen_offset;
}

void obj_g15_gallery_btn::on_user(int n) {
    if (n != 15) return;
    global.cur_coloring = numb;
    room_goto_ext(room_id("rm_g15_colloring"));
}

void obj_g15_gallery_btn::on_draw() {
    const int shd = shd_rectCutOutSmooth;
    shader_set(shd);
    shader_set_uniform_f(shader_get_uniform(shd, "v_rect"), static_cast<float>(global.deltaW),
                         static_cast<float>(global.deltaH), static_cast<float>(global.deltaW + global.game_w),
                         static_cast<float>(strip_bottom() + 10));
    shader_set_uniform_f(shader_get_uniform(shd, "f_border"), 10.f);
    const double s = image_xscale;
    // The picture is drawn first so that the frame lies over it.
    if (sprite_exists(spr_paint))
        draw_sprite_stretched(spr_paint, 0, x - 118 * s, y - 88 * s, 236 * s, 156 * s);
    if (sprite_exists(sprite_index)) draw_self();
    shader_reset();
}

void obj_g15_gallery_btn::on_destroy() { delete_sprite(spr_paint); }

void obj_g15_gallery_sroll::on_create() { obj_btn_coloring::on_create(); }

void obj_g15_gallery_sroll::on_user(int n) {
    if (n == 0) {
        sprite_index =
            add_sprite(up ? "games/coloring/btn_arrow_up.png" : "games/coloring/btn_arrow_down.png");
        return;
    }
    if (n != 15) return;
    auto* g = gallery();
    if (!g) return;
    const double h = g->row_h();
    // The row comes from the target, not the moving offset, so quick presses add up. With h at
    // 252, a target of 300 counts as row 1: down aims at 504 and up at 0, held within the scroll
    // range.
    const int row = static_cast<int>(g->screen_target) / static_cast<int>(h);
    g->screen_target = std::clamp((row + (up ? -1 : 1)) * h, 0.0, g->screen_max);
}

void obj_g15_gallery_sroll::on_destroy() { delete_sprite(sprite_index); }
