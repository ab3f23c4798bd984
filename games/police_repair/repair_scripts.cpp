/*
 * Holds the repairs as a table of steps and sets the controller up for one step at a time. The
 * vehicle number is an index into the table and the step number an index into that repair's list,
 * so the order of entries is part of the data. scr_repair_police turns the step's kind into an
 * action and a target, then makes the step's items. An item may be made several steps before it is
 * needed; it then waits inactive until the drag step whose number equals its numb.
 */
#include "games/police_repair/repair_scripts.h"

#include <vector>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/sprite_loading.h"
#include "engine/runtime/world.h"
#include "games/police_repair/obj_g13_control.h"
#include "games/police_repair/obj_g13_item.h"
#include "games/police_repair/obj_g13_tran.h"

namespace {
// The table fills this by position, so a new field belongs at the end with a default; one inserted
// earlier would shift the values in the existing entries.
struct Item {
    const char* file;
    double sx, sy; // start, offset from the room centre
    double dx, dy; // drop point, offset from the vehicle's centre
    int numb;      // the step in which it becomes active
    bool active = false;
    bool small = false;
    // Multiplies the controller's scale, so 1.2 draws the item a fifth larger than the others.
    double factor = 1;
    // A file in the items folder, loaded into temp_spr; null leaves that field alone.
    const char* ghost = nullptr;
    // A name handed to draw_add as it stands, not a file to load.
    const char* wire = nullptr;
};

enum class Kind { tap, tap3, drag, finale };

struct Step {
    Kind kind;
    double x = 0, y = 0; // the tap point, or the hint of a drag
    // Only the tap kinds use this size; the step script gives a drag its own fixed target of 5 by
    // 5.
    double w = 0, h = 0;
    std::vector<Item> made = {};
};

struct Repair {
    const char* name;
    std::vector<Step> steps;
};

Step tap(double x, double y, double w, double h, std::vector<Item> made = {}) {
    return {Kind::tap, x, y, w, h, std::move(made)};
}
Step tap3(double x, double y, double w, double h) { return {Kind::tap3, x, y, w, h}; }
Step drag(double x, double y, std::vector<Item> made = {}) {
    return {Kind::drag, x, y, 5, 5, std::move(made)};
}
Step finale() { return {Kind::finale}; }

// The painting tools share one start and one drop point and are made active, so a tool is ready in
// the same step that makes it. The drop point (-50, 100) repeats the hint of the painting drags;
// change both together.
Item painter(const char* file, int s, const char* wire = nullptr) {
    return {file, 270, -120, -50, 100, s, true, false, 1, nullptr, wire};
}

const std::vector<Repair>& repairs() {
    // Built on the first call and kept until exit, so references into the table stay valid between
    // calls.
    static const std::vector<Repair> table = {
        {"wheel_pump",
         {tap(-181, 90, 100, 100), tap(-187, 80, 380, 180), tap(-310, 110, 150, 150),
          tap(-310, 110, 150, 150), tap(-187, 80, 380, 180), finale()}},
        {"punctured_wheel",
         {tap(0, 120, 400, 200), tap(0, 170, 350, 100), tap(0, 170, 200, 100), tap(-10, 90, 100, 60),
          drag(-265, 80,
               {{"police1_domkrat.png", 30, 150, -265, 80, 4, true},
                {"police1_wheel.png", 250, 140, -20, -50, 8, false, false, 1.2, "police1_wheel_help.png"}}),
          tap3(-265, 80, 100, 100), tap(-20, -45, 80, 80),
          tap(-20, -50, 250, 250,
              {{"police1_bolt.png", -40, 120, -20, -45, 9, false, false, 1, "police1_bolt_help.png"}}),
          drag(-20, -50), drag(-20, -45), tap3(-265, 80, 100, 100), finale()}},
        {"change_oil",
         {tap(-210, -25, 50, 50, {{"police2_filter.png", -350, 40, -65, -30, 2}}),
          tap(-65, -30, 100, 100, {{"police2_cap.png", 320, 65, -210, -25, 3}}), drag(-65, -30),
          drag(-210, -25), drag(-38, -51, {{"police2_oil.png", 0, 0, -38, -51, 4, true}}), finale()}},
        {"replacement_candles",
         {tap(-30, 0, 200, 100, {{"police3_candle.png", 170, 20, -40, 0, 2}}), tap(-30, 0, 200, 100),
          drag(-40, 0), tap(-30, 0, 200, 100), finale()}},
        {"painting",
         {drag(-50, 100, {painter("police4_cleaner.png", 0)}),
          drag(-50, 100, {painter("police4_shlif.png", 1)}),
          drag(-50, 100, {painter("police4_shpatil.png", 2)}),
          drag(-50, 100, {painter("police4_shlif.png", 3)}),
          drag(-50, 100, {painter("police4_airbrush1.png", 4, "police4_paint")}),
          drag(-50, 100, {painter("police4_airbrush2.png", 5, "police4_paint")}),
          drag(-50, 100, {painter("police4_airbrush3.png", 6, "police4_paint")}), finale()}},
        {"windshield_replacement",
         {tap(0, 0, 350, 50,
              {{"police5_machine.png", 300, 140, 0, -60, 2, false, true},
               {"police5_prisoski.png", -250, 100, 0, -60, 3, false, true},
               {"police5_klei.png", 300, 10, 0, -60, 4, false, true},
               {"police5_glass.png", 0, 100, 0, -60, 5, false, false, 0.8}}),
          tap(0, -60, 350, 150, {{"police5_dvorniki.png", -260, -90, 0, 0, 7, false, true, 0.7}}),
          drag(0, -60, {{"police5_vtulka.png", 250, -120, 0, -60, 6, false, true, 0.9}}), drag(0, -90),
          drag(0, -60), drag(0, -60), drag(0, -60), drag(0, 0), finale()}},
        {"replace_battery",
         {tap(120, 60, 50, 150, {{"police6_akum.png", -180, -40, 170, 30, 4}}), tap(200, 60, 50, 150),
          tap(170, 80, 50, 50), tap(170, 30, 150, 150, {{"police6_bolti.png", 240, 20, 170, 80, 5}}),
          drag(170, 30), drag(170, 80),
          drag(200, 0,
               {{"police6_plus.png", 280, 40, 200, 0, 6, true, false, 1, nullptr, "police6_plus"},
                {"police6_minus.png", 60, 60, 120, 0, 7, false, false, 1, nullptr, "police6_minus"}}),
          drag(120, 0), finale()}},
        {"bulb_replacement",
         {tap(65, -15, 100, 100, {{"police7_bulb.png", -200, -50, 65, -15, 3}}),
          tap(65, -15, 100, 100, {{"police7_cap.png", 260, -150, 65, -15, 5}}), tap(110, 60, 70, 70),
          drag(110, 60), tap(120, -15, 80, 80), drag(65, -15), finale()}},
        {"pour_antifreeze",
         {tap(-175, 5, 50, 50, {{"police8_freez.png", -50, -50, -95, -75, 1}}),
          drag(-95, -65, {{"police8_cap.png", -230, 10, -175, 5, 2}}), drag(-175, 5), finale()}},
        {"headlight_replacement",
         {tap(-30, -70, 430, 190), tap(0, 50, 100, 100),
          tap(300, 100, 200, 150, {{"police9_fara.png", 0, 0, 300, 100, 3}}), drag(300, 100),
          tap(0, 50, 100, 100, {{"police6_bolti.png", 220, -140, -30, -70, 5, false, false, 1.2}}),
          drag(-30, -70), finale()}},
        {"hose_replacement",
         {tap(-130, 80, 50, 150, {{"police10_shlang.png", -180, -10, -130, 80, 2}}), tap(-130, 80, 50, 150),
          drag(-130, 80), tap(-130, 80, 50, 150), finale()}},
        {"fuse_replacement",
         {tap(-40, 35, 400, 240, {{"police11_green.png", -390, 90, -140, 0, 2}}), tap(-40, 35, 330, 190),
          drag(-140, 0), drag(-40, 0, {{"police11_orange.png", -390, 90, -40, 0, 3, true}}),
          drag(60, 70, {{"police11_red.png", -390, 90, 60, 70, 4, true}}), tap(-70, 165, 450, 150),
          finale()}},
    };
    return table;
}

// Places the item by two routes: the start is the centre plus the offset times pos_sc, while the
// drop point goes through the controller's px and py. With pos_sc 0.5, a start offset of 270 puts
// the item 135 right of the centre.
void make_item(obj_g13_control& c, const Item& it) {
    auto* i = instance_create<obj_g13_item>(c.cx() + it.sx * c.pos_sc, c.cy() + it.sy * c.pos_sc, -1);
    i->sprite_index = add_sprite(std::string("games") + "/action_repair/police/items/" + it.file);
    i->numb = it.numb;
    i->tar_x = c.px(it.dx);
    i->tar_y = c.py(it.dy);
    i->image_xscale = i->image_yscale = c.scale * it.factor;
    i->active = it.active;
    i->small = it.small;
    if (it.wire) i->draw_add = it.wire;
    if (it.ghost) i->temp_spr = add_sprite(std::string("games") + "/action_repair/police/items/" + it.ghost);
}
} // namespace

