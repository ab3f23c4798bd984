/*
 * Resolves its owner by id when the action comes, so nothing happens if the owner no longer
 * exists.
 */
#include "shell/obj_btn_close.h"

#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"

void obj_btn_close::on_create() {
    obj_btn::on_create();
    obj = noone;
    ev = 0;
    sprite_index = builtin_sprite("spr_btnClose");
}

void obj_btn_close::on_user(int n) {
    if (n != 15) return;
    if (Instance* owner = instance_get(obj)) event_user(*owner, ev);
}
