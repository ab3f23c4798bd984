/*
 * Sets up the loading stage and carries it from the transports' arrival to the barge's departure.
 * on_create builds the arm, barge, locomotive and pieces or piles from the stage tables, and the
 * arm stays locked until arrived() has been called twice. From then on user events drive it: 0
 * schedules a hint, 2 cancels it and 1 counts a placement. Each placement redraws the cargo into
 * one picture hung on the barge's skeleton, and the last one runs finish(). Progress is held in
 * the globals stock_gruz_num_placed and stock_gruz_num_all, and the picture in stock_surf_spr.
 */
#include "worlds/island/crane/obj_stock_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/expected_size.h"
#include "core/global.h"
#include "core/obj_spr.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/obj_hnd.h"
#include "shell/snd_play.h"
#include "worlds/island/chain/island_chain.h"
#include "worlds/island/chain/island_loader.h"
#include "worlds/island/crane/obj_stock_arm.h"
#include "worlds/island/crane/obj_stock_item.h"
#include "worlds/island/crane/obj_stock_item_kucha.h"
#include "worlds/island/crane/obj_stock_train.h"
#include "worlds/island/crane/stock_tables.h"

namespace {
// Side of the square cargo picture. The barge's bone sits at its centre, so cargo more than 350
// pixels from the bone on either axis is cut off.
constexpr int snapshot_size = 700;

// The start row of an entry, or the fallback the stage logs when a table is short.
StockPos start_row(const std::vector<StockPos>& rows, size_t i) {
    if (i < rows.size()) return rows[i];
    dlog("crane stage: no start row " + std::to_string(i), "No item pos get_gruz_start_pos()");
    // Missing rows line up to the left, 200 apart: entry 0 gets x -320, entry 1 gets -520.
    return {-120 - 200.0 * (static_cast<double>(i) + 1), -120, 1};
}
StockPos end_row(const std::vector<StockPos>& rows, size_t i) {
    if (i < rows.size()) return rows[i];
    dlog("crane stage: no slot row " + std::to_string(i), "No item end pos get_gruz_end_pos()");
    // Missing slots run leftward from 300 in steps of 100, so entry 2 gets 100.
    return {300 - 100.0 * static_cast<double>(i), 100, 1};
}

SkelTransform at(const Instance& i) { return {i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle}; }
} // namespace

