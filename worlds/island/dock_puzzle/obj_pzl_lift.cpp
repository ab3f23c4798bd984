/*
 * Shows the dock lift and, under the barge and the parts, the silhouette to be filled; the
 * controller starts its descent.
 */
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/dock_puzzle/dock_skeleton.h"
#include "worlds/island/dock_puzzle/obj_pzl_controller.h"

void obj_pzl_lift::on_create() { sprite_index = scr_load_sprite("spr_dock_lift", "dock/bg_tech_lift.json"); }

bool obj_pzl_lift::play(const std::string& anim, bool loop) { return dock_play(*this, anim, loop); }

std::string obj_pzl_lift::animation() { return dock_animation(*this); }

// Once down, the lift loops its empty pose until told otherwise.
void obj_pzl_lift::on_animation_end(const std::string& anim) {
    if (anim == "liftdown") play("idle_nolift", true);
}

// Without a puzzle controller only the lift is drawn. The contour goes with the last landing.
void obj_pzl_lift::on_draw() {
    draw_self();
    auto* c = instance_find<obj_pzl_controller>();
    if (c && sprite_exists(c->contour_spr) && !c->all_placed())
        draw_sprite(c->contour_spr, 0, c->contour_x, c->contour_y);
}
