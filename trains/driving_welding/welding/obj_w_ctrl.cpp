/*
 * Prepares the welding room: it picks a vehicle and one of six crack variants, turns the table
 * rows into seam geometry, and renders the crack, weld and polish pictures. The order in on_create
 * matters, because the pictures need the loaded sprites and the geometry, and obj_w_dm needs the
 * finished pictures and check points. Later objects reach the seam points, the path, the colour
 * rows and the pictures through w_ctrl, so this instance has to stay for as long as they work.
 * on_room_end deletes the rendered pictures and the path.
 */
#include "trains/driving_welding/welding/obj_w_ctrl.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/sprite_loading.h"
#include "engine/gfx/blend.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/primitive.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/gfx/surface.h"
#include "engine/motion/path.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/world.h"
#include "trains/driving_welding/welding/crack_geometry.h"
#include "trains/driving_welding/welding/obj_w_dm.h"
#include "trains/driving_welding/welding/obj_w_helper.h"
#include "trains/driving_welding/welding/obj_w_svarka.h"
#include "trains/driving_welding/welding/obj_w_trans.h"
#include "trains/driving_welding/welding/tool_parts.h"
#include "trains/driving_welding/welding/vehicle_tables.h"
#include "trains/station_building/building_voices.h"

#ifndef GAME_WELDING_SHADER_DIR
#define GAME_WELDING_SHADER_DIR "trains/driving_welding/welding/shaders"
#endif

std::optional<std::pair<std::string, int>> welding_forced_pick;

const std::vector<std::string>& welding_vehicles() {
    static const std::vector<std::string> v = {
        "g10_blue_freight_car",        "g11_glass_car",     "g13_green_freight_car",      "g21_garbage_truck",
        "g28_platform_with_container", "g29_technical_car", "g35_platform_with_container"};
    return v;
}

obj_w_ctrl* w_ctrl() { return instance_find<obj_w_ctrl>(); }

namespace {
const std::string dir = "games/trains/welding/";

int welding_shader(const char* name) {
    // The static flag registers the shader folder on the first call only.
    static bool added = false;
    if (!added) {
        added = true;
        gfx_add_shader_dir(GAME_WELDING_SHADER_DIR);
    }
    return shader_find(name);
}

// A canvas as a picture with its origin at its centre; the canvas is freed at once.
int take_picture(int surf, int w, int h) {
    const int spr = sprite_create_from_surface(surf, 0, 0, w, h, w / 2.0, h / 2.0);
    surface_free(surf);
    return spr;
}

// On success the new canvas stays the drawing target until the caller resets it. On failure it
// returns -1 with no target set, so the caller can simply leave.
int begin_canvas(int w, int h) {
    const int s = surface_create(w, h);
    if (s < 0) return -1;
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    return s;
}
} // namespace

