/*
 * Builds the interactive pauses of building 1, where the stage animation halts until the player
 * pulls a lever or drags a piece. get_data_interactive names the action to stop at and the one to
 * go on with, start_interactive_rolic creates the pause's instances, and after_interactive_rolic
 * moves a piece stage on to its second pause. The controller's action_next_interactive is the
 * shared state: it decides which of the two pauses is built and which files are listed. Stages 0,
 * 5 and 6 use levers, the other stages up to 7 use pieces.
 */
#include "trains/station_building/interactive_pauses.h"

#include <string>
#include <vector>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/station_building/obj_anim_interactive.h"
#include "trains/station_building/obj_anim_interactive_richag.h"
#include "trains/station_building/obj_gbuild_controll_int.h"
#include "trains/station_building/obj_gbuild_entity.h"
#include "trains/station_building/obj_puzzle_el_gbuild.h"
#include "trains/station_building/obj_richag.h"

namespace {
const std::string A = "games/trains/h1/building_int/section_1/";
const std::string B = "games/trains/h1/building_int/section_2/";
const std::string C = "games/trains/h1/building_int/section_3/";
const std::string D = "games/trains/h1/building/decor/";
const std::string E = "games/trains/interactive/";

// The stages with two piece pauses; the rest of 0 to 7 have a lever.
bool piece_stage(int s) { return s == 1 || s == 2 || s == 3 || s == 4 || s == 7; }

std::string base_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
// "stage_1_2.json" is cached as "stage_1_2_json".
std::string cache_name(const std::string& path) {
    std::string n = base_name(path);
    if (const size_t dot = n.find_last_of('.'); dot != std::string::npos) n[dot] = '_';
    return n;
}
// A name without a dot comes back whole, because substr accepts npos as its length.
std::string bare_name(const std::string& path) {
    std::string n = base_name(path);
    return n.substr(0, n.find_last_of('.'));
}

// Scene files and backgrounds share the point (512, 288), so their pictures line up without
// offsets of their own.
obj_anim_interactive* display(const std::string& file, const std::string& anim, double depth = 10) {
    auto* a = instance_create<obj_anim_interactive>(512, 288, depth);
    a->show(load_sprite(cache_name(file), file), anim);
    return a;
}

// Lever-driven animations by their place in a lever list (positions 0 to 2 only).
obj_anim_interactive_richag* driven(int position, const std::string& name, const std::string& file,
                                    const std::string& anim, double depth) {
    // Each place has its own type, so that several driven animations can be told apart. Another
    // position creates nothing and returns null.
    obj_anim_interactive_richag* r = nullptr;
    if (position == 0) r = instance_create<obj_anim_interactive_richag>(512, 288, depth);
    if (position == 1) r = instance_create<obj_anim_interactive_richag_2>(512, 288, depth);
    if (position == 2) r = instance_create<obj_anim_interactive_richag_3>(512, 288, depth);
    if (r) r->show(load_sprite(name, file), anim);
    return r;
}

// piece_pause fills this by position, so a field added or moved here shifts the values of every
// entry there.
struct PiecePause {
    std::vector<std::string> scene; // scene files, in making order
    std::string bg;
    // True when piece is a picture file of its own, false when it names an animation inside
    // piece_skeleton.
    bool picture = false;
    std::string piece;          // the picture file, or the animation of piece_skeleton
    std::string piece_skeleton; // an animation piece's file
    bool only_held = false;
    // Where the piece starts, where it has to go, and how near to that point counts.
    double sx = 0, sy = 0, tx = 0, ty = 0, radius = 100;
    // The scene's bone that is handed to the piece, and below it the index in scene of the file
    // that owns this bone.
    std::string bone;
    size_t bone_scene = 0;
    std::string slot; // shown at rest, hidden while held; the piece is then drawn only while held
};

// The first (second false) or second pause of a piece stage.
PiecePause piece_pause(int stage, bool second) {
    using P = PiecePause;
    // Stage 7 is the default branch. Callers send lever stages elsewhere first, so they do not end
    // up there.
    switch (stage) {
    case 1: {
        const std::vector<std::string> sc = {A + "stage_1_2.json"};
        const std::string bg = D + "stage_1_bg_0.png";
        // The branch starts at (50, 384) and belongs at (643, 315), with a radius of 100.
        if (!second)
            return P{sc,  bg,  true, E + "vetka1_magik_p1s2.png", "", false, 50, 384,
                     643, 315, 100,  "vetka1_magik_p1s2"};
        // The piece is an animation in the scene's own file. Both go through cache_name, so they
        // load under the same name, "stage_1_2_json".
        return P{sc, bg, false, "el_man_pzl", sc[0], true, 597, 321, 508, 366, 50, "ch_contur"};
    }
    case 2: {
        const std::vector<std::string> sc = {A + "stage_1_3.json"};
        const std::string bg = D + "stage_1_bg_0.png";
        if (!second)
            return P{sc,   bg,
                     true, E + "SAMOVARholod_p1s3.png",
                     "",   false,
                     591,  316,
                     372,  371,
                     100,  "Ogon_2_p1s6",
                     0,    "SAMOVARholod_p1s3"};
        return P{sc,  bg,  false, "el_shleif_machine",  sc[0], true, 581, 322,
                 205, 371, 70,    "5shlifMASHINKA_p1s3"};
    }
    case 3: {
        // The order matters: the piece's animation comes from file 0, while the bone belongs to
        // file 1, which is why both entries below pass 1 as bone_scene.
        const std::vector<std::string> sc = {B + "p2_stage1_g8.json", B + "p2_stage1_vokzal.json"};
        const std::string bg = D + "stage_2_bg_0.png";
        if (!second)
            return P{sc,  bg,  true, E + "DVER_old.png", "", false,     249, 381,
                     516, 399, 100,  "DVER_old",         1,  "DVER_old"};
        return P{sc, bg, false, "el_roof", sc[0], false, 244, 151, 624, 351, 70, "kr1_old", 1};
    }
    case 4: {
        const std::vector<std::string> sc = {B + "p2_stage2_g8.json", B + "p2_stage2_vokzal.json"};
        const std::string bg = D + "stage_2_bg_0.png";
        if (!second) return P{sc, bg, false, "el_shpatel", sc[0], true, 769, 402, 178, 421, 70, "SHPATEL4"};
        return P{sc,  bg,  false, "el_lepnina", sc[0], true,
                 687, 392, 250,   174,          90,    "LEPNINAverh1_g10_blue_freight_car"};
    }
    default: {
        const std::vector<std::string> sc = {C + "men_s3_stage1.json", C + "train_s3_stage1.json"};
        const std::string bg = D + "stage_3_bg_0.png";
        if (!second) return P{sc, bg, false, "el_chel_pzl1", sc[0], true, 317, 455, 472, 329, 60, "W3"};
        return P{sc, bg, false, "el_chel_pzl2", sc[0], true, 484, 322, 467, 431, 50, "W3"};
    }
    }
}

// Tells the pauses apart by the action that follows. Stage 0 has "action_3" from the start, but it
// goes to the lever code and does not reach this test through start_interactive_rolic.
bool second_pause(const obj_gbuild_controll_int& self) { return self.action_next_interactive == "action_3"; }

// Makes the piece first, then the background and the scene, and finally links the piece to a bone
// of the scene. The link has to come last because it needs the id and the skeleton of an instance
// made in between.
void build_piece_pause(obj_gbuild_controll_int& self, int stage) {
    const bool second = second_pause(self);
    if (!second) {
        // The tutor flag is copied only for the first pause, and only ever switched on. The number
        // counts as true from 0.5, and missing user data leaves the flag as it was.
        if (global.ud && global.ud->ir_light_tutor_puzle >= 0.5) self.intr_light_tutor_puzle = true;
        self.curr_action = 2;
    } else {
        self.curr_action = 3;
    }
    const PiecePause p = piece_pause(stage, second);

    auto* piece = instance_create<obj_puzzle_el_gbuild>(p.sx, p.sy, 0);
    if (p.picture) {
        piece->sprite_index = load_sprite(bare_name(p.piece), p.piece);
    } else {
        piece->sprite_index = load_sprite(cache_name(p.piece_skeleton), p.piece_skeleton);
        piece->is_anim = true;
        // The animation is chosen after the sprite is assigned, since the skeleton comes with it;
        // without a skeleton the step is skipped.
        if (SkeletonInstance* s = piece->skeleton()) s->set_animation(p.piece);
        piece->visibly_only_md = p.only_held;
    }
    piece->finish_xy = {p.tx, p.ty};
    piece->radius_finish = p.radius;
    piece->disable_slot_in_anim_interactive = p.slot;

    // The background first, so that at the shared depth it is drawn behind the scene.
    display(p.bg, "");
    // Every scene file of a piece stage is asked for the same animation name, so the files move
    // together.
    const std::string anim = second ? "interactive_2" : "interactive_1";
    // Keeps the order of p.scene, so that bone_scene and the fixed indices 0 and 1 below point at
    // the right files.
    std::vector<obj_anim_interactive*> scene;
    for (const std::string& f : p.scene)
        scene.push_back(display(f, anim));
    // In stage 3 the slot "DVER_old2" of the first file starts at alpha 0 in both pauses. Only the
    // first pause gives the piece this slot's name, together with the old door's slots and bone;
    // that bone is looked for in the second file's instance.
    if (stage == 3) {
        if (SkeletonInstance* s = scene[0]->skeleton()) s->set_slot_colour("DVER_old2", 0xFFFFFF, 0);
        if (!second) {
            piece->de_activate_slot_in_anim_interactive = "DVER_old2";
            piece->de_deactivate_slots_in_anim_interactive = {"DVER_old", "DVER_old_contur"};
            piece->de_deactivate_bones = {"DVER_old"};
            piece->de_deactivate_bones_ins_id = scene[1]->id;
        }
    }

    // The index must be below the number of scene files: 1 occurs only in stage 3, which has two.
    obj_anim_interactive* owner = scene[p.bone_scene];
    piece->disable_bone_in_anim_interactive = p.bone;
    piece->disable_bone_in_anim_interactive_ins_id = owner->id;
    BoneState st;
    // The bone's scales are read while the scene is fresh, before the piece can alter them. When
    // the skeleton or the bone is not found, the piece keeps its default scales.
    if (SkeletonInstance* s = owner->skeleton(); s && s->bone_state(p.bone, st))
        piece->disable_bone_in_anim_interactive_def_scales = {st.xscale, st.yscale};
}

void copy_lever_tutor(obj_gbuild_controll_int& self) {
    if (global.ud && global.ud->ir_light_tutor_richag >= 0.5) self.intr_light_tutor_richag = true;
}

// These use A and D, so they must stay below them: constants of one source file are initialised
// from top to bottom.
const std::string lever_0_bg = D + "stage_1_bg_0.png", lever_0_scene = A + "stage_1_1.json";

// Stage 0 goes on with action 3, hence the 3 in both counters. The scene file is shown twice, once
// in its idle and once driven by the lever, and the second load reuses the first one's cache name.
void build_lever_pause_0(obj_gbuild_controll_int& self) {
    copy_lever_tutor(self);
    self.curr_action = 3;
    self.actions_count = 3;
    instance_create<obj_richag>(855, 466, -10);
    display(lever_0_bg, "");
    display(lever_0_scene, "idle_1");
    driven(0, cache_name(lever_0_scene), lever_0_scene, "action_2_interactive", 10);
}

// The kind selects the branch in build_lever_pause_list. The depth is read for backgrounds and for
// kinds ending in "_&depth"; the other kinds use 10.
struct LeverEntry {
    std::string kind;
    std::string name, path;
    int depth = 10;
};

// An entry's place in the list is also the position given to driven, which accepts 0 to 2, so the
// driven animations must come first. The last entry is default-made and matches no kind. Any stage
// but 5 gets the list of stage 6.
std::vector<LeverEntry> lever_list(int stage) {
    if (stage == 5)
        return {{"anim_interactive_richag", "g8_redcar_stages", B + "g8_redcar_stages.json"},
                {"anim_interactive_richag_without_idle", "vokzal_1_for_animation3",
                 B + "vokzal_1_for_animation3.json"},
                {"bg_png", "stage_2_bg_0_png", D + "stage_2_bg_0.png"},
                {}};
    return {{"anim_interactive_richag", "p2s4_car", B + "p2s4_car.json"},
            {"anim_interactive_richag_without_idle", "p2s4_vokzal", B + "p2s4_vokzal.json"},
            {"bg_png", "stage_2_bg_0_png", D + "stage_2_bg_0.png"},
            {}};
}

void build_lever_pause_list(obj_gbuild_controll_int& self, int stage) {
    copy_lever_tutor(self);
    self.curr_action = 2;
    self.actions_count = 2;
    // The lever stands 110 px in from the view's right edge: with view_x 0 and a width of 1024 it
    // is at x = 914.
    instance_create<obj_richag>(global.view_x + global.game_width - 110, 466, -10);
    const std::vector<LeverEntry> list = lever_list(stage);
    // Backgrounds first, so that at the shared depth they are drawn behind the animations.
    for (const LeverEntry& e : list)
        if (e.kind == "bg_png")
            instance_create<obj_anim_interactive>(512, 288, e.depth)->show(load_sprite(e.name, e.path));
    // The second pass skips backgrounds but still counts them, because i has to remain the place
    // in the whole list.
    for (size_t i = 0; i < list.size(); ++i) {
        const LeverEntry& e = list[i];
        const int at = static_cast<int>(i);
        auto show = [&](const std::string& anim, double depth) {
            instance_create<obj_anim_interactive>(512, 288, depth)->show(load_sprite(e.name, e.path), anim);
        };
        auto drive = [&](double depth) { driven(at, e.name, e.path, "interactive_1", depth); };
        // Two instances of one file: a plain one in its idle and one that follows the lever. The
        // "without_idle" kind makes only the second. In stage 5 the car at place 0 gets the base
        // type and the station at place 1 the _2 type.
        if (e.kind == "anim_interactive_richag") {
            show("idle_1", 10);
            drive(10);
        } else if (e.kind == "anim_interactive_richag_without_idle") {
            drive(10);
        } else if (e.kind == "anim_interactive_richag_without_idle_&depth") {
            drive(e.depth);
        } else if (e.kind == "anim_interactive_richag_only_idle_&depth") {
            show("idle_1", e.depth);
        }
    }
}
} // namespace

