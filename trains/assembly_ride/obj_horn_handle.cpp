#include "trains/assembly_ride/obj_horn_handle.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "trains/assembly_ride/obj_pedal.h"
#include "trains/assembly_ride/obj_we_we_locom.h"
#include "trains/assembly_ride/ride_hints.h"
#include "trains/assembly_ride/ride_world.h"

void obj_we_we_tros::on_create() {
    mtObj::on_create();
    sprite_index = load_sprite("spr_we_we_tros", "games/mg_passagers/ruchka_gudka.png", false, 1, 0.0, 0.0);
    my_start_y_pos = my_ypos = y;
    // Usable once the first horn hint has shown it, or from the first departure.
    mt_enable = false;
}

void obj_we_we_tros::on_alarm(int n) {
    if (n == 0 || n == 8) event_user(*this, 14);
    if (n == 1) {
        mt_enable = true;
        if (md) ride_release_finger(*this);
        draw_hand = false;
    }
}

void obj_we_we_tros::on_step() { y += 0.3 * (my_ypos - y); }

void obj_we_we_tros::on_user(int n) {
    if (n == 15) with<obj_we_we_locom>([](obj_we_we_locom& o) { o.horn_pull(); });
    if (n == 14) {
        with<obj_we_we_locom>([](obj_we_we_locom& o) { o.horn_release(); });
        helper_active = false;
    }
}

void obj_we_we_tros::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
    if (draw_hand) draw_sprite(builtin_sprite("spr_hand", 2), 1, x + 50, y + 300);
}

void obj_we_we_tros::on_mt_press(int) {
    obj_pedal* p = ride_pedal();
    if (md || (p && p->md)) {
        // A hint's pull that is refused is over: left set, the flag would lock the pedal.
        if (!md) helper_active = false;
        return;
    }
    md = true;
    my_ypos += 50;
    if (!helper_active)
        if (auto* h = ride_hints()) h->we_we_need_help = false; // the child has found the horn
    event_user(*this, 15);
}

void obj_we_we_tros::on_mt_global_release(int) {
    if (!md) return;
    md = false;
    my_ypos = my_start_y_pos;
    event_user(*this, 14);
}
