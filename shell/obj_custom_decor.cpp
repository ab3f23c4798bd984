/*
 * Calls optional handlers, draws its own sprite when no draw handler is set, and removes itself at
 * room end unless the room persists.
 */
#include "shell/obj_custom_decor.h"

#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/room_persistence.h"

void obj_custom_decor::on_step() {
    if (step_handler) step_handler(*this);
}

void obj_custom_decor::on_draw() {
    if (draw_handler)
        draw_handler(*this);
    else
        draw_self();
}

void obj_custom_decor::on_destroy() {
    if (destroy_handler) destroy_handler(*this);
}

void obj_custom_decor::on_room_end() {
    if (!room_is_persistent_now(room)) instance_destroy(this);
}
