/*
 * Runs the dock puzzle from the parts in the bar to the lowering of the finished barge. Creation
 * finds where the barge's silhouette stands, then gives each pack row a part in the bar and a slot
 * measured from that silhouette. A part dropped near its slot marks it filled at once, but reports
 * through user event 1 only when its flight ends, and the last report starts the finish. Voices
 * and the hint hand call back through user events to lead into the next step.
 */
#include "worlds/island/dock_puzzle/obj_pzl_controller.h"

#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/io/debug.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/mediation_child.h"
#include "shell/obj_hnd.h"
#include "shell/snd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/dock_puzzle/obj_pzl_el.h"
#include "worlds/island/dock_puzzle/obj_pzl_lift.h"
#include "worlds/island/dock_puzzle/obj_pzl_trans.h"
#include "worlds/island/dock_puzzle/puzzle_pack.h"

namespace {
constexpr int contour_w = 420, contour_h = 300; // every barge's silhouette on the lift
} // namespace

void obj_pzl_controller::on_create() {
    tutor = tutor_flag("tutor_puzzle") == 0;
    key = get_island_trans_name(true);
    snd_pick = scr_load_stream("snd_pick", "option/gc_drag_start.ogg", false, false);
    snd_place = scr_load_stream("snd_place", "option/gc_drag_success.ogg", false, false);
    snd_fail = scr_load_stream("snd_fail", "option/gc_drag_fail.ogg", false, false);
    snd_lift_down = scr_load_stream("snd_lift_down", "game/gc_platform_down.ogg", false, false);
    alarm[0] = 15;
    // Comes before the loop, whose banner corners need the contour's place, and before the barge,
    // which looks up by name the picture loaded here.
    place_contour();

    std::vector<PuzzleRow> rows = get_island_puzzle_pack(key);
    // Shuffling changes only the places in the bar: a part and its slot share the row's index, and
    // that pairs them.
    array_shuffle(rows);
    const std::string folder = "boats/puzzle/" + key + "/";
    int k = 1;
    for (const PuzzleRow& r : rows) {
        const std::string n = std::to_string(r.index);
        int spr = scr_load_sprite("spr_boat_part_" + n, folder + "spr_p_" + n + ".png");
        auto* el = instance_create<obj_pzl_el>(0, 0, -23);
        el->index = r.index;
        el->setup(spr, k++);
        PuzzleSlot s;
        s.dx = r.dx;
        s.dy = r.dy;
        s.index = r.index;
        s.order = r.order;
        s.outline = scr_load_sprite("spr_boat_cpart_" + n, folder + "spr_pc_" + n + ".png");
        slots.push_back(s);
        // The top left corner the part will have in its slot, taken at full size and not at the
        // bar's scale.
        banner_corners.push_back({contour_x + r.dx - sprite_get_width(spr) / 2.0,
                                  contour_y + r.dy - sprite_get_height(spr) / 2.0});
    }
    // Runs the banner check, which needs the complete list of corners.
    event_user(*this, 5);

    create_obj_sprite("spr_dock_house", "games/island/dock/spr_bg_puzzle_workshop.png", 973, 288, 20);
    create_obj_sprite("spr_dock_back", "games/island/dock/bg_tech_back.json", 512, 288, 21);
    auto* fg = create_obj_sprite("spr_dock_front", "games/island/dock/bg_tech_fg.json", 512, 288, 0);
    fg->visible = false; // drawn by the controller, under the bar
    front = fg->id;
    lift = instance_create<obj_pzl_lift>(512, 288, 15)->id;
    boat = instance_create<obj_pzl_trans>(582, 288, 14)->id;
}

// Lines the silhouette up with the barge's opaque pixels, by their left and bottom edges. The box
// is measured with the barge at x 512 but it stands at 582, hence the 70; y is 288 in both. With a
// box left of 300 and a width of 420 the contour's x is 300 + 70 + 210 = 580.
void obj_pzl_controller::place_contour() {
    const std::string anim = "boats/animation/" + key + "/" + key + "_dock_2.json";
    boat_spr = scr_load_sprite("spr_boat_animation", anim);
    contour_spr = scr_load_sprite("spr_boat_contour", "boats/puzzle/" + key + "/spr_c_" + key + ".png");
    std::array<double, 4> box{};
    if (!get_island_anim_tran_pos(boat_spr, box)) {
        // A pose with nothing opaque (a placeholder) gives no box: the contour stands on the boat.
        dlog("dock puzzle: no opaque pixel in dock_idle_4 of " + anim + ", contour at the boat");
        contour_x = 582;
        contour_y = 288;
        return;
    }
    // A placeholder stands where the barge's silhouette would, so the slots stay on the barge.
    contour_x = box[0] + 70 + sprite_width_or(contour_spr, contour_w) / 2;
    contour_y = box[3] - sprite_height_or(contour_spr, contour_h) / 2;
}

// After the last landing the bar closes by a tenth of the remaining way per step. With view_x at
// -100, 185 becomes 156.5 on the first step; once the width drops below 0 both the easing and the
// drawing stop.
void obj_pzl_controller::on_step() {
    if (complete && bar_w > 0) bar_w += (global.view_x - bar_w) * 0.1;
}

void obj_pzl_controller::on_alarm(int n) {
    if (n == 0)
        voicePlay("island/sound/voice/ph_lets_assemble_" + std::to_string(irandom_range(1, 3)), false, 0, id,
                  2);
    else if (n == 1)
        show_hint();
}