void obj_stock_controller::on_create() {
    // The count outlives the room as a global, so it starts again from 0 here, before a placement
    // can compare it.
    global.stock_gruz_num_placed = 0;
    const std::vector<std::string> items = get_stock_items();
    const std::vector<StockPile> piles = get_stock_kucha_data();
    const std::vector<StockPos> starts = get_gruz_start_pos(), ends = get_gruz_end_pos();
    key = get_island_trans_name(true);

    sndPlay("games/island/sound/dock_in/" + key + "_dock_in");
    voicePlay("island/sound/ph_stock_lets_" + std::to_string(irandom_range(1, 2)), false, 0, id, 3);

    stack.clear();
    get_stock_stack(*this);
    vag_info = get_stock_train_nabor();
    global.stock_vag_cnt = static_cast<int>(vag_info.size());

    // The ground lies below both the view and the room: with both ending at 768, place_ypos is
    // 868. The train and the bucket's lowest point are measured from it.
    place_ypos = std::max(global.view_y_2 + 10, room_height + 100.0);
    create_obj_sprite("spr_stock_back", "games/island/boats/background/sea.json", 512, 200, 21);
    auto* ground =
        create_obj_sprite("spr_dock_ground", "games/island/stock/stock_bg.png", 512, place_ypos + 10, -8);
    // The origin moves to the bottom centre, so the picture stands on its y whatever its height. A
    // skeleton keeps its own origin.
    if (sprite_exists(ground->sprite_index) && !sprite_is_skeletal(ground->sprite_index))
        sprite_set_offset(ground->sprite_index, sprite_get_width(ground->sprite_index) / 2.0,
                          sprite_get_height(ground->sprite_index));

    // Piles in the table mean a bucket stage. The item loop and the hints branch on this too.
    is_kovsh = !piles.empty();
    auto* a = instance_create<obj_stock_arm>(512, 120, -20);
    arm = a->id;
    // Moved after creation on purpose: the arm's on_create has already taken 512 as home_x, and
    // from here it waits out of view on the right.
    a->x = global.view_x_2 + 140;
    a->is_kovsh = is_kovsh;
    if (is_kovsh) {
        a->sprite_index = scr_load_sprite("spr_stock_arm_kruk", "stock/arm/kovsh.json");
        a->play("idle_open");
        // At -10 the bucket's front position lies behind the locomotive at -11, whereas the hook's
        // default of -15 is in front of it.
        a->min_depth = -10;
        // The whole pouring job counts as one placement, because the arm sends event 1 once no
        // pile needs loads. With the hook each piece counts.
        global.stock_gruz_num_all = 1;
    } else {
        a->sprite_index = scr_load_sprite("spr_stock_arm_kruk", "stock/arm/hook.json");
        a->play("idle");
        global.stock_gruz_num_all = static_cast<int>(items.size());
    }

    auto* b = instance_create<obj_stock_boat>(530, 240, 10);
    boat = b->id;
    // The barge is drawn at 0.7, which bake_snapshot has to undo for the cargo.
    b->image_xscale = b->image_yscale = 0.7;
    b->sprite_index =
        scr_load_sprite("spr_stock_boat", "boats/animation/" + key + "/" + key + "_dock_1.json");
    if (!b->play("stock_in")) {
        // A barge whose skeleton could not be read shows the loaders' stand-in and is loaded all
        // the same: it docks and sails out at once, and what it takes stays drawn on it.
        dlog("crane stage: no barge skeleton for " + key + ", the stand-in barge is loaded");
        stand_in_if_unreadable(*b);
    }

    auto* loco = instance_create<obj_stock_train>(global.view_x - 400, place_ypos - 90, -11);
    locomotive = loco->id;
    loco->is_locomotive = true;
    loco->width = obj_stock_train::locomotive_width;
    loco->sprite_index = scr_load_sprite("spr_stock_train", "stock/trains/loko.json");
    loco->play("action");
    const double w = loco->width, rw = room_width;
    const int p = path_add();
    path_set_closed(p, false);
    path_add_point(p, loco->x, loco->y, 40);
    path_add_point(p, 500, loco->y, 35);
    // The stops close in on the right edge while the speed values fall from 40 to 2. With a room
    // 1024 wide and w at 220, this point is at about 797 and the last at about 928.
    path_add_point(p, 500 + 0.7 * (rw - w / 2.2 - 500), loco->y, 20);
    path_add_point(p, rw - w / 2.3, loco->y, 2);
    loco->my_path = p;

    for (size_t i = 0; i < items.size(); ++i) {
        const StockPos s = start_row(starts, i);
        const std::string n = std::to_string(i);
        const int spr = scr_load_sprite("stock_item_" + n, "stock/items/" + items[i]);
        if (is_kovsh) {
            // Start rows are offsets from the locomotive's starting place and depth, so everything
            // loaded stands in line with the train.
            auto* k =
                instance_create<obj_stock_item_kucha>(loco->x + s[0], loco->y + s[1], loco->depth + s[2]);
            k->sprite_index = spr;
            k->name = items[i];
            k->ind = static_cast<int>(i);
            k->item_type_index = i < piles.size() ? piles[i][0] : 0;
            k->my_end_pos = s;
            // The sign picks the role: 3 makes an "out" pile holding 3 loads, -3 an "in" pile that
            // needs 3. A 0 gives an "in" pile that needs nothing and so counts as full. Without a
            // row the item is a source of 1.
            const int loads = i < piles.size() ? piles[i][1] : 1;
            if (loads > 0) {
                k->kucha_have = loads;
                k->kucha_type = "out";
                k->whole = true;
            } else {
                k->kucha_need = -loads;
                k->kucha_type = "in";
            }
        } else {
            auto* it = instance_create<obj_stock_item>(loco->x + s[0], loco->y + s[1], loco->depth + s[2]);
            it->sprite_index = spr;
            it->name = items[i];
            it->ind = static_cast<int>(i);
            it->my_end_pos = end_row(ends, i);
        }
    }
}

void obj_stock_controller::arrived() {
    // Acts on exactly the second call; a third or later one changes nothing.
    if (++transport_in_end != 2) return;
    if (auto* a = instance_get_as<obj_stock_arm>(arm)) {
        a->mt_enable = true;
        a->start_lock = false;
    }
}

void obj_stock_controller::widen_band(double left, double right) {
    // The band can grow but not shrink, so calls may come in any order. The arm pours when its x
    // is inside it.
    left_brd_place = std::min(left_brd_place, left);
    right_brd_place = std::max(right_brd_place, right);
}

void obj_stock_controller::on_user(int n) {
    switch (n) {
    case 0:
        // The first hint comes after 10 steps, later ones after 5 seconds: 300 steps at a room
        // speed of 60.
        alarm[0] = hint_armed_once ? 5 * room_speed : 10;
        hint_armed_once = true;
        break;
    case 1:
        placement_done();
        break;
    case 2:
        // A negative alarm is off, so no hint appears until event 0 sets it again.
        alarm[0] = -1;
        with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
        break;
    case 3:
        voicePlay("island/sound/boat/" + get_island_trans_name());
        break;
    default:
        break;
    }
}

