#include "core/room_goto_ext.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/obj_free_res.h"
#include "core/obj_swap_room.h"
#include "core/saved_maps.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/io/debug.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

int rm_free_res() { return room_id("rm_free_res"); }

void room_goto_ext(int target, int type, bool free) {
    // A freeing change cannot stop in rm_free_res: with no such room it ends in the menu.
    if (free && !room_exists(target) && room_exists(room_id("rm_menu"))) {
        show_debug_message("room_goto_ext: no room \"" + room_get_name(target) +
                           "\" is registered; going to rm_menu");
        target = room_id("rm_menu");
    }
    global.room_next = target;
    // What the room left announced for itself would sit decoded into the next one's first seconds.
    sprite_decode_ahead_drop();
    // Decoded on the workers while the pass and the transition run.
    sprite_prefetch_room(target);
    if (free && room != rm_free_res()) {
        auto* f = instance_create<obj_free_res>(1, 1);
        f->rmm = target;
        f->type = type;
        return;
    }
    if (free) FreeRes();
    room_goto(target);
    auto* swap = instance_create<obj_swap_room>(0, 0);
    swap->type = type;
    event_user(*swap, 0);
}

namespace {
// Every pass counts as an entry to the main menu; the first since installation also as the
// first session's.
void free_res_creation() {
    setup_view();
    AnalyticsService& a = platform().analytics();
    if (!global.metrica.get_flag("first_enter_menu")) {
        a.metrics_event("first_session", {"main_menu", "enter"});
        global.metrica.set_flag("first_enter_menu", true);
        save_map(global.metrica, metrica_file);
    }
    a.metrics_event("main_menu", {"enter"});
}
} // namespace

void rm_free_res_register() {
    RoomDef def = layout_room("rm_free_res");
    def.creation_code = free_res_creation;
    room_register(std::move(def));
}
