/*
 * Creates and removes the pointing hands, and passes reset and set requests on to hooks that are
 * called only while the cabin is the current room.
 */
#include "shell/help_cabin.h"

#include "engine/io/debug.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_hand.h"

CabinHelpHooks& cabin_help_hooks() {
    // Built on first use, so code that assigns the hooks during start-up does not depend on
    // initialisation order.
    static CabinHelpHooks h;
    return h;
}

namespace {
bool in_cabin() { return room == room_id("rm_g5_cabine"); }

int cabin_hand(int to, int from) {
    // Earlier hands are left alone, so repeated calls add up until scr_reset_help.
    auto* h = instance_create<obj_hand>(0, 0);
    h->to = to;
    h->from = from;
    h->run_hand = true; // the gesture is built from `to` and `from` when the list runs dry
    return 0;
}
} // namespace

int scr_show_help_self(int to) { return cabin_hand(to, -4); }
int scr_show_help_from(int to, int from) { return cabin_hand(to, from); }

int scr_reset_help() {
    if (in_cabin()) {
        if (cabin_help_hooks().reset) cabin_help_hooks().reset();
    } else {
        show_debug_message("ERROR! Dont reset help! Undefined ROOM!!!");
    }
    instance_destroy_all<obj_hand>();
    return 0;
}

int scr_set_help() {
    if (in_cabin()) {
        if (cabin_help_hooks().set) cabin_help_hooks().set();
    } else {
        show_debug_message("ERROR! Dont set help! Undefined ROOM!!!");
    }
    return 0;
}
