#include "worlds/island/island_register.h"

#include "core/layout_room.h"
#include "core/next_game.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/shell_hooks.h"
#include "worlds/island/cabin/obj_g5_control.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/crane/obj_stock_controller.h"
#include "worlds/island/dock_puzzle/obj_pzl_controller.h"
#include "worlds/island/repair/obj_repair_controller.h"

namespace {
void rm_gm_puzzle_create() {
    setup_view();
    // Made after the view is fitted: the bar slots stand at the view's left edge.
    instance_create<obj_pzl_controller>(0, 0, 0);
}
void rm_gm_stock_create() {
    setup_view();
    instance_create<obj_stock_controller>(0, 0, 0);
}
void rm_g5_cabine_create() {
    setup_view();
    instance_create<obj_g5_control>(0, 0, 0);
}
} // namespace

void worlds_island_register() {
    RoomDef def = registered_or_layout_room("rm_gm_puzzle");
    def.creation_code = rm_gm_puzzle_create;
    room_register(std::move(def));
    RoomDef stock = registered_or_layout_room("rm_gm_stock");
    stock.creation_code = rm_gm_stock_create;
    room_register(std::move(stock));
    RoomDef cabin = registered_or_layout_room("rm_g5_cabine");
    cabin.creation_code = rm_g5_cabine_create;
    room_register(std::move(cabin));
    // A stage that cannot be played moves the chain on rather than leaving the world.
    for (int stage = 0; stage < island_stage_count; ++stage)
        next_game_chain_set(island_stage_room(stage), [] { next_island_game(); });
    repair_register();
    shell_hooks().next_island_game = [](int step) { next_island_game(step); };
}