// Sets the first stop. Stage 0 goes on with "action_3", since its pause plays
// "action_2_interactive" itself; the other stages go on with "action_2". When the answer is false
// the controller is left untouched.
bool get_data_interactive(obj_gbuild_controll_int& self, int building, int stage) {
    if (building != 1 || stage < 0 || stage > 7) return false;
    self.action_stop_name = "action_1";
    self.action_next_interactive = stage == 0 ? "action_3" : "action_2";
    return true;
}

// More than a question: for stage 1 it also sets the slot "bag_close1_shape_1" to alpha 0 in every
// living stage entity that has a skeleton.
bool get_data_interactive_second(obj_gbuild_controll_int& self, int building, int stage) {
    if (building == 1 && stage == 1)
        with<obj_gbuild_entity>([](obj_gbuild_entity& l) {
            if (SkeletonInstance* s = l.skeleton()) s->set_slot_colour("bag_close1_shape_1", 0xFFFFFF, 0);
        });
    return building == 1 && (stage == 0 || stage == 1);
}

// For piece stages this reads action_next_interactive, so it has to run before
// after_interactive_rolic moves that on; otherwise the second pause would be built in place of the
// first.
bool start_interactive_rolic(obj_gbuild_controll_int& self, int building, int stage) {
    if (!is_gbuild_int_stage(building, stage)) return false;
    if (stage == 0)
        build_lever_pause_0(self);
    else if (stage == 5 || stage == 6)
        build_lever_pause_list(self, stage);
    else
        build_piece_pause(self, stage);
    return true;
}

