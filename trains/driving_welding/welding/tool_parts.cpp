/*
 * Provides the movement paths, trigger disc, hoses and sound player used by the welding tools. A
 * path is held by an int in its tool: tool_path and tool_bob free the old one before storing a new
 * one, and -1 means none. Triggers and hoses are instances of their own that copy their tool's
 * position in the end step.
 */
#include "trains/driving_welding/welding/tool_parts.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/shapes.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/runtime/path_run.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/snd_play.h"

double view_l() { return global.view_x; }
double view_t() { return global.view_y; }
double view_r() { return room_width / 2.0 + global.game_width / 2.0; }
double view_b() { return room_height / 2.0 + global.game_height / 2.0; }

void tool_path(Instance& inst, int& owned, double tx, double ty, double speed, double factor) {
    tool_path_free(inst, owned);
    owned = path_add();
    path_set_closed(owned, false);
    // Starts at the instance's present place, so it doesn't jump when the path begins.
    path_add_point(owned, inst.x, inst.y, factor);
    path_add_point(owned, tx, ty, factor);
    path_start(inst, owned, speed, 0, true);
}

void tool_path_free(Instance& inst, int& owned) {
    if (owned < 0) return;
    // Ended before deletion, and only if the instance is running this very path; a different path
    // goes on undisturbed.
    if (inst.path_index == owned) path_end(inst);
    path_delete(owned);
    owned = -1;
}

void tool_bob(Instance& inst, int& owned) {
    tool_path_free(inst, owned);
    owned = path_add();
    // Closed, so the tool goes 20 px down and back to where it started.
    path_set_closed(owned, true);
    path_add_point(owned, inst.x, inst.y, 100);
    path_add_point(owned, inst.x, inst.y + 20, 100);
    path_start(inst, owned, 1, 0, true);
}

bool tool_at(const Instance& inst, const std::array<double, 2>& place) {
    // Rounded, so a path that ends at 99.8 still counts as having reached 100.
    return std::round(inst.x) == std::round(place[0]) && std::round(inst.y) == std::round(place[1]);
}

int tool_trigger(Instance& tool, int& picture, int trigger, double cx, double cy, double r) {
    // The picture doubles as the sign that the trigger was built. If making it failed, the next
    // call tries again and replaces the trigger.
    if (sprite_exists(picture)) return trigger;
    picture = make_circle_picture(cx, cy, r);
    instance_destroy(trigger);
    auto* t = instance_create<obj_w_trigger>(tool.x, tool.y);
    t->parent = tool.id;
    t->sprite_index = picture;
    t->image_angle = tool.image_angle;
    return t->id;
}

int make_circle_picture(double cx, double cy, double r) {
    const int s = surface_create(512, 512);
    if (s < 0) return -1;
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    draw_set_colour(0xFFFFFF);
    draw_circle(cx, cy, r, false);
    surface_reset_target();
    // The origin is 128, 128 and not the middle of the surface, so a circle drawn around that
    // point is centred on its instance.
    const int spr = sprite_create_from_surface(s, 0, 0, 512, 512, 128, 128);
    surface_free(s);
    return spr;
}

void obj_w_trigger::on_end_step() {
    if (Instance* p = instance_get(parent)) {
        x = p->x;
        y = p->y;
    }
}

void obj_w_hose::setup(int segments, const char* file, const char* name, double ox, double oy, double a,
                       double b, double fy) {
    sprite_index = load_sprite(name, file);
    visible = true;
    off_x = ox;
    off_y = oy;
    bend_a = a;
    bend_b = b;
    x3 = 1300;
    y3 = fy;
    // Comes last, as it needs the sprite loaded above.
    textured_curve_init4p(*this, segments, sprite_index);
}

void obj_w_svarka_hose::on_create() {
    setup(80, "games/trains/welding/hose/spr_hose_svarka.png", "spr_w_hose_svarka", 200, 62, 160, 100, -96);
}
void obj_w_hose_grinder::on_create() {
    setup(40, "games/trains/welding/hose/spr_hose_grinder.png", "spr_w_hose_grinder", 75, 45, 360, 400, -120);
}
void obj_w_hose_pulver::on_create() {
    setup(40, "games/trains/welding/hose/spr_hose_pulver.png", "spr_w_hose_pulver", 42, 100, 160, 100, -120);
}

void obj_w_hose::on_end_step() {
    Instance* t = instance_get(target);
    if (!t) return;
    x = t->x + off_x;
    y = t->y + off_y;
    const View& v = view0();
    const double tp = v.port_y, hp = v.port_h;
    // How far down the port the tool is, from 0 to 1; a port without height gives 0 instead of a
    // division by zero.
    const double c = hp > 0 ? std::clamp((y - tp) / hp, 0.0, 1.0) : 0;
    // With a port from 0 to 720 the sag lies at 432 for a tool at the top, 596 halfway and 760 at
    // the bottom, 40 px below the edge.
    const double yy = tp + 0.6 * hp + (0.4 * hp + 40) * c;
    x1 = x + bend_a;
    y1 = yy;
    // Midway between the first bend and the fixed far end, plus bend_b: for the welder's hose at x
    // 600, x1 is 760 and x2 is 1030 + 100 = 1130.
    x2 = (x1 + x3) / 2 + bend_b;
    y2 = yy;
}

void obj_w_hose::draw_hose() { draw_textured_curve4p(*this, x, y, x1, y1, x2, y2, x3, y3, 10, 0); }

void obj_w_sfx::on_user(int n) {
    // The empty first entry lets the event number 1 to 3 index the table directly.
    static const char* const loops[] = {nullptr, "games/trains/welding/sound/welding_action",
                                        "games/trains/welding/sound/gc_grinder_work",
                                        "games/trains/welding/sound/gc_grinder_work_over"};
    // Each event but 6 first sends user event 0 to the current sound; 6 plays without doing so.
    if (n != 6)
        if (Instance* s = instance_get(sfx_obj)) event_user(*s, 0);
    switch (n) {
    case 0:
        sfx_obj = noone;
        break;
    case 1:
    case 2:
    case 3:
        sfx_obj = sndPlay(loops[n], true);
        break;
    case 4:
        sfx_obj = sndPlay("games/trains/welding/sound/gc_paint_spray");
        break;
    case 6:
        sfx_obj = sndPlay("games/trains/welding/sound/bubble_disappearance");
        break;
    default:
        break;
    }
}

void w_sfx(int ev) {
    if (auto* s = instance_find<obj_w_sfx>()) event_user(*s, ev);
}
