/*
 * Runs the game of hammering bent propeller blades straight. on_create makes five blades, three of
 * them bent, and the hammer. A tap on a blade becomes a beat in queque; user event 5 moves the
 * oldest beat into now_beat and starts the hammer, on_step glides the hammer to that point, and
 * scr_vint_tuc applies the strike. Each blade carries two counters: heal_buffer falls when a
 * strike is queued, heal when it lands, so taps and hints look at the first and the end of the
 * game at the second.
 */
#include "worlds/island/repair/obj_vint_controller.h"

#include <algorithm>
#include <numeric>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "shell/obj_inter_transition.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/repair/blur_back.h"
#include "worlds/island/repair/obj_repair_controller.h"
#include "worlds/island/repair/repair_tables.h"
#include "worlds/island/repair/vint_parts.h"

namespace {
constexpr double vx = 512, vy = 310;

// Steps until the next hint, shorter in the tutorial.
int arm_time(bool tutorial) { return tutorial ? 300 : 480; }
} // namespace

void obj_vint_controller::on_create() {
    frame_create("spr_yak_planshet");
    first_beat = true;
    spr_back = scr_load_sprite("spr_yak_back", "repair/vint/spr_vint_bg.png");
    spr_vint_centr = scr_load_sprite("spr_vint_centr", "repair/vint/spr_vint_os.png");
    spr_blade = scr_load_sprite("spr_vint_anim", "repair/vint/vint_kuski.json");
    mt_global = true;
    auto* hub = instance_find<obj_repair_controller>();
    boat_color = get_repair_boat_color(hub ? hub->trans_name : "");
    std::vector<int> idx{0, 1, 2, 3, 4};
    for (int k = 0; k < 3; ++k)
        array_shuffle(idx);
    // Dropping the first two of the shuffled indices leaves three different blades to bend: 3 1 4
    // 0 2 bends 4, 0 and 2.
    idx.erase(idx.begin(), idx.begin() + 2);
    for (int i = 0; i < 5; ++i) {
        auto* b = instance_create<obj_vint_el>(vx, vy, depth - 1);
        b->ind = i;
        // Five blades share the circle, so blade 3 stands at 216 degrees. def_angle keeps this
        // rest angle while image_angle turns during the closing.
        b->def_angle = b->image_angle = 72 * i;
        b->rest_x = b->prev_x = vx;
        b->rest_y = b->prev_y = vy;
        b->sprite_index = spr_blade;
        b->image_speed = 0;
        const bool bent = std::find(idx.begin(), idx.end(), i) != idx.end();
        // A strike takes 0.5, so 1.5 means three strikes. Halves are exact in a double, which lets
        // random_needy_blade compare heal_buffer with 0 directly. action counts landed strikes, so
        // a straight blade starts at 3, where a bent one ends.
        b->heal = b->heal_buffer = bent ? 1.5 : 0;
        b->action = bent ? 0 : 3;
        b->type = irandom_range(1, 3);
        // The blades keep alpha 0 until show_content sets it to 1.
        b->image_alpha = 0;
        b->set_look();
        vint_els[i] = b->id;
    }
    // Must follow the loop: the shadow is drawn from the poses of the blades in vint_els.
    make_shadow();
    molot = instance_create<obj_vint_molot>(700, 288, depth - 2)->id;
    frame_snapshot();
    queque.clear();
    now_beat = {};
    sndPlay("games/island/sound/game/repair/gc_start");
    // The last two arguments ask for user event 4 on this window when the voice ends; that event
    // arms the first hint.
    voicePlay("island/sound/ph_repair_screw_start_" + std::to_string(irandom_range(1, 2)), false, 0, id, 4);
}

// Counts strikes that have landed, not those still queued; a blade that no longer exists adds
// nothing.
double obj_vint_controller::heal_sum() {
    double s = 0;
    for (int b : vint_els)
        if (auto* e = instance_get_as<obj_vint_el>(b)) s += e->heal;
    return s;
}

