/*
 * Rebuilds the whole screen around global.cur_coloring. User event 0 destroys the last picture's
 * pieces, loads the new animation, lets the canvas build itself and then sets up the buttons and
 * the bar from the canvas's counts; event 1 picks another number and runs the same build. The
 * pieces reach each other through the lookup functions here, which give null while a piece does
 * not exist. Shared images and sounds are loaded on the first build and kept until on_destroy(),
 * while the animation is replaced with each picture.
 */
#include "games/coloring/obj_g15_control.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/coloring/coloring_buttons.h"
#include "games/coloring/coloring_saves.h"
#include "games/coloring/coloring_tables.h"
#include "games/coloring/obj_g15_coloring.h"
#include "shell/room_persistence.h"
#include "shell/show_inter_transition.h"
#include "shell/sound_streams.h"
#include "shell/voice_play.h"

namespace {
constexpr double canvas_x = 371, canvas_y = 275, palette_x = 877, palette_y = 285;

int img(const char* name) { return add_sprite(std::string("games/coloring/") + name); }
} // namespace

obj_g15_control* coloring_control() { return instance_find<obj_g15_control>(); }
obj_g15_coloring* coloring_canvas() { return instance_find<obj_g15_coloring>(); }
obj_g15_play_btn* coloring_play_btn() { return instance_find<obj_g15_play_btn>(); }
obj_g15_clean_btn* coloring_clean_btn() { return instance_find<obj_g15_clean_btn>(); }
obj_g15_next_btn* coloring_next_btn() { return instance_find<obj_g15_next_btn>(); }

void obj_g15_control::on_create() { event_user(*this, 0); }