void obj_w_ctrl::on_create() {
    // Choice.
    const auto& keys = welding_vehicles();
    // irandom includes its upper bound, hence the size minus one: seven vehicles give 0 to 6, and
    // irandom(5) gives the six variants 0 to 5.
    transport = keys[size_t(irandom(int(keys.size()) - 1))];
    ind = irandom(5);
    // A forced variant is clamped, so 9 becomes 5, and the pick is cleared so that the next room
    // is random again.
    if (welding_forced_pick) {
        transport = welding_forced_pick->first;
        ind = std::clamp(welding_forced_pick->second, 0, 5);
        welding_forced_pick.reset();
    }
    // Scene.
    create_obj_spr("spr_welding_bg", dir + "rm2_1_puzzle_bg.png", 10, 1, 512, 288);
    if (get_bg_doski_bool(transport))
        create_obj_spr("spr_puzzle_bg_1", dir + "rm2_2_1_gas_station_bg_2_flooring.png", 9, 1, 512, 499);
    map = scr_weld_paths_v1(transport);
    dmap = scr_weld_draw_points_v1(transport);
    color_info = scr_get_trans_cloud_pos_and_color(transport);
    drop_spr = load_sprite("spr_drop", dir + "cloud/spr_drop_2.png");
    for (int i = 0; i < 5; ++i)
        crack_spr[size_t(i)] = load_sprite("crack_spr_" + std::to_string(i),
                                           dir + "spr_cracks/spr_crack" + std::to_string(i + 1) + ".png");
    kapla_spr[0] = load_sprite("kapla_spr_0", dir + "drop/drop_1.png");
    kapla_spr[1] = load_sprite("kapla_spr_1", dir + "drop/drop_2.png");
    shlif_spr = load_sprite("slif_spr", dir + "polish_metal.png");
    svarka_spr = load_sprite("spr_svarka_st", dir + "instruments/minigame_welding.json");
    grinder_spr = load_sprite("spr_grinder", dir + "instruments/grinder.json");
    car_spr = load_sprite("spr_weld_trans", dir + "animations/" + transport + "_garage.json");
    auto* trans = instance_create<obj_w_trans>(512, 288, 0);
    trans->sprite_index = car_spr;
    trans->freeze();
    car = trans->id;

    // Seam and geometry.
    const CrackGeometry g = crack_geometry(map[size_t(ind)], dmap[size_t(ind)]);
    trig_points = g.seam;
    svar_path = path_add();
    path_set_closed(svar_path, false);
    // The path holds the same four points as trig_points; the grinder's demo looks for the nearest
    // one by index 0 to 3.
    for (const CrackPoint& p : g.seam)
        path_add_point(svar_path, p[0], p[1], 10);
    surf_w = g.surf_w;
    surf_h = g.surf_h;
    coord_centr = g.centre;
    x = g.centre[0];
    y = g.centre[1];
    coord_surf = g.corner;
    ppoints = g.ppoints;
    draw_coords_kapl = g.drops;
    col_gr_list = g.checks;
    // Rendering reads ppoints and draw_coords_kapl, so it has to follow both assignments. The drop
    // list can be emptied afterwards because the weld picture now contains the drops.
    render_pictures();
    draw_coords_kapl.clear();

    // Actors.
    auto* dm = instance_create<obj_w_dm>(x, y, -1);
    // setup copies the pictures' ids and the check points, so this object's own list can be
    // cleared right after.
    dm->setup(sprites, col_gr_list);
    col_gr_list.clear();
    auto* w = instance_create<obj_w_svarka>(global.game_width + 300, y, -5);
    w->sprite_index = svarka_spr;
    w->image_xscale = w->image_yscale = 0.7;
    w->set_anim("idle");
    event_user(*w, 1);
    instance_create<obj_w_helper>(0, 0);
    instance_create<obj_w_sfx>(0, 0);
    alarm[10] = 1;
}

