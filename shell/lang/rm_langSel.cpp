/*
 * Registers the language room with its controller and a creation script that fits the view and
 * reports the entry, the first one under a separate event.
 */
#include "shell/lang/rm_langSel.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/saved_maps.h"
#include "core/screen_fit.h"
#include "engine/runtime/room.h"
#include "services/analytics.h"
#include "shell/lang/lang_control.h"

namespace {
void entry() {
    setup_view();
    if (!global.metrica.get_flag("first_enter_lang")) {
        metrica_send("first_session", "language_selection", "enter");
        // Saved straight after sending, so later entries, even in a new run, take the other
        // branch.
        global.metrica.set_flag("first_enter_lang", true);
        save_map(global.metrica, metrica_file);
    } else {
        metrica_send("language_selection", "enter");
    }
}
} // namespace

void rm_langSel_register() {
    RoomDef def = layout_room("rm_langSel");
    // Beneath the language buttons (depth -1), above the background.
    def.placed.push_back(place<lang_control>(0, 0, 0));
    def.creation_code = entry;
    room_register(std::move(def));
}
