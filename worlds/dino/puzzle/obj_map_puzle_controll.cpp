/*
 * Runs a drag puzzle from layout to praise. on_create asks the virtual make_ methods for the
 * setup, board, slots and parts, so a derived puzzle changes its types without touching the
 * layout. Hints then run in a loop: start_helper sets alarm 1, hint speaks and may show a hand,
 * and the voice's end raises user event 15, which calls start_helper again. Parts break that loop
 * with stop_helper when pressed and resume it on release or landing. The last landing sets alarm
 * 2, which leads to finish and hands the stage over to the board.
 */
#include "worlds/dino/puzzle/obj_map_puzle_controll.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/platform.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_hnd.h"
#include "shell/praise.h"
#include "shell/snd.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/puzzle/obj_map_puzle_el.h"
#include "worlds/dino/puzzle/obj_map_puzle_part.h"
#include "worlds/dino/puzzle/obj_map_puzzle.h"
#include "worlds/dino/puzzle/puzzle_pack.h"

namespace {
std::string one_to_four() { return std::to_string(irandom_range(1, 4)); }
} // namespace

obj_map_puzle_controll* drag_puzzle_controller() { return instance_find<obj_map_puzle_controll>(); }

DragPuzzleSetup obj_map_puzle_controll::make_setup() const {
    DragPuzzleSetup s;
    s.name = get_name_map();
    s.pack_key = "map_" + s.name;
    s.folder = "games/dino/maps/" + s.name + "/";
    s.slot_names = "spr_partC_";
    s.tutor_flag = "tutor_map_puzzle";
    s.snd_start = "gc_map_drag_start";
    s.snd_success = "gc_map_drag_success";
    s.snd_fail = "gc_map_drag_fail";
    std::tie(s.board_x, s.board_y) = get_map_pos(s.name);
    return s;
}

obj_map_puzzle* obj_map_puzle_controll::make_board(double x, double y) {
    return instance_create<obj_map_puzzle>(x, y, 1);
}
obj_map_puzle_el* obj_map_puzle_controll::make_slot(double x, double y, double d) {
    return instance_create<obj_map_puzle_el>(x, y, d);
}
obj_map_puzle_part* obj_map_puzle_controll::make_part(double x, double y) {
    return instance_create<obj_map_puzle_part>(x, y, -10);
}

// With the tutorial on, the first hint waits for user event 15 at the voice's end; otherwise the
// countdown starts while the voice is still playing.
void obj_map_puzle_controll::play_intro() {
    const std::string voice =
        "dino/game/puzzle_map/ph_lets_assemble_map_" + std::to_string(irandom_range(1, 2));
    if (tutorial) {
        fsnd_play(voice, id, 15);
    } else {
        fsnd_play(voice);
        start_helper();
    }
}

// The setup has to be filled first, since the tutorial flag, the board position and the file names
// are read from it.
void obj_map_puzle_controll::on_create() {
    sound_session_open();
    dino_reseed();
    setup = make_setup();
    tutorial = tutor_flag(setup.tutor_flag) == 0;
    map_name = setup.name;
    const std::string stem = setup.folder;
    auto* b = make_board(setup.board_x, setup.board_y);
    b->contour = loadSprite(stem + "spr_c_" + map_name + "_0.png", "spr_contour");
    // The id is kept, not the pointer, so finish can look the board up again and skip it if it is
    // gone.
    board = b->id;
    map_x = b->x;
    map_y = b->y;

    const auto& rows = get_dino_puzzle_pack(setup.pack_key);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        auto* slot = make_slot(map_x + r.dx, map_y + r.dy, r.depth);
        slot->ind = r.index;
        // The file goes by part index, the global name by row number: row 0 of "map_map_na_1" has
        // index 5, so it loads "spr_pc_map_na_1_5_0.png" as "spr_partC_0".
        slot->sprite_index =
            loadSprite(stem + "spr_pc_" + map_name + "_" + std::to_string(r.index) + "_0.png",
                       setup.slot_names + std::to_string(i));
    }

    // A shuffled list of row numbers gives each row exactly one part. With the order 2, 0, 1 the
    // top cell holds the part of row 2.
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    array_shuffle(order);
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& r = rows[order[i]];
        // Cells are centred across the bar at 170, 330, 490 and so on below the view's top. This
        // spot also becomes the part's home, to which it glides back.
        auto* part = make_part(global.view_x + bar_full / 2, global.view_y + 170 + cell_step * i);
        part->controller = id;
        part->pos = static_cast<int>(i);
        part->ind = r.index;
        const std::string k = std::to_string(r.index);
        part->sprite_index = loadSprite(stem + "spr_p_" + map_name + "_" + k + "_0.png", "spr_part_" + k);
        for (const auto& other : rows)
            if (other.index == r.index) part->tar_depth = other.depth;
        // At least 1, so a picture that failed to load cannot cause a division by zero below. A
        // picture 324 by 100 gives 162 / 324 = 0.5 and 132 / 100 = 1.32, so its scale is 0.5.
        const double w = std::max(1, sprite_get_width(part->sprite_index));
        const double h = std::max(1, sprite_get_height(part->sprite_index));
        // Small pictures keep their size in the bar.
        part->bar_scale = std::min({1.0, (bar_full - 8) / w, (bar_item_height - 8) / h});
        part->image_xscale = part->image_yscale = part->bar_scale;
    }

    first_start_help = true;
    play_intro();
    dino_send("1_enter");
    bar_width = 0;
    // Only x moves; xstart keeps the cell's centre, so the parts slide in from the left by
    // themselves as the bar widens.
    with<obj_map_puzle_part>([](obj_map_puzle_part& p) { p.x -= 250; });
}