void obj_vint_controller::make_shadow() {
    const int w = sprite_exists(spr_back) ? sprite_get_width(spr_back) : 900,
              h = sprite_exists(spr_back) ? sprite_get_height(spr_back) : 480;
    const int s = surface_create(w, h);
    // Without a surface the previous shadow, if there is one, stays in use.
    if (s < 0) return;
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    shader_set(shd_colf);
    // The blades are drawn round the surface centre at def_angle, not image_angle, so the shadow
    // matches the propeller at rest and draw_propeller can turn it as a whole.
    for (int b : vint_els)
        if (auto* e = instance_get_as<obj_vint_el>(b))
            if (SkeletonInstance* k = e->skeleton())
                skeleton_draw_pose(k->data_ptr(), k->animation(), 0, "default",
                                   {w / 2.0, h / 2.0, e->image_xscale, e->image_yscale, e->def_angle});
    shader_reset();
    surface_reset_target();
    // The blades are copied into a sprite first, because the same surface is then cleared to
    // receive the soft shadow made from them.
    const int sil = sprite_create_from_surface(s, 0, 0, w, h, 0, 0);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_soft_shadow(sil, w, 0.7);
    surface_reset_target();
    sprite_delete(sil);
    delete_sprite(spr_shadow);
    // The origin lies in the middle, so drawing the shadow at an angle turns it about the
    // propeller's axis.
    spr_shadow = sprite_create_from_surface(s, 0, 0, w, h, w / 2.0, h / 2.0);
    surface_free(s);
}

// Draws from the bottom up: shadow, blades, centre piece. The angle turns only the shadow and the
// centre piece; the blades use their own image_angle, which draw_closing sets beforehand.
void obj_vint_controller::draw_propeller(double py, double angle) {
    if (sprite_exists(spr_shadow)) draw_sprite_ext(spr_shadow, 0, vx, py, 1, 1, angle, 0xFFFFFF, 1);
    for (int b : vint_els)
        if (auto* e = instance_get_as<obj_vint_el>(b)) {
            if (e->drozh_bol) e->draw_at(e->prev_x, e->prev_y, 0.5);
            e->draw_at(e->x, e->y, 1);
        }
    // The centre piece follows the first blade, so it moves along when the blades do.
    const auto* first = instance_get(vint_els[0]);
    draw_sprite_ext(spr_vint_centr, 0, first ? first->x : vx, first ? first->y : py, 1, 1, angle, 0xFFFFFF,
                    1);
}

void obj_vint_controller::draw_background_at_rest() {
    draw_sprite_ext(spr_back, 0, vx, vy, 1, 1, 0, boat_color, 1);
}

void obj_vint_controller::draw_content_at_rest() {
    draw_propeller(vy, 0);
    if (Instance* m = instance_get(molot))
        if (SkeletonInstance* s = m->skeleton())
            skeleton_draw_pose(s->data_ptr(), "idle", 0, "default", {m->x, m->y, 0.7, 0.7, 0});
}

void obj_vint_controller::show_content() {
    for (int b : vint_els)
        if (Instance* e = instance_get(b)) e->image_alpha = 1;
    if (Instance* m = instance_get(molot)) m->image_alpha = 1;
}

void obj_vint_controller::draw_content() {
    draw_background_at_rest();
    draw_propeller(vy, vint_angle);
}

void obj_vint_controller::draw_closing() {
    // Ties one full turn to the fade: alpha 1 gives 0 degrees, 0.25 gives 270 and 0 gives 360. The
    // max keeps a negative alpha from turning it further.
    vint_angle = 360 * (1 - std::max(0.0, image_alpha));
    draw_sprite_ext(spr_back, 0, vx, out_y + 22, 1, 1, 0, boat_color, 1);
    for (int b : vint_els)
        if (auto* e = instance_get_as<obj_vint_el>(b)) {
            e->image_angle = e->def_angle + vint_angle;
            // The previous position is moved too and drozh_bol cleared, so no second copy of a
            // blade is drawn at its old place.
            e->x = e->prev_x = e->rest_x;
            e->y = e->prev_y = out_y + 22;
            e->drozh_bol = false;
        }
    draw_propeller(out_y + 22, vint_angle);
    draw_front_at(out_y);
}

