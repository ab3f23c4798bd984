/*
 * Helpers for dinosaur rooms: analytics events under the current room's name, reseeding, timing,
 * the back button test, and handling of pause and room end.
 */
#include "worlds/dino/chain/dino_common.h"

#include <cmath>
#include <cstdint>

#include "core/global.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "shell/obj_btnBack.h"
#include "shell/snd.h"

void dino_send(const std::string& label) {
    metrica_send("other", room_get_name(room), label, std::to_string(global.run_count));
}

void dino_send(const std::string& label, const std::string& detail) {
    metrica_send("other", room_get_name(room), label, detail, std::to_string(global.run_count));
}

// The new seed is drawn from the generator it replaces; the cast drops the fraction.
void dino_reseed() { random_set_seed(static_cast<uint64_t>(random(9007199254740992.0))); }

// Converts seconds to steps: 0.5 at a room speed of 60 gives 30.
int dino_seconds(double s) { return static_cast<int>(std::lround(s * room_speed)); }

bool on_back_button(double px, double py) {
    bool hit = false;
    with<obj_btnBack>([&](obj_btnBack& b) {
        const BBox box = b.bbox();
        // Edges count as hits, and one matching button is enough; with no button the result stays
        // false.
        hit |= px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
    });
    return hit;
}

void dino_pause_release() {
    if (platform().device().app_paused()) with<Instance>([](Instance& i) { i.on_mt_global_release(-1); });
}

void dino_room_end() {
    // A persistent room skips both the exit event and the sound stop.
    if (room_def(room) && room_def(room)->persistent) return;
    dino_send("102_exit");
    ss_stop();
}
