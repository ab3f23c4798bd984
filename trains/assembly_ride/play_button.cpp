/*
 * Draws the Play button with an eased pulse and loads the three steam pictures, steam_7 to
 * steam_9, as spr_smoke_0 to spr_smoke_2.
 */
#include "trains/assembly_ride/play_button.h"

#include <string>

#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"

void draw_pulsing_play(const Instance& self, int& napr_anm, double& pulse) {
    if (napr_anm == 1) {
        // Easing by 5% of the gap never quite arrives, so it aims at 1.2 and turns at 1.15;
        // shrinking aims at 1 and turns at 1.05.
        pulse += (1.2 - pulse) * 0.05;
        if (pulse >= 1.15) napr_anm = 0;
    } else {
        pulse += (1 - pulse) * 0.05;
        if (pulse <= 1.05) napr_anm = 1;
    }
    draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y, pulse, pulse, self.image_angle,
                    self.image_blend, self.image_alpha);
}

void load_smoke_pictures() {
    for (int i = 0; i < 3; ++i)
        load_sprite("spr_smoke_" + std::to_string(i),
                    "games/mg_passagers/smoke/steam_grey/steam_" + std::to_string(7 + i) + ".png");
}