void obj_vint_controller::on_step() {
    // The glide: the hammer reaches the strike's point within the first 13 frames of its action.
    auto* m = instance_get_as<obj_vint_molot>(molot);
    if (!m || !m->busy) return;
    SkeletonInstance* s = m->skeleton();
    if (!s || s->animation() != "action") return;
    // The share of the remaining distance grows with the frame: half of it at frame 6.5, all of it
    // from frame 13 on, so the hammer ends exactly on the point.
    const double k = std::min(1.0, s->frame() / 13);
    m->x += (now_beat.x - m->x) * k;
    m->y += (now_beat.y - m->y) * k;
}

void obj_vint_controller::on_alarm(int n) {
    if (n == 1)
        mt_global = true;
    else if (n == 4)
        show_hint();
    else
        repair_window::on_alarm(n);
}

void obj_vint_controller::on_room_end() {
    // Switched back on by alarm 1, which on_room_start sets to one step.
    mt_global = false;
    repair_window::on_room_end();
}

void obj_vint_controller::on_user(int n) {
    switch (n) {
    case 0:
        repair_window::on_user(0);
        for (int b : vint_els)
            if (auto* e = instance_get_as<obj_vint_el>(b)) e->drozh_bol = false;
        break;
    case 2:
        make_shadow();
        break;
    case 4:
        if (tutorial) {
            voicePlay("island/sound/ph_light_tutor_auto_repair_screw");
            alarm[4] = 90;
        } else {
            alarm[4] = 420;
        }
        break;
    case 5:
        // Takes the next strike, or, with nothing queued, frees the hammer and starts the hint
        // timer again.
        if (auto* m = instance_get_as<obj_vint_molot>(molot); m && !queque.empty()) {
            now_beat = queque.front();
            queque.pop_front();
            if (SkeletonInstance* s = m->skeleton()) s->set_animation("action");
            sndPlay("games/island/sound/game/repair/gc_hammer");
            m->busy = true;
        } else {
            if (m) m->busy = false;
            alarm[4] = arm_time(tutorial);
        }
        break;
    default:
        repair_window::on_user(n);
    }
}

void obj_vint_controller::queue_beat(int blade, double px, double py) {
    // Marks are added in the order of the beats, and scr_vint_tuc removes the oldest one at each
    // strike, so the two lists must be filled together. The hint timer stops while strikes are
    // pending.
    queque.push_back({blade, px, py});
    alarm[4] = -1;
    if (auto* m = instance_get_as<obj_vint_molot>(molot)) {
        m->add_mark(px, py);
        m->alarm[2] = -1;
    }
}

int obj_vint_controller::random_needy_blade() {
    std::vector<int> needy;
    // Goes by heal_buffer, so a blade whose remaining strikes are already queued is not chosen.
    for (int b : vint_els)
        if (auto* e = instance_get_as<obj_vint_el>(b); e && e->heal_buffer != 0) needy.push_back(b);
    return needy.empty() ? noone : needy[irandom(static_cast<int>(needy.size()) - 1)];
}