void obj_g15_control::on_user(int n) {
    switch (n) {
    case 0: {
        // The pieces go before the animation is deleted, because the old canvas draws with it.
        instance_destroy_all<obj_g15_coloring>();
        instance_destroy_all<obj_g15_color_btn>();
        instance_destroy_all<obj_g15_progress>();
        instance_destroy_all<obj_g15_play_btn>();
        instance_destroy_all<obj_g15_clean_btn>();
        instance_destroy_all<obj_g15_next_btn>();
        if (anim >= 0) delete_sprite(anim);
        anim = -1;
        // Images come before any piece is made: the buttons copy the sprite numbers and the bar
        // asks for its frame's size. Later builds reuse them.
        if (first_build) {
            event_user(*this, 12);
            event_user(*this, 14);
            first_build = false;
        }
        const std::string numb = std::to_string(global.cur_coloring);
        anim = add_sprite("games/coloring/" + numb + "/anim.json");
        auto* canvas = instance_create<obj_g15_coloring>(canvas_x, canvas_y, 0);
        // The canvas reads its colour map and names its files by this number, so it is set before
        // the build event.
        canvas->numb = global.cur_coloring;
        event_user(*canvas, 0);
        // A canvas that failed to build has already asked for the room change, so no buttons are
        // made around it.
        if (!canvas->built) return; // leaving for the gallery
        for (int i = 0; i < 20; ++i) {
            // Four columns and five rows around the palette's centre. Button 5 is column 1, row 1:
            // x = 877 + 62 * -0.5 = 846 and y = 285 + 75 * -1.12 = 201.
            auto* b = instance_create<obj_g15_color_btn>(palette_x + 62 * (i % 4 - 1.5),
                                                         palette_y + 75 * (i / 4 - 2.12), 0);
            b->sprite_index = color_btn_spr;
            b->sel_spr = color_btn_sel_spr;
            b->fill_spr = color_fill_spr;
            b->ind = i;
            b->col = coloring_palette[i];
            // The canvas chose its random starting colour when it was created, so exactly that
            // button starts as selected.
            b->selected = b->col == canvas->current_color;
        }
        auto* bar = instance_create<obj_g15_progress>(369, 41, 0);
        bar->spr_frame = spr_progress_frame;
        bar->spr_progress = spr_progress;
        bar->spr_w = sprite_get_width(spr_progress_frame);
        bar->spr_h = sprite_get_height(spr_progress_frame);
        bar->start();
        auto* play = instance_create<obj_g15_play_btn>(699, 39, -1);
        play->sprite_index = btn_play_spr;
        // Play opens at 85 percent: a picture of 10 regions needs 9, as 8 is below 8.5. The first
        // test matters for a picture with no regions, where 0 >= 0 would open it.
        play->active = canvas->slots_cnt > 0 && canvas->slots_tap_cnt >= 0.85 * canvas->slots_cnt;
        play->pulse_cd = 2 * 60;
        auto* clean = instance_create<obj_g15_clean_btn>(39, 39, -1);
        clean->sprite_index = btn_clean_spr;
        // A picture loaded with saved colours can be undone right away.
        clean->active = canvas->slots_tap_cnt > 0;
        instance_create<obj_g15_next_btn>(686, 445, -1);
        voice_play(false, "coloring/g4_colorpicture");
        break;
    }
    case 1: {
        // A picture counts as started when its thumbnail exists. Once all are started, the choice
        // simply moves on through the list and wraps at its end.
        global.cur_coloring =
            coloring_next_picture(global.coloring_lst, global.cur_coloring, coloring_thumb_exists);
        // The curtain keeps this room for the way back: only once the picture is built, else the
        // change to the gallery would leave it kept behind.
        event_user(*this, 0);
        if (auto* canvas = coloring_canvas(); canvas && canvas->built) show_inter_transition();
        break;
    }
    case 12:
        snd_colloring = sound_load("games/coloring/snd/snd_coloring");
        snd_cleaning = sound_load("games/coloring/snd/snd_coloring_clear");
        snd_cleaning_long = sound_load("games/coloring/snd/snd_coloring_clear_long");
        break;
    case 13:
        // Each number is reset after its release, so a stale one is not kept.
        for (int* s : {&snd_colloring, &snd_cleaning, &snd_cleaning_long}) {
            stream_destroy(*s);
            *s = noone;
        }
        break;
    case 14:
        frame_spr = img("scene_frame.png");
        colors_panel_spr = img("palette.png");
        btn_play_spr = img("btn_play.png");
        btn_stop_spr = img("btn_stop.png");
        btn_clean_spr = img("btn_trash.png");
        color_btn_spr = img("color_frame.png");
        color_btn_sel_spr = img("color_frame_selected.png");
        color_fill_spr = img("empty_color.png");
        spr_progress = img("bar_fill.png");
        spr_progress_frame = img("bar_base.png");
        spr_bgrid = img("spr_bgrid.png");
        break;
    case 15:
        for (int* s :
             {&frame_spr, &colors_panel_spr, &btn_play_spr, &btn_stop_spr, &btn_clean_spr, &color_btn_spr,
              &color_btn_sel_spr, &color_fill_spr, &spr_progress, &spr_progress_frame, &spr_bgrid}) {
            // Images that were never loaded are still -1 and are skipped, so this also works when
            // no build took place.
            if (*s >= 0) delete_sprite(*s);
            *s = -1;
        }
        break;
    default:
        break;
    }
}

void obj_g15_control::on_draw() {
    if (sprite_exists(colors_panel_spr)) draw_sprite(colors_panel_spr, 0, palette_x, palette_y);
}

void obj_g15_control::on_room_end() {
    // A room kept for the way back keeps its controller and canvas, along with the images they
    // draw.
    if (room_is_persistent_now(room)) return;
    // The canvas goes first, while the animation and images it uses still exist; destroying the
    // controller then releases them.
    instance_destroy_all<obj_g15_coloring>();
    instance_destroy_all<obj_g15_progress>();
    instance_destroy(this);
}

void obj_g15_control::on_destroy() {
    // A destroyed instance hears no user events: the releases are called as they are.
    on_user(13);
    on_user(15);
    // The animation is not among the images of event 15, as it changes with the picture, so it is
    // deleted separately.
    if (anim >= 0) delete_sprite(anim);
    anim = -1;
}
