/*
 * Tells a hook about accepted presses, then passes the button's action through the optional gate
 * to event 14, which opens the room.
 */
#include "shell/obj_btnParental.h"

#include "core/room_goto_ext.h"
#include "engine/runtime/room.h"
#include "shell/builtin_sprites.h"
#include "shell/shell_hooks.h"

void obj_btnParental::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btnParental");
}

void obj_btnParental::on_mt_press(int dev) {
    // Read before the base handler runs, since that may change this state.
    const bool accepted = !btn_frozen && btn_pos == 0;
    obj_btn::on_mt_press(dev);
    if (accepted)
        if (auto& f = shell_hooks().parental_press) f();
}

void obj_btnParental::on_user(int n) {
    if (n == 15) {
        if (auto& gate = shell_hooks().parental_gate)
            gate(id, 14);
        else
            event_user(*this, 14);
    } else if (n == 14) {
        room_goto_ext(room_id("rm_parental"), 0, true);
    }
}
