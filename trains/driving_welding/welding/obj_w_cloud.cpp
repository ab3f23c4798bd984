/*
 * Introduces the painting stage: three clouds grow one after another, a drop in the vehicle's
 * colour fades in, and then the sprayer is created with that colour. The sequence advances inside
 * on_draw, so its pace follows the drawn frames, while the alarm only plays the sounds.
 */
#include "trains/driving_welding/welding/obj_w_cloud.h"

#include <string>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/welding/obj_w_ctrl.h"
#include "trains/driving_welding/welding/obj_w_pulver.h"
#include "trains/driving_welding/welding/tool_parts.h"

void obj_w_cloud::on_create() {
    for (int k = 0; k < 3; ++k)
        clouds[size_t(k)].sprite =
            load_sprite("spr_cloud_" + std::to_string(k + 1),
                        "games/trains/welding/cloud/spr_cloud" + std::to_string(k + 1) + ".png");
    if (obj_w_ctrl* c = w_ctrl()) {
        // The crack variant selects the row, whose first three numbers are red, green and blue.
        const auto& row = c->color_info.at(size_t(c->ind));
        true_col = make_colour_rgb(row.at(0).get<int>(), row.at(1).get<int>(), row.at(2).get<int>());
    }
    alarm[0] = 1;
}

void obj_w_cloud::on_alarm(int n) {
    if (n != 0) return;
    w_sfx(6);
    // The first sound comes one step after creation and two more follow 15 steps apart; the third
    // does not set the alarm again.
    if (++sounds < 3) alarm[0] = 15;
}

void obj_w_cloud::on_draw() {
    for (Cloud& c : clouds) {
        const size_t k = size_t(&c - clouds.data());
        draw_sprite_ext(c.sprite, 0, x + offsets[k][0], y + offsets[k][1], c.scale, c.scale, 0, 0xFFFFFF,
                        c.alpha);
        // Each draw closes 80% of the gap, so alpha runs 0, 0.8, 0.96, 0.992. The return below
        // holds back the later clouds and the drop until this cloud is opaque.
        c.alpha += (1 - c.alpha) * 0.8;
        c.scale += (0.32 - c.scale) * 0.8;
        if (c.alpha < 1 && !num_equal(c.alpha, 1)) return;
    }
    drop_show = true;
    drop_alpha += (1 - drop_alpha) * 0.5;
    const int drop = named_sprite("spr_drop");
    draw_sprite_ext(drop, 0, x + offsets[2][0], y + offsets[2][1], drop_scale, drop_scale, 0, true_col,
                    drop_alpha);
    // Once a sprayer exists this returns, so the drop goes on being drawn without creating another
    // one.
    if (!num_equal(drop_alpha, 1) || instance_exists<obj_w_pulver>()) return;
    if (user_data_get().first_run_tutor_welding == 0)
        voicePlay(std::string("trains/lets/ph_lets_color_") + (irandom(1) ? "2" : "1"));
    auto* p = instance_create<obj_w_pulver>(global.view_x2 + 100, global.view_y2 - 290, -50);
    p->true_color = true_col;
}
