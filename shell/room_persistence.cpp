/*
 * Reads the persistent flag from the live room entries; an id out of range gives false.
 */
#include "shell/room_persistence.h"

#include "engine/runtime/room_state.h"

bool room_is_persistent_now(int rm) {
    auto& entries = rooms().entries;
    return rm >= 0 && rm < static_cast<int>(entries.size()) && entries[rm].persistent;
}
