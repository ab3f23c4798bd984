#include "games/platformer/obj_healplatf_enemy.h"

#include <algorithm>
#include <array>

#include "core/sprite_loading.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/platformer/platf_progress.h"

namespace {
struct EnemyType {
    const char* name;
    const char* file;
    double scale; // 0: faces left or right at random
    double h_width, h_up, h_down;
    double hp, hp_sk;
    int melee;
    const char* first_anim;
};

const std::array<EnemyType, 6> types{{
    {"spr_healplatf_bact_m", "games/healplatf/anim/bacterium2/bacterium2.json", 0, 44, 82, -8, 100, 28, 1,
     "walk"},
    {"spr_healplatf_bact_r", "games/healplatf/anim/bacterium1_1/bacterium1_1.json", 0.9, 40, 82, -2, 80, 16,
     0, "idle"},
    {"spr_healplatf_bact_b", "games/healplatf/anim/bacterium3/bacterium3.json", 0.8, 42, 100, -8, 200, 100, 0,
     "fly"},
    {"spr_healplatf_bact_d", "games/healplatf/anim/bacterium1_2/bacterium1_2.json", 0.9, 42, 92, -2, 90, 20,
     0, "idle"},
    {"spr_healplatf_bact_red", "games/healplatf/anim/bacterium1_3/bacterium1_3.json", 0.8, 42, 88, -4, 70, 14,
     0, "idle"},
    {"spr_healplatf_g_bact", "games/healplatf/anim/bacterium_4_2/bacterium4_2.json", 0, 50, 52, 24, 100, 28,
     1, "walk"},
}};
} // namespace

void obj_healplatf_enemy::on_create() { depth = -5; }

void obj_healplatf_enemy::on_destroy() { instance_destroy(hat); }

void obj_healplatf_enemy::on_step() {
    // Walkers and spitters settle on what is under them; the boss stays in the air.
    if (type == 2) return;
    y_speed = std::min(y_speed + 0.6, 16.0);
    y += y_speed;
    bb_update();
    ver_move(0, 0);
    if (auto* h = instance_get(hat)) {
        h->x = x;
        h->y = y - 30;
    }
}

void obj_healplatf_enemy::enemy_init(int t) {
    if (t < 0 || t >= static_cast<int>(types.size())) {
        instance_destroy(this);
        return;
    }
    type = t;
    const EnemyType& e = types[t];
    const double sk = platf().platf_stage * platf().platf_pskill;
    sprite_index = load_sprite(e.name, e.file);
    if (e.scale > 0) {
        image_xscale = image_yscale = e.scale;
    } else {
        image_xscale = choose({-1.0, 1.0});
    }
    if (SkeletonInstance* sk_inst = skeleton()) sk_inst->set_animation(e.first_anim);
    m_type = e.melee;
    max_hp = hp = e.hp + e.hp_sk * sk;
    bb_set(e.h_width, e.h_up, e.h_down);
}