void obj_stock_controller::on_alarm(int n) {
    if (n == 0) show_hint();
}

void obj_stock_controller::show_hint() {
    if (voice_to_stp != noone && instance_exists(voice_to_stp)) {
        // While the last hint's voice is still there, the hint tries again in 10 steps instead of
        // talking over it.
        alarm[0] = 10;
        return;
    }
    auto* a = instance_get_as<obj_stock_arm>(arm);
    if (!a) return;
    // The hand starts from the arm's place, so the hint waits until the arm is free and within 20
    // of home.
    if (a->md || a->busy || std::abs(a->x - a->home_x) > 20) {
        alarm[0] = 10;
        return;
    }
    // Leaves the alarm unset, so the hints stop once everything is placed.
    if (global.stock_gruz_num_placed >= global.stock_gruz_num_all) return;
    hint_flip = !hint_flip;
    auto* h = instance_create<obj_hnd>(a->x, a->y + 20);
    h->type = "drug";
    h->callback_obj = id;
    h->callback_ev = 0;
    // The flag turns over at each hint, so the voice comes with every second one.
    if (!hint_flip)
        voice_to_stp = voicePlay(std::string(is_kovsh ? "island/sound/ph_shopment_grab_help_"
                                                      : "island/sound/ph_shopment_hook_help_") +
                                 std::to_string(irandom_range(1, 2)));
    std::optional<obj_hnd::Point> end;
    if (is_kovsh) {
        with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
            if (!end && k.kucha_type == "out" && k.kucha_have > 0) end = obj_hnd::Point{k.x, k.bbox().top};
        });
    } else {
        with<obj_stock_item>([&](obj_stock_item& it) {
            if (!end && !it.placed) end = obj_hnd::Point{it.x, it.y};
        });
    }
    // With no target left, the end point is 2 pixels to the right, so it still differs from the
    // start.
    h->end_point = end ? *end : obj_hnd::Point{h->x + 2, h->y};
}

void obj_stock_controller::placement_done() {
    global.stock_gruz_num_placed += 1;
    if (!instance_exists<obj_hnd>() && voice_to_stp != noone) stop_voice(voice_to_stp);
    auto* a = instance_get_as<obj_stock_arm>(arm);
    const double min_scale = a ? a->min_scale : 0.8;
    // Asked once, before the pieces change: with an "items" slot the barge's picture shows the
    // cargo and the pieces stop drawing themselves; without one they stay drawn.
    const bool baked = cargo_slot();
    with<obj_stock_item>([&](obj_stock_item& it) {
        if (!it.zahvachen || it.placed) return;
        // Must be set before the stack is arranged and the picture is baked, since both take
        // placed pieces only.
        it.placed = true;
        it.image_xscale = it.image_yscale = min_scale;
        it.drawn = !baked;
        it.zahvachen = false;
    });
    if (baked) with<obj_stock_item_kucha>([](obj_stock_item_kucha& k) { k.visible = false; });

    // The stack group: the placed members fill the group's slots in its order.
    if (auto* b = instance_get(boat)) {
        std::vector<obj_stock_item*> members;
        for (int idx : stack)
            with<obj_stock_item>([&](obj_stock_item& it) {
                if (it.ind == idx && it.placed) members.push_back(&it);
            });
        const std::vector<StockPos> ends = get_gruz_end_pos();
        for (size_t k = 0; k < members.size(); ++k) {
            // The k-th placed member gets the slot of the k-th stack entry, not its own. With a
            // stack of 4, 2, 7 and pieces 2 and 7 placed, 2 takes the slot of 4 and 7 the slot of
            // 2, so the group fills without gaps.
            const StockPos s = end_row(ends, static_cast<size_t>(stack[k]));
            members[k]->x = b->x + s[0];
            members[k]->y = b->y + s[1];
        }
    }
    // Comes after the stack has moved its members, so the picture shows their new places.
    bake_snapshot();
    // Frees the hook for the next piece, and keeps the release sent by finish() from reaching this
    // one again.
    if (a) a->item_in_zahvat = noone;
    if (global.stock_gruz_num_placed == global.stock_gruz_num_all)
        finish();
    else
        event_user(*this, 0);
}

bool obj_stock_controller::cargo_slot() {
    Instance* b = instance_get(boat);
    SkeletonInstance* s = b ? b->skeleton() : nullptr;
    return s && s->data().find_slot("items") >= 0;
}

