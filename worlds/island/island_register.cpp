#include "worlds/island/island_register.h"

#include "core/layout_room.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/shell_hooks.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/dock_puzzle/obj_pzl_controller.h"
#include "worlds/island/repair/obj_repair_controller.h"

namespace {
void rm_gm_puzzle_create() {
    setup_view();
    // Made after the view is fitted: the bar slots stand at the view's left edge.
    instance_create<obj_pzl_controller>(0, 0, 0);
}
} // namespace

void worlds_island_register() {
    RoomDef def = registered_or_layout_room("rm_gm_puzzle");
    def.creation_code = rm_gm_puzzle_create;
    room_register(std::move(def));
    repair_register();
    shell_hooks().next_island_game = [](int step) { next_island_game(step); };
}
