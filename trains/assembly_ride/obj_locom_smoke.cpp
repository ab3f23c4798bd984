/*
 * Plays a single puff and removes it. Alarm 0 starts it one step after creation, which leaves the
 * creator time to set type and img_blnd. Smoke is then moved, grown and faded by on_step, while
 * any other type lives until its animation ends.
 */
#include "trains/assembly_ride/obj_locom_smoke.h"

#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "trains/assembly_ride/obj_inf_sborka_controller.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

int locom_smoke_room_tint() {
    if (auto* c = instance_find<obj_inf_sborka_controller>()) return c->img_blnd;
    return smoke_white;
}

void obj_locom_smoke::on_create() { alarm[0] = 1; }

void obj_locom_smoke::on_alarm(int n) {
    if (n != 0) return;
    f = true;
    if (type != "smoke") return;
    sprite_index = named_sprite("spr_smoke_" + std::to_string(irandom(2)));
    // A tint of zero or more set by the creator wins over the room's.
    image_blend = img_blnd >= 0 ? img_blnd : locom_smoke_room_tint();
    image_xscale = image_yscale = 0.2;
    if (auto* p = instance_get_as<obj_snd>(sndPlay("games/mg_passagers/sound/smoke_snd_1")))
        if (p->sound >= 0) audio_sound_pitch(p->sound, random_range(0.9, 1.1));
}

// From an alpha of 1 a puff lasts about 50 steps, rising 200 and growing from 0.2 to about 0.95.
// The small threshold absorbs the rounding of repeated subtraction.
void obj_locom_smoke::on_step() {
    if (!f || type != "smoke") return;
    y -= 4;
    image_xscale += 0.015;
    image_yscale += 0.015;
    image_alpha -= 0.02;
    if (image_alpha <= 0.00001) instance_destroy(this);
}

void obj_locom_smoke::on_animation_end(const std::string&) {
    if (type != "smoke") instance_destroy(this);
}