// The pictures build on each other: the weld starts from the crack and the polish from the weld.
// If a canvas cannot be made, the remaining entries of sprites stay at -1.
void obj_w_ctrl::render_pictures() {
    const int w = surf_w, h = surf_h;
    // The crack: black quads, then the pieces along its two long sides, cut to each edge's span.
    int s = begin_canvas(w, h);
    if (s < 0) return;
    draw_primitive_begin(pr_trianglelist);
    // Neighbouring quads share two points: they use points 0 to 3, 2 to 5 and 4 to 7. Each is
    // drawn as the triangles a, b, c and a, c, d.
    for (int q = 0; q < 3; ++q) {
        const CrackPoint& a = ppoints[size_t(2 * q)];
        const CrackPoint& b = ppoints[size_t(2 * q + 1)];
        const CrackPoint& c = ppoints[size_t(2 * q + 2)];
        const CrackPoint& d = ppoints[size_t(2 * q + 3)];
        for (const CrackPoint* p : {&a, &b, &c, &a, &c, &d})
            draw_vertex_colour((*p)[0], (*p)[1], 0x000000, 1);
    }
    draw_primitive_end();
    const int cut = shader_find("shd_rectCutOutSmooth");
    const double piece_w = sprite_exists(crack_spr[0]) ? sprite_get_width(crack_spr[0]) : 40;
    // Entries 0, 2 and 4 run along one long side and entries 1, 3 and 5 along the other. The first
    // side is turned by 180 degrees below so that its pieces face the opposite way.
    const int edges[6][2] = {{2, 1}, {3, 0}, {5, 2}, {4, 3}, {6, 5}, {7, 4}};
    for (int e = 0; e < 6; ++e) {
        const CrackPoint& p = ppoints[size_t(edges[e][0])];
        const CrackPoint& q = ppoints[size_t(edges[e][1])];
        // c is the edge length measured in pieces at scale 0.85: an edge of 170 with pieces 40
        // wide gives 170 / 34 = 5. An edge of no length is skipped, as c is a divisor below.
        const double c = point_distance(p[0], p[1], q[0], q[1]) / (0.85 * piece_w);
        if (c <= 0) continue;
        const double turn = (e == 0 || e == 2 || e == 4) ? -180 : 0;
        // This local dir is an angle and hides the folder prefix of the same name.
        const double dir = point_direction(p[0], p[1], q[0], q[1]) + turn;
        shader_set(cut);
        // The cut limits are sorted because an edge may run in either direction.
        shader_set_uniform_f(shader_get_uniform(cut, "v_rect"), float(std::min(p[0], q[0])), 0.f,
                             float(std::max(p[0], q[0])), 600.f);
        shader_set_uniform_f(shader_get_uniform(cut, "f_border"), 3.f);
        // Two extra places at each end make sure the edge is covered up to its corners; with c =
        // 5, i runs from -2 to 6. The shader trims what sticks out.
        for (int i = -2; i < c + 2; ++i)
            draw_sprite_ext(crack_spr[size_t(irandom(4))], 0, p[0] + (q[0] - p[0]) * i / c,
                            p[1] + (q[1] - p[1]) * i / c, 0.85, 0.85, dir, 0xFFFFFF, 1);
        shader_reset();
    }
    surface_reset_target();
    sprites[0] = take_picture(s, w, h);

    // The weld: the crack with every drop over it, fully opaque.
    s = begin_canvas(w, h);
    if (s < 0) return;
    // The pictures have their origin at the centre, so half the width and height puts this one
    // exactly over the canvas.
    draw_sprite(sprites[0], 0, w / 2.0, h / 2.0);
    const int opaque = welding_shader("shd_set_alfa_1");
    shader_set(opaque);
    // The four numbers of a drop are x, y, scale and angle.
    for (const auto& d : draw_coords_kapl)
        draw_sprite_ext(kapla_spr[size_t(irandom(1))], 0, d[0], d[1], d[2], d[2], d[3], 0xFFFFFF, 1);
    shader_reset();
    surface_reset_target();
    sprites[1] = take_picture(s, w, h);

    // The polish: the weld's shape in the metal's colours.
    s = begin_canvas(w, h);
    if (s < 0) return;
    draw_sprite(sprites[1], 0, w / 2.0, h / 2.0);
    // With alpha writing off, the tiles change only the colours and the weld's outline survives in
    // the alpha. It must be switched on again before anything else is drawn.
    gpu_set_colorwriteenable(true, true, true, false);
    draw_sprite_tiled(shlif_spr, 0, 0, 0);
    gpu_set_colorwriteenable(true, true, true, true);
    surface_reset_target();
    sprites[2] = take_picture(s, w, h);
}

void obj_w_ctrl::on_alarm(int n) {
    if (n == 10) voice_start_gm(5, transport);
}

void obj_w_ctrl::on_room_end() {
    // Setting each id to -1 keeps a second call from deleting the same picture again.
    for (int& s : sprites) {
        if (sprite_exists(s)) sprite_delete(s);
        s = -1;
    }
    if (path_exists(svar_path)) path_delete(svar_path);
    svar_path = -1;
    map.clear();
    dmap.clear();
}