void obj_stock_controller::bake_snapshot() {
    auto* b = instance_get_as<obj_stock_boat>(boat);
    SkeletonInstance* s = b ? b->skeleton() : nullptr;
    if (!s) return;
    BoneState bone;
    if (!s->bone_room("items", at(*b), bone)) {
        // With no bone found, the barge's own position serves as the centre.
        bone.world_x = b->x;
        bone.world_y = b->y;
    }
    // Back to front by the slots' depth offsets: the largest is drawn first.
    std::vector<double> offsets;
    with<obj_stock_item>([&](obj_stock_item& it) { offsets.push_back(it.my_end_pos[2]); });
    with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
        // Source piles are left out because they are not cargo on the barge.
        if (k.kucha_type == "in") offsets.push_back(k.my_end_pos[2]);
    });
    std::sort(offsets.begin(), offsets.end(), std::greater<>());
    std::vector<Instance*> order;
    for (double o : offsets) {
        Instance* pick = nullptr;
        with<obj_stock_item>([&](obj_stock_item& it) {
            // Exact comparison works here because o was copied unchanged from these same fields.
            if (!pick && it.my_end_pos[2] == o) pick = &it;
        });
        if (!pick)
            with<obj_stock_item_kucha>([&](obj_stock_item_kucha& k) {
                if (!pick && k.kucha_type == "in" && k.my_end_pos[2] == o) pick = &k;
            });
        if (pick && std::find(order.begin(), order.end(), pick) == order.end()) order.push_back(pick);
    }

    const int surf = surface_create(snapshot_size, snapshot_size);
    // If no surface can be made, the barge keeps the cargo picture it had.
    if (surf < 0) return;
    surface_set_target(surf);
    // Clears to full transparency, so the barge shows through around the cargo.
    draw_clear_alpha(0, 0);
    // Shifts room positions so the bone falls on 350, 350: a bone at 600, 300 gives offsets -250
    // and 50.
    const double ox = snapshot_size / 2.0 - bone.world_x, oy = snapshot_size / 2.0 - bone.world_y;
    for (Instance* e : order) {
        auto* it = dynamic_cast<obj_stock_item*>(e);
        // A pile counts once it holds all its loads; a piece once it is placed.
        const bool in = it ? it->placed : dynamic_cast<obj_stock_item_kucha*>(e)->kucha_need <= 0;
        if (in)
            draw_sprite_ext(e->sprite_index, 0, e->x + ox, e->y + oy, e->image_xscale, e->image_yscale, 0,
                            0xFFFFFF, 1);
    }
    surface_reset_target();
    // The old picture is deleted before its handle is overwritten, otherwise nothing could free
    // it.
    if (sprite_exists(global.stock_surf_spr)) sprite_delete(global.stock_surf_spr);
    global.stock_surf_spr = sprite_create_from_surface(surf, 0, 0, snapshot_size, snapshot_size, 0, 0);
    surface_free(surf);
    // The picture's centre stands for the bone; the barge is drawn scaled, its cargo is not. The
    // bone's room scale already holds the barge's own.
    const std::string name = "spr_gruz" + std::to_string(global.stock_gruz_num_placed);
    const double sx = bone.world_xscale, sy = bone.world_yscale;
    // The inverse scale cancels the bone's: at 0.7 the factor is about 1.43, so cargo 100 wide
    // appears 100 wide. A scale of 0 uses 1 to avoid the division.
    s->add_sprite_attachment(name, global.stock_surf_spr, 0, 0, 0, sx != 0 ? 1 / sx : 1, sy != 0 ? 1 / sy : 1,
                             0);
    s->set_attachment("items", name);
}

void obj_stock_controller::finish() {
    finished = true;
    if (auto* a = instance_get_as<obj_stock_arm>(arm)) {
        // Sent while md may still be set, because event 14 returns at once without it.
        event_user(*a, 14);
        a->mt_enable = false;
        a->md = false;
        // Sends the arm off to the right, as before the transports arrived.
        a->start_lock = true;
    }
    if (auto* b = instance_get_as<obj_stock_boat>(boat)) b->play("stock_out");
    sndPlay("games/island/sound/dock_out/" + key + "_dock_out");
    voicePlay("island/sound/voice/gc_inspiration_" + std::to_string(irandom_range(1, 10)));
    with<obj_stock_train>([](obj_stock_train& t) {
        event_user(t, 1);
        t.play("action");
    });
    // Stays last: the release above can make the arm send event 0, which schedules a hint, and
    // this cancels it.
    event_user(*this, 2);
}

void obj_stock_controller::on_room_end() {
    // An unfinished stage drops its cargo picture, and -1 keeps the dead handle from being used.
    // After a full load the picture stays in the global beyond this room.
    if (global.stock_gruz_num_placed < global.stock_gruz_num_all && sprite_exists(global.stock_surf_spr)) {
        sprite_delete(global.stock_surf_spr);
        global.stock_surf_spr = -1;
    }
}
