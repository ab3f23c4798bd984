/*
 * Makes instances that show a loaded picture and draws them so that a missing sprite does no harm.
 * The sprite's existence is tested at every draw, not just at creation, because it can be deleted
 * while the instance lives on. The flag behind the report sits in global, so all instances share
 * it and many missing sprites send one event.
 */
#include "core/obj_spr.h"

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/world.h"

void obj_spr_in_room::on_draw() {
    if (sprite_exists(sprite_index)) {
        draw_self();
        return;
    }
    if (global.nonfatal == 0) {
        global.nonfatal = 1;
        platform().analytics().event("nonfatal_obj_spr_in_room");
    }
}

obj_empty* create_obj_sprite(const std::string& name, const std::string& file, double x, double y,
                             double depth) {
    auto* inst = instance_create<obj_empty>(x, y, depth);
    inst->sprite_index = loadSprite(file, name);
    return inst;
}

// Callers of this overload get null and must not use the result unchecked.
obj_spr_in_room* create_obj_spr(const std::string& name) { return nullptr; }

obj_spr_in_room* create_obj_spr(const std::string& name, const std::string& file, double depth, int strip,
                                double x, double y) {
    auto* inst = instance_create<obj_spr_in_room>(x, y, depth);
    inst->sprite_index = load_sprite(name, file, false, strip);
    return inst;
}

void self_draw(Instance& self) {
    if (sprite_exists(self.sprite_index)) self.draw_self();
}
