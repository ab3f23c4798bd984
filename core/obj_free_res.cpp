#include "core/obj_free_res.h"

#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

void obj_free_res::on_create() {
    persistent = true;
    sprite_index = screen_to_sprite();
    x = room_width / 2.0;
    y = room_height / 2.0;
    rmm = -1;
    type = 0;
    room_goto(rm_free_res());
}

void obj_free_res::on_room_start() {
    if (room == rm_free_res()) {
        passed = true;
        FreeRes();
        alarm[1] = 1;
        return;
    }
    // Done once it has left the freeing room, wherever the last request took the game.
    if (passed) instance_destroy(this);
}

void obj_free_res::on_alarm(int n) {
    if (n == 1) room_goto_ext(rmm, type, true);
}