// The count includes the finale: wheel_pump has five taps and a finale, so it gives 6.
std::pair<std::string, int> get_repair_info(int n) {
    if (n < 0 || n >= static_cast<int>(repairs().size())) {
        dlog("Wrong num");
        return {"", 0};
    }
    const Repair& r = repairs()[n];
    return {r.name, static_cast<int>(r.steps.size())};
}

int repair_voice_pair(int vehicle, int step) {
    if (vehicle == 6) {
        // Steps 0 and 1 share pair 2, which puts the following steps one pair behind the general
        // rule: step 5 speaks 6, not 7. A step outside 0..7 falls back to step + 2.
        static const int pairs[] = {2, 2, 3, 4, 5, 6, 7, 7};
        return step >= 0 && step < 8 ? pairs[step] : step + 2;
    }
    return step + 2;
}

void scr_repair_police(int vehicle, obj_g13_control& c, int s) {
    if (vehicle < 0 || vehicle >= static_cast<int>(repairs().size())) {
        dlog("Wrong num");
        return;
    }
    const auto& steps = repairs()[vehicle].steps;
    if (s < 0 || s >= static_cast<int>(steps.size())) {
        dlog("wrong action number!");
        return;
    }
    const Step& st = steps[s];
    // The finale has no target and makes no items, so it returns early with the target fields
    // still as the previous step left them. The empty action replaces "click" or "set", and alarm
    // 2 is set to 120.
    if (st.kind == Kind::finale) {
        c.action_cur.clear();
        c.alarm[2] = 2 * 60;
        return;
    }
    if (st.kind == Kind::drag) {
        // Without a vehicle instance only img_cnt is skipped; the drag is still set up.
        if (auto* v = instance_find<obj_g13_tran>()) v->img_cnt = 30;
        c.action_cur = "set";
        c.tar_x = c.px(st.x);
        c.tar_y = c.py(st.y);
        // Fixed at 5, not multiplied by pos_sc as a tap area is.
        c.tar_w = c.tar_h = 5;
    } else {
        c.action_cur = "click";
        c.click_cnt = st.kind == Kind::tap3 ? 3 : 1;
        c.tar_x = c.px(st.x);
        c.tar_y = c.py(st.y);
        c.tar_w = st.w * c.pos_sc;
        c.tar_h = st.h * c.pos_sc;
    }
    // Remembers whether this step brought its own active item, which decides below whether an
    // older one has to be woken.
    bool made_active = false;
    for (const Item& it : st.made) {
        make_item(c, it);
        made_active |= it.active;
    }
    // Taps need no item, and a drag that made an active one already has what it needs. Going on in
    // that case could leave two items active at once.
    if (st.kind != Kind::drag || made_active) return;
    // Wakes the item meant for this step, which an earlier step usually made. In
    // windshield_replacement, step 2 makes only police5_vtulka.png with numb 6, inactive, so the
    // search finds police5_machine.png, made in step 0 with numb 2.
    obj_g13_item* first = nullptr;
    with<obj_g13_item>([&](obj_g13_item& i) {
        // The test on first keeps the first match, so a single item wakes even if several share
        // the number.
        if (!first && i.numb == s) first = &i;
    });
    if (first) first->active = true;
}