// The first tutorial hint comes after 10 ticks, later ones after the help_timer setting. Calling
// this again restarts the countdown, since it overwrites the alarm.
void obj_map_puzle_controll::start_helper() {
    alarm[1] = first_start_help && tutorial ? 10 : dino_seconds(global.help_timer);
}

void obj_map_puzle_controll::stop_helper() {
    with<obj_hnd>([](obj_hnd& h) {
        event_user(h, 0);
        // A hand kept to run on to its end must not drop a piece the child may be holding now.
        if (!h.destroyed()) h.drug_obj = noone;
    });
    alarm[1] = -1;
}

void obj_map_puzle_controll::on_step() {
    // Each step covers 30% of what is left: 0, 51, 86.7 and on towards 170. Hiding aims at -20
    // because easing towards 0 would never quite arrive, and on_draw stops only at 0 or below.
    bar_width += ((bar_hide ? -20 : bar_full) - bar_width) * 0.3;
    dino_pause_release();
}

void obj_map_puzle_controll::on_alarm(int n) {
    if (n == 1) hint();
    if (n == 2) event_user(*this, 0);
}

void obj_map_puzle_controll::on_user(int n) {
    if (n == 15) start_helper();
    if (n == 0) finish();
}

// Returning early leaves alarm 1 unset. That is fine while a part is held, because its release
// calls start_helper, and once the bar hides no hint is wanted.
void obj_map_puzle_controll::hint() {
    if (bar_hide) return;
    bool held = false;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) { held |= p.md; });
    if (held) return;

    std::string voice;
    if (tutorial)
        voice = first_start_help ? "dino/helper/puzzle/ph_light_tutor_puzzle_2"
                                 : "dino/helper/puzzle/ph_light_tutor_puzzle_" + one_to_four();
    else
        voice = (irandom(1) == 0 ? "dino/helper/puzzle/ph_light_tutor_puzzle_"
                                 : "dino/inspiration/ph_continue_") +
                one_to_four();
    fsnd_play(voice, id, 15);

    std::vector<obj_map_puzle_part*> candidates;
    bool placed = false;
    with<obj_map_puzle_part>([&](obj_map_puzle_part& p) {
        // A part whose centre is outside the view is passed over, so the hand never starts from a
        // cell the child cannot see.
        if (p.y < global.view_y || p.y > global.view_y2) return;
        if (p.mt_enable)
            candidates.push_back(&p);
        else
            placed = true;
    });
    if (!candidates.empty()) {
        obj_map_puzle_part* p = candidates[irandom(static_cast<int>(candidates.size()) - 1)];
        obj_map_puzle_el* target = nullptr;
        with<obj_map_puzle_el>([&](obj_map_puzle_el& s) {
            if (s.ind == p->ind) target = &s;
        });
        // Without a matching slot the voice still plays, but no hand appears.
        if (target) {
            dino_send("4_hint_detail_" + std::to_string(p->ind));
            auto* hand = instance_create<obj_hnd>(p->x, p->y);
            hand->type = "drug";
            hand->end_point = obj_hnd::Point{target->x, target->y};
            // The hand carries the real part only in the tutorial and while no placed part is in
            // view; otherwise it just shows the movement.
            if (tutorial && !placed) hand->drug_obj = p->id;
        }
    }
    first_start_help = false;
}

// Reached 15 ticks after a landing that left no part to place. Saving the flag turns the tutorial
// off for later puzzles that share it, and the board receives user event 1 through rand_insp to
// open the next stage.
void obj_map_puzle_controll::finish() {
    instance_destroy_all<obj_map_puzle_el>();
    bar_hide = true;
    global.setting.set_number(setup.tutor_flag, 1);
    save_map(global.setting, setting_file);
    rand_insp(board, 1);
    if (auto* b = instance_get_as<obj_map_puzzle>(board)) b->draw_contour = false;
    on_finished();
}

void obj_map_puzle_controll::on_room_end() {
    dino_send("102_exit");
    ss_stop();
}

void obj_map_puzle_controll::on_draw() {
    if (bar_width <= 0) return;
    draw_set_colour(0);
    draw_set_alpha(0.5);
    draw_rectangle(global.view_x, global.view_y, global.view_x + bar_width,
                   global.view_y + global.game_height, false);
    // Colour and alpha are shared drawing state, so they go back to white and opaque for whatever
    // is drawn next.
    draw_set_alpha(1);
    draw_set_colour(0xFFFFFF);
}
