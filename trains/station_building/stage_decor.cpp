/*
 * Turns a stage row's dressing into room objects; it remembers nothing between calls, so dressing
 * the same row twice makes two sets.
 */
#include "trains/station_building/stage_decor.h"

#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/station_building/obj_oblako.h"
#include "trains/station_building/stage_tables.h"

void stage_dress(const StageRow& row) {
    // This tests whether a height is present, not its value, so a height of 0 would still spawn
    // clouds.
    if (row.cloud_y)
        bg_spawn_oblaka(stage_cloud_set, stage_cloud_count, *row.cloud_y, stage_cloud_jitter,
                        stage_cloud_scale, stage_cloud_depth, stage_cloud_margin, stage_cloud_speed);
    for (const StageDecor& d : row.decor)
        create_obj_spr(d.name, d.file, d.depth, 1, d.x, d.y);
    if (row.skeletal_decor) {
        auto* yard = instance_create<obj_gbuild_decor>(512, 303, 10);
        yard->show(load_sprite(backyard_name, backyard_file), "action_4", 228, 0);
    }
}

void obj_gbuild_decor::show(int sprite, const std::string& anim, double frame, double speed) {
    sprite_index = sprite;
    image_speed = speed;
    if (SkeletonInstance* s = skeleton()) {
        // The animation is chosen before the frame, so that 228 is a frame of "action_4". Without
        // a skeleton only the sprite and the speed are set.
        s->set_animation(anim);
        s->set_frame(frame);
    }
}