void obj_vint_controller::on_mt_global_press(int) {
    // Taps before the window is open would lower the buffers of blades no strike can reach yet.
    if (instance_exists<obj_inter_transition>() || !vis || heal_sum() <= 0) return;
    auto* m = instance_get_as<obj_vint_molot>(molot);
    const bool rested = !m || m->rests();
    // With a limit of 1, one strike can wait while another is in progress, since event 5 takes the
    // running one out of the queue.
    if (queque.size() < que_limit) {
        for (int b : vint_els) {
            auto* e = instance_get_as<obj_vint_el>(b);
            if (!e || !e->hit(mt_mouse_x, mt_mouse_y)) continue;
            queue_beat(b, mt_mouse_x, std::clamp(mt_mouse_y, 150.0, static_cast<double>(room_height)));
            // A tap on a blade needing no more strikes still queues a beat, but leaves its buffer
            // at 0 and signals a random needy blade instead, unless an obj_hnd is present.
            if (e->heal_buffer > 0) {
                e->heal_buffer -= 0.5;
                first_beat = false;
            } else if (!instance_exists<obj_hnd>()) {
                if (Instance* o = instance_get(random_needy_blade())) event_user(*o, 0);
            }
            // One tap counts for one blade, even where two overlap.
            break;
        }
    }
    // Runs even if the tap hit nothing; with an empty queue it just restarts the hint timer.
    if (rested) event_user(*this, 5);
}

bool obj_vint_controller::scr_vint_tuc(double hx, double hy) {
    auto* m = instance_get_as<obj_vint_molot>(molot);
    if (m && !m->metka_que.empty()) {
        instance_destroy(m->metka_que.front());
        m->metka_que.erase(m->metka_que.begin());
    }
    // A strike on a blade already straight skips the repair, yet the blades still shake below.
    if (auto* e = instance_get_as<obj_vint_el>(now_beat.blade); e && e->heal > 0) {
        ++e->action;
        auto anim = [&](double ax, double ay, double angle, const std::string& name) {
            auto* a = instance_create<obj_empty_anim>(ax, ay, e->depth - 1);
            a->sprite_index = spr_blade;
            a->image_angle = angle;
            a->cut = {50, 20, room_width - 50.0, room_height - 20.0};
            a->has_cut = true;
            if (SkeletonInstance* s = a->skeleton()) s->set_animation(name);
        };
        anim(hx, hy, 0, "action_dust");
        // Uses the type the blade had until now, before a new one is drawn: the first strike on a
        // blade of type 2 plays "action_1_2".
        anim(e->x, e->y, e->image_angle,
             "action_" + std::to_string(e->action) + "_" + std::to_string(e->type));
        e->type = irandom_range(1, 3);
        e->set_look();
        e->heal -= 0.5;
        // The shadow is remade after a blade's first and third strikes and left alone after the
        // second.
        if (e->action != 2) event_user(*this, 2);
    }
    for (int b : vint_els)
        if (auto* e = instance_get_as<obj_vint_el>(b)) e->shake();
    // True only once the last strike has landed, not when it is queued.
    return heal_sum() <= 1e-5;
}

void obj_vint_controller::show_hint() {
    if (!vis) {
        alarm[4] = 5;
        return;
    }
    if (auto* e = instance_get_as<obj_vint_el>(random_needy_blade())) {
        e->kurva = true;
        e->kurva_t = 0;
        e->kurva_hand = false;
        auto* m = instance_get_as<obj_vint_molot>(molot);
        // The first tutorial hint makes the strike itself, with the same bookkeeping as a tap:
        // queue, lower the buffer, start a resting hammer.
        if (tutorial && first_beat && queque.size() < que_limit) {
            const auto p = e->help_point();
            queue_beat(e->id, p[0], p[1]);
            e->heal_buffer -= 0.5;
            first_beat = false;
            if (!m || m->rests()) event_user(*this, 5);
        } else {
            voicePlay("island/sound/ph_repair_screw_help_" + std::to_string(irandom_range(1, 3)));
        }
    }
    // Has to come last, since queue_beat switches this timer off.
    alarm[4] = arm_time(tutorial);
}

void obj_vint_controller::finish() {
    // A repeated call during the closing must not start it again.
    if (final_out) return;
    sndPlay("games/island/sound/game/repair/gc_propeller");
    start_close();
    event_user(*this, 0);
}

void obj_vint_controller::on_destroy() {
    delete_sprite(spr_shadow);
    // The window owns the blades and the hammer, so they go with it.
    for (int b : vint_els)
        instance_destroy(b);
    instance_destroy(molot);
    repair_window::on_destroy();
}
