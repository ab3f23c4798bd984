/*
 * Fills a dialog with its buttons and message, chosen by name and placed as offsets from the
 * dialog's position. Labels come from the text hook and actions are stored as functions that run
 * on the press. The dialog needs its position and depth beforehand, since the widgets copy them,
 * and its ist and scr ids where a branch uses them.
 */
#include "shell/get_dialog.h"

#include <functional>

#include "core/expected_size.h"
#include "engine/runtime/world.h"
#include "services/scr_rate.h"
#include "services/ui_hooks.h"
#include "shell/builtin_sprites.h"
#include "shell/dlg_scripts.h"
#include "shell/dlg_widgets.h"
#include "shell/obj_btn_close.h"
#include "shell/obj_dlg.h"
#include "shell/obj_screen_locker.h"
#include "shell/shell_hooks.h"

namespace {
constexpr int text_colour = 2711714;

// picture -1: the dialog button's own picture.
void button(obj_dlg& d, double dx, double dy, int ind, int picture, int label, std::function<void()> use) {
    auto* b = instance_create<obj_dlg_btn>(d.x + dx, d.y + dy, d.depth - 1);
    // The layout aid saves places under this index, so the buttons of all dialogs here use
    // different ones, 0 to 6; messages have their own table.
    b->ind = ind;
    if (picture >= 0) b->sprite_index = picture;
    b->image_index = 0; // a strip's first frame is the plain button
    b->image_speed = 0;
    b->spr = dialog_text_sprite(label);
    b->use = std::move(use);
}

void message(obj_dlg& d, double dx, double dy, int ind, int entry) {
    auto* t = instance_create<obj_dlg_text>(d.x + dx, d.y + dy, d.depth - 2);
    // Set again because obj_dlg_text's on_create replaces the depth given to instance_create with
    // -103.
    t->depth = d.depth - 2;
    t->ind = ind;
    t->spr_text = dialog_text_sprite(entry);
    // No sprite_index is set for a message, so its text picture serves as the area a press can
    // hit.
    t->mask_index = t->spr_text;
    t->col = text_colour;
}

// A hook's action, looked up when the button acts.
std::function<void()> hooked(std::function<void()> ShellHooks::*hook) {
    // Holds the member pointer, not the function, so a hook installed after the dialog opened
    // still runs, and an empty one does nothing.
    return [hook] {
        if (auto& f = shell_hooks().*hook) f();
    };
}
} // namespace

int dialog_text_sprite(int entry) {
    auto& f = service_ui().spr_text;
    // Without the hook the result is -1, and the widgets then skip drawing the text.
    return f ? f(entry) : -1;
}

void get_dialog(obj_dlg& d, const std::string& name) {
    if (name == "no_inet") {
        d.sprite_index = builtin_sprite("spr_no_inet");
        d.frame_w = 500, d.frame_h = 320;
        expect_sprite_size(d, d.frame_w, d.frame_h);
        if (auto* close = instance_get_as<obj_btn_close>(d.ist)) d.close_button_place(close->x, close->y);
        button(d, 0, 75, 3, builtin_sprite("spr_btn_small", 2), 7, scr_ok);
        message(d, 0, 17, 2, 8);
    } else if (name == "exit") {
        button(d, 0, 70, 2, builtin_sprite("spr_btn_small", 2), 7, scr_yes_exit);
        message(d, 0, -40, 1, 14);
    } else if (name == "rate_us") {
        button(d, -120, 70, 0, -1, 6, [] { scr_rate(); });
        button(d, 120, 70, 1, -1, 10, hooked(&ShellHooks::feedback));
        message(d, 0, -30, 0, 11);
    } else if (name == "start_lang") {
        // Only its own buttons lead on: no back key, no close button, an inert dimmed layer.
        d.track_back_key = false;
        d.image_xscale = d.image_yscale = 1;
        if (instance_exists(d.ist)) instance_destroy(d.ist);
        // Cleared so that the dialog does not keep the id of the destroyed close button.
        d.ist = noone;
        if (auto* lock = instance_get_as<obj_screen_locker>(d.scr)) lock->obj = noone;
        // With the dialog at 512, 287 the outer buttons land at 367 and 657 on height 367, and the
        // middle one higher, at 512, 277.
        button(d, -145, 80, 4, -1, 17, hooked(&ShellHooks::scr_retry_download));
        button(d, 0, -10, 5, -1, 18, hooked(&ShellHooks::scr_def_lang));
        button(d, 145, 80, 6, -1, 19, hooked(&ShellHooks::scr_another_lang));
        message(d, 0, -80, 3, 20);
    }
}