// Follows the same branches as start_interactive_rolic and must change with it. The answer holds
// for the pause the controller stands at now. A file can appear twice: the second pause of stage 1
// lists "stage_1_2.json" both as scene and as the piece's skeleton.
std::vector<std::string> interactive_pause_files(const obj_gbuild_controll_int& self, int building,
                                                 int stage) {
    std::vector<std::string> files;
    if (!is_gbuild_int_stage(building, stage)) return files;
    if (stage == 0) return {lever_0_bg, lever_0_scene};
    if (stage == 5 || stage == 6) {
        for (const LeverEntry& e : lever_list(stage))
            if (!e.path.empty()) files.push_back(e.path);
        return files;
    }
    const PiecePause p = piece_pause(stage, second_pause(self));
    files = p.scene;
    files.push_back(p.bg);
    files.push_back(p.picture ? p.piece : p.piece_skeleton);
    return files;
}

// Works once per stage: stop "action_1" and next "action_2" become "action_2" and "action_3", and
// a further call finds "action_3" and returns. Stages 5 and 6 also hold "action_2", so piece_stage
// is needed to keep them out.
void after_interactive_rolic(obj_gbuild_controll_int& self, int building, int stage) {
    if (building != 1 || !piece_stage(stage) || self.action_next_interactive != "action_2") return;
    self.action_stop_name = "action_2";
    self.action_next_interactive = "action_3";
}

