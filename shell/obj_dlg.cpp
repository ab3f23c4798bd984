/*
 * Runs a dialog from creation to removal, together with the locker and close button it makes for
 * itself. Creation schedules event 1, which builds the content from the name; event 0, raised by
 * the close button or the back key, removes everything. The dialog keeps the ids of its two parts,
 * and they hold its id to report back.
 */
#include "shell/obj_dlg.h"

#include "core/expected_size.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/dlg_widgets.h"
#include "shell/get_dialog.h"
#include "shell/obj_btn_close.h"
#include "shell/obj_screen_locker.h"

// The name is set after creation because on_create clears it.
obj_dlg* dlg_open(const std::string& name, double x, double y, double depth) {
    auto* d = instance_create<obj_dlg>(x, y, depth);
    d->name = name;
    return d;
}

void dlg_close_all() {
    with<obj_dlg>([](obj_dlg& d) {
        for (int part : {d.scr, d.ist})
            if (instance_exists(part)) instance_destroy(part);
        instance_destroy(&d);
    });
    instance_destroy_all<obj_dlg_btn>();
    instance_destroy_all<obj_dlg_text>();
    instance_destroy_all<obj_dlg_pic>();
}

void obj_dlg::close_button_place(double& bx, double& by) const {
    const int s = sprite_index;
    // A placeholder stands centred where the frame would be.
    const bool real = !sprite_is_placeholder(s);
    const double xo = real ? sprite_get_xoffset(s) : frame_w / 2.0,
                 yo = real ? sprite_get_yoffset(s) : frame_h / 2.0;
    // For a 600 wide centred frame at x = 512 and scale 0.9: 512 + 300 * 0.9 - 22 = 760.
    bx = x + (sprite_width_or(s, frame_w) - xo) * image_xscale - 22;
    by = y - yo * image_yscale + 22;
}

void obj_dlg::on_create() {
    mtObj::on_create();
    track_back_key = true;
    sprite_index = builtin_sprite("spr_dlg");
    expect_sprite_size(*this, frame_w, frame_h);
    x = room_width / 2.0;
    y = room_height / 2.0;
    image_xscale = image_yscale = 0.9;
    depth = -200;

    auto* lock = instance_create<obj_screen_locker>(0, 0);
    lock->obj = id;
    lock->ev = 0;
    // One deeper than the dialog, while the close button is one nearer.
    lock->depth = depth + 1;
    scr = lock->id;

    toast = true;

    double bx, by;
    close_button_place(bx, by);
    auto* close = instance_create<obj_btn_close>(bx, by, depth - 1);
    close->obj = id;
    close->ev = 0;
    ist = close->id;

    name = "";
    // Leaves the creator the rest of this step to set the name.
    alarm[1] = 1;
}

void obj_dlg::on_alarm(int n) {
    if (n == 1) event_user(*this, 1);
    if (n == 2) toast = true;
}

void obj_dlg::on_user(int n) {
    if (n == 0) dlg_close_all();
    // Built once, whether the creator asked at once or the first step did.
    if (n == 1 && !built) {
        // Set first, so a repeated event 1 cannot build twice.
        built = true;
        get_dialog(*this, name);
    }
}

void obj_dlg::on_key_press(int key) {
    if (key == vk_backspace && track_back_key) event_user(*this, 0);
}
