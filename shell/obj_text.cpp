/*
 * Frees the label's rendered picture together with the label, which goes at room end unless the
 * room is persistent.
 */
#include "shell/obj_text.h"

#include "core/sprite_loading.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/room_persistence.h"

void obj_text::on_room_end() {
    if (!room_is_persistent_now(room)) instance_destroy(this);
}

void obj_text::on_destroy() {
    sprite_delete_safe(sprite_index);
    sprite_index = -1;
}