// A toggle, so calls must come in pairs. The first hides the stage entities and freezes them at
// speed 0; the next shows them again at speed 1, whatever speed they had before.
void able_obj_gbuild_controll_int(obj_gbuild_controll_int& self) {
    self.disable = !self.disable;
    const bool running = !self.disable;
    with<obj_gbuild_entity>([&](obj_gbuild_entity& l) {
        l.visible = running;
        l.image_speed = running ? 1 : 0;
    });
}

// The two lists are pairs by index: each stop lies before its continue position, and that one
// before the next stop, as in 1 to 38, then 51 to 74 for stage 5. Both lists need the same length.
void get_obj_anim_interactive_richag_poss(obj_anim_interactive_richag& self, int building, int stage) {
    if (building != 1) return;
    std::vector<double> stop, cont;
    if (stage == 5) {
        stop = {1, 51, 99, 138, 209};
        cont = {38, 74, 118, 174, 248};
        self.real_seconds = 4.2;
    } else if (stage == 6) {
        stop = {10, 156};
        cont = {71, 210};
        self.real_seconds = 3.6;
    } else {
        // Stage 0, the remaining lever stage, takes this branch.
        stop = {1, 110, 185, 291};
        cont = {38, 148, 233, 342};
        self.real_seconds = 5.72;
    }
    // Appends instead of replacing, so a second call on the same instance would double the pairs.
    self.pos_stop.insert(self.pos_stop.end(), stop.begin(), stop.end());
    self.pos_continue.insert(self.pos_continue.end(), cont.begin(), cont.end());
}

// The gate for building a pause and for listing its files; get_data_interactive tests the same
// range by itself, so the two have to change together.
bool is_gbuild_int_stage(int building, int stage) { return building == 1 && stage >= 0 && stage <= 7; }
