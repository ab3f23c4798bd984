#include "games/platformer/obj_healplatf_shield.h"

#include "core/sprite_loading.h"
#include "engine/runtime/world.h"

void obj_healplatf_shield::on_create() { depth = -5; }

void obj_healplatf_shield::type_shield(int k) {
    kind = k;
    user_shield = k == 1 ? 1 : 0;
    sprite_index = k == 1 ? load_sprite("spr_healplatf_bact_shieldd", "games/healplatf/shield.png")
                          : load_sprite("spr_healplatf_bact_shield", "games/healplatf/bact_shield.png");
}

void obj_healplatf_shield::on_step() {
    // A hat lives as long as its enemy.
    if (kind == 0 && owner != noone && !instance_exists(owner)) instance_destroy(this);
}
