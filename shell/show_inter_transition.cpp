/*
 * Decides between the curtain with its ad and a plain room change. An ad is due when ads are on,
 * the interval has passed and an interstitial is loaded.
 */
#include "shell/show_inter_transition.h"

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/world.h"
#include "services/mediation_child.h"
#include "shell/obj_inter_transition.h"

void show_inter_transition(int rm) {
    bool wanted = false;
    if (mediation_child* m = mediation_get()) {
        const bool ads_on = global.ad >= 0.5;
        wanted = ads_on && m->time_inter && m->int_load;
        // Due but not loaded: the miss is reported, alarm 5 is set two seconds ahead, and the
        // player is not kept waiting.
        if (ads_on && m->time_inter && !m->int_load) {
            m->no_fill("inter");
            m->alarm[5] = 2 * room_speed;
        }
    }
    // The developers' build always shows the curtain, with or without an ad behind it.
    if (global.os_type == OS::Windows) wanted = true;
    if (wanted) {
        auto* t = instance_create<obj_inter_transition>(0, 0);
        t->init(rm);
    } else if (rm >= 0) {
        room_goto_ext(rm, 0, true);
    }
}
