/*
 * Turns a press on a language into either an immediate switch or a download. The obj_btn base runs
 * the press and raises event 15 at its end; a ready pack is then saved as current_mod, while any
 * other goes through the controller, whose request_download destroys this very button.
 * lang_control sets the fields after creation, and on_draw shows them.
 */
#include "shell/lang/obj_btn_lang.h"

#include <cmath>
#include <utility>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/platform/platform.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/lang/lang_control.h"
#include "shell/obj_dlg.h"

namespace {
constexpr int text_colour = 2711714;

void mark(const std::string& name, double x, double y, double xs, double ys) {
    const int spr = named_sprite(name);
    if (sprite_exists(spr)) draw_sprite_ext(spr, 0, x, y, xs, ys, 0, 0xFFFFFF, 1);
}
} // namespace

void obj_btn_lang::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btn_small", 2);
    image_speed = 0;
    image_index = 0;
    image_xscale = 0.95;
    image_yscale = 1;
    online = false;
    download = true;
    sel = false;
    blink = false;
    hl_color = 12632256;
    hl_alpha = 0;
    text = -1;
}

void obj_btn_lang::on_mt_press(int dev) {
    // A tap ends the automatic choice, so on_async does not report the coming download as auto.
    global.auto_lang = false;
    obj_btn::on_mt_press(dev);
}

void obj_btn_lang::on_user(int n) {
    if (n != 15) return;
    if (!download) {
        global.current_mod = locale;
        save_settings();
        room_goto_ext(lang_exit_room(), 0, true);
        return;
    }
    auto* ctrl = instance_find<lang_control>();
    if (ctrl && platform().device().online()) {
        const std::string code = locale; // the request removes this button
        if (ctrl->request_download(code)) {
            ctrl->pending_loc = code;
            return;
        }
    }
    // Reached when offline, without a controller or after a refused request.
    dlg_open("no_inet");
}

void obj_btn_lang::on_draw() {
    const double xs = image_xscale, ys = image_yscale;
    image_xscale = xs * scl;
    image_yscale = ys * scl;
    if (blink) {
        hl_alpha += 0.06;
        if (hl_alpha > 2) hl_alpha -= 2;
        // A triangle wave: phase 0 gives 1, 1 gives 0, 1.5 gives 0.5. At 0.06 a draw, one pulse
        // takes about 33 draws.
        const double a = std::fabs(hl_alpha - 1);
        shader_set(shd_colf);
        for (auto [ox, oy] : {std::pair{4, 4}, std::pair{4, -4}, std::pair{-4, 4}, std::pair{-4, -4}})
            draw_sprite_ext(sprite_index, image_index, x + ox, y + oy, image_xscale, image_yscale, 0,
                            hl_color, a);
        shader_reset();
    }
    // A ready pack keeps its colours offline, as picking it needs no network.
    const bool grey = !online && download;
    if (grey) shader_set(shd_desaturateL);
    if (sprite_exists(sprite_index)) draw_self();
    if (sprite_exists(text)) draw_sprite_ext(text, 0, x, y, image_xscale, image_yscale, 0, text_colour, 1);
    if (sel)
        mark("spr_sel", x - 75 * image_xscale, y, 0.8 * image_xscale, 0.8 * image_yscale);
    else if (download)
        mark("spr_download", x - 75 * image_xscale, y, 0.6 * image_xscale, 0.6 * image_yscale);
    if (grey) mark("wifi", x, y, 0.7, 0.7);
    shader_reset();
    image_xscale = xs;
    image_yscale = ys;
}

void obj_btn_lang::on_destroy() {
    obj_btn::on_destroy();
    // After keep_names has taken the sprite, text is -1 and the kept sprite is not freed here.
    sprite_delete_safe(text);
    text = -1;
}
