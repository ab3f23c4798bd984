#pragma once
// Reads of a running drag puzzle: its parts and slots by index, and a drag of a part onto its slot.
#include <cmath>
#include <vector>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/analytics_service.h"
#include "services/analytics.h"
#include "shell/obj_hnd.h"
#include "tests/worlds/dino/dino_fixture.h"
#include "worlds/dino/puzzle/obj_map_puzle_controll.h"
#include "worlds/dino/puzzle/obj_map_puzle_el.h"
#include "worlds/dino/puzzle/obj_map_puzle_part.h"
#include "worlds/dino/puzzle/obj_map_puzzle.h"

inline obj_map_puzle_part* part_in_cell(int pos) {
    obj_map_puzle_part* found = nullptr;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) {
        if (p.pos == pos) found = &p;
    });
    return found;
}
inline obj_map_puzle_part* part_of(int ind) {
    obj_map_puzle_part* found = nullptr;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) {
        if (p.ind == ind) found = &p;
    });
    return found;
}
inline obj_map_puzle_el* slot_of(int ind) {
    obj_map_puzle_el* found = nullptr;
    with<obj_map_puzle_el>([&](obj_map_puzle_el& s) {
        if (s.ind == ind) found = &s;
    });
    return found;
}
// The enabled part standing highest in the bar (the top cell once the bar has settled).
inline obj_map_puzle_part* top_part() {
    obj_map_puzle_part* found = nullptr;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) {
        if (p.mt_enable && (!found || p.ystart < found->ystart)) found = &p;
    });
    return found;
}
inline nlohmann::json puzzle_event(const std::string& room, const std::string& label) {
    return {{room, {{label, std::to_string(global.run_count)}}}};
}
inline int puzzle_sent(Dino& d, const std::string& room, const std::string& label) {
    return d.g.platform().analytics().count("other", puzzle_event(room, label));
}
// Drags the top part of the bar onto its slot and lets go; false when none is left or the
// part did not snap.
inline bool place_top_part(Dino& d) {
    d.g.frames(20); // the bar settles
    auto* p = top_part();
    if (!p) return false;
    auto* s = slot_of(p->ind);
    if (!s) return false;
    const int ind = p->ind;
    d.g.drag(0, p->x, p->y, s->x, s->y, 20);
    // The flight, watched frame by frame: after the last part the room may go before it is over
    // (as soon as the praise ends, at once when the praise cannot be played).
    bool placed = false;
    for (int i = 0; i < 60; ++i) {
        d.g.frames(1);
        auto* q = part_of(ind);
        placed |= q && !q->mt_enable && !slot_of(ind);
    }
    return placed;
}
