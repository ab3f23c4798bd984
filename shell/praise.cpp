/*
 * Picks one of ten praise voices and passes its file name to a player function. Two of the pickers
 * keep their last choice in global so as not to repeat it.
 */
#include "shell/praise.h"

#include <string>

#include "core/global.h"
#include "core/random_ex.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "shell/voice_play.h"

int voice_inspiration(bool stop_first) {
    if (stop_first)
        with<obj_snd>([](obj_snd& s) {
            if (!s.voice) return;
            event_user(s, 0);
            instance_destroy(&s);
        });
    const int n = irandom_range(1, 10);
    return voicePlay("trains/inspiration/gc_inspiration_" + std::to_string(n));
}

int rand_insp(int cb_obj, int cb_ev, int pd) {
    // The first call stores a random number as if already heard, so the exclusion below has a
    // value.
    if (!global.last_insp_num) global.last_insp_num = irandom(9);
    const int n = irandom_ex(9, *global.last_insp_num);
    global.last_insp_num = n;
    return fsnd_play("dino/inspiration/gc_inspiration_" + std::to_string(n + 1), cb_obj, cb_ev, pd);
}

int randomInsp() {
    // prev_insp holds 1 to 10 but irandom_ex works from 0 to 9: after file 4 the number 3 is left
    // out, and a 6 gives file 7.
    const int n = global.prev_insp ? irandom_ex(9, *global.prev_insp - 1) + 1 : irandom_range(1, 10);
    global.prev_insp = n;
    return voice_play(false, "common/gc_inspiration_" + std::to_string(n));
}