void obj_pzl_controller::on_user(int n) {
    switch (n) {
    case 1:
        // Counts landings, not drops, so the lift waits for the last flight. The equality lets the
        // finish run on one landing only.
        if (++placed == static_cast<int>(slots.size())) finish();
        break;
    case 2:
        voicePlay("island/sound/boat/" + get_island_trans_name(false), false, 0, id, 3);
        break;
    case 3: {
        bool holding = false;
        with<obj_pzl_el>([&](obj_pzl_el& e) { holding = holding || e.held; });
        // A timer already running is left alone, and a part in the hand means the player needs no
        // hint yet. The tutorial waits 18 steps, otherwise 180.
        if (alarm[1] <= 0 && !holding) alarm[1] = tutor ? 18 : 180;
        break;
    }
    case 4:
        // Restarts the timer even if it is running. The drop of the last part arms it too, as that
        // part has not landed yet; the hint then finds no part left and does nothing.
        if (!all_placed()) alarm[1] = tutor ? 300 : 480;
        break;
    case 5:
        banner_check();
        break;
    default:
        break;
    }
}

// Picks at random among the unplaced parts that are on screen, since a long bar can run below the
// room, and sends the hand from the part to its slot. The hand's callback is event 4, so hints
// repeat until a part is picked up.
void obj_pzl_controller::show_hint() {
    std::vector<obj_pzl_el*> cands;
    with<obj_pzl_el>([&](obj_pzl_el& e) {
        if (!e.placed && e.y >= 0 && e.y <= room_height - 100) cands.push_back(&e);
    });
    if (cands.empty()) return;
    obj_pzl_el* e = cands[irandom(static_cast<int>(cands.size()) - 1)];
    int s = first_slot(e->index);
    if (s < 0) return;
    auto* h = instance_create<obj_hnd>(e->x, e->y);
    h->type = "drug";
    h->end_point = obj_hnd::Point{contour_x + slots[s].dx, contour_y + slots[s].dy};
    h->callback_obj = id;
    h->callback_ev = 4;
    if (tutor) voicePlay("island/sound/ph_light_tutor_puzzle_" + std::to_string(irandom_range(1, 4)));
}

// Called when a part is picked up; its release arms the timer again through event 4.
void obj_pzl_controller::cancel_hint() {
    alarm[1] = -1;
    with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
}

// Gives the first match in list order, not the nearest. The result indexes slots, which keep their
// order after creation. A distance of exactly 70 is a miss.
int obj_pzl_controller::slot_near(int index, double px, double py) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        const PuzzleSlot& s = slots[i];
        if (s.filled || s.index != index) continue;
        if (std::hypot(contour_x + s.dx - px, contour_y + s.dy - py) < 70) return static_cast<int>(i);
    }
    return -1;
}

int obj_pzl_controller::first_slot(int index) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].filled && slots[i].index == index) return static_cast<int>(i);
    return -1;
}

// Compares the parts' corners with a rectangle at the view's top left and hides the banner at the
// first one inside it. Without a mediation object or a window size the rectangle is 500 x 200.
void obj_pzl_controller::banner_check() {
    double w = 500, h = 200;
    auto* m = mediation_get();
    double sw = window_get_width(), sh = window_get_height();
    if (m && sw > 0 && sh > 0) {
        // Window pixels become game units, plus a margin of 5: a 320 px banner in a 1280 px window
        // with a game width of 1024 gives 256 + 5 = 261.
        w = m->b_width * global.game_width / sw + 5;
        h = m->b_height * global.game_height / sh + 5;
    }
    const double vx = global.view_x, vy = global.view_y;
    for (const auto& c : banner_corners) {
        if (c[0] < vx || c[0] > vx + w || c[1] < vy || c[1] > vy + h) continue;
        mediation_event(0);
        banner_off = true;
        show_debug_message("Auto check banner set FALSE!");
        global.gameProgress.set_number("puzzle_disable_banner_" +
                                           std::to_string(global.cur_ship.value_or(0)) + "_" +
                                           std::to_string(global.cur_ship_stage.value_or(0)),
                                       0);
        save_game_progress();
        return;
    }
}

void obj_pzl_controller::on_room_start() {
    // The ad controller places the banner of a banner room at room start, after this creation.
    if (banner_off) mediation_event(0);
}

void obj_pzl_controller::finish() {
    complete = true;
    if (auto* l = instance_get_as<obj_pzl_lift>(lift)) l->play("liftdown", false);
    if (auto* b = instance_get_as<obj_pzl_trans>(boat)) {
        // Both names are tried, as play refuses one the skeleton lacks; with both present the
        // second is the one that runs. Leaving the resting pose also makes the barge visible,
        // which takes over from the parts destroyed below.
        b->play("dock_liftdown");
        b->play("dock_liftdown_1");
    }
    with<obj_pzl_el>([](obj_pzl_el& e) { instance_destroy(&e); });
    snd(snd_lift_down);
    voicePlay("island/sound/voice/gc_inspiration_" + std::to_string(irandom_range(1, 10)));
}

// The bar goes over the dock front and the outlines over both. Colour and alpha are put back
// because they would carry over into later drawing.
void obj_pzl_controller::on_draw() {
    if (Instance* fg = instance_get(front)) fg->draw_self();
    if (bar_w > 0) {
        draw_set_colour(0);
        draw_set_alpha(0.5);
        draw_rectangle(global.view_x, global.view_y, global.view_x + bar_w, global.view_y2, false);
        draw_set_alpha(1);
        draw_set_colour(0xFFFFFF);
    }
    if (all_placed()) return;
    for (const PuzzleSlot& s : slots)
        if (!s.filled) draw_sprite(s.outline, 0, contour_x + s.dx, contour_y + s.dy);
}
