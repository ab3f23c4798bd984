/*
 * Leaves the language room on event 15, which obj_btn raises after a press and, with
 * track_back_key set, directly on the back key.
 */
#include "shell/lang/obj_btn_loc_back.h"

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/platform/pack_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "shell/builtin_sprites.h"

void obj_btn_loc_back::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btnBack");
    track_back_key = true;
    btn_auto_align = true;
    btn_align_type = 0;
}

void obj_btn_loc_back::on_user(int n) {
    if (n != 15) return;
    // The first start cannot be left without a language.
    if (global.current_mod == "XX") return;
    // Asked on every exit, whether or not a download runs.
    platform().packs().cancel();
    room_goto_ext(room_id("rm_parental"), 0, true);
}
