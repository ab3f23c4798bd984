/*
 * Turns the current stage number and a puzzle's name into pictures, positions and part rows.
 * get_puzzle_bg and get_rocket_stand write to the one record behind space_puzzle_globals(), which
 * callers read afterwards; the row lookups depend on the name alone and touch no state. Stages 0
 * and 5 get a name from get_name_puzzle_part; for other stages get_space_puzzle_name gives "def",
 * a name without rows.
 */
#include "worlds/space/puzzle/puzzle_tables.h"

#include "core/pose_box.h"
#include "core/sprite_loading.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_bg.h"
#include "worlds/space/chain/space_chain.h"

namespace {
const std::string part_dir = "games/space/minigames/game_puzzle_space/";
}

SpacePuzzleGlobals& space_puzzle_globals() {
    static SpacePuzzleGlobals g;
    return g;
}

bool get_puzzle_type() { return space_stage() == 0 || space_stage() == 5; }

void get_puzzle_bg() {
    auto& g = space_puzzle_globals();
    g.draw_lift = true;
    const int stage = space_stage();
    std::string bg = "games/space/background/bg_lab.png";
    if (stage == 0 || stage == 5) {
        // The contour stands 50 below the room's centre, at 434 in a room 768 high.
        g.spr_kontur_x = room_width / 2;
        g.spr_kontur_y = room_height / 2 + 50;
        g.spr_kontur = loadSprite(stage == 0 ? part_dir + "telescope/spr_telescope_kontur.png"
                                             : part_dir + "space_suit/space_suit_kontur.png",
                                  "spr_kontur");
        if (stage == 0)
            g.spr_additional.push_back(
                {loadSprite(part_dir + "telescope/info_puzzle_telescope_shadow.png", "spr_telescope_shadow"),
                 double(room_width / 2 + 25), double(room_height / 2 + 250), false});
    } else if (stage == 10) {
        bg = "games/space/background/puzzle_rocket_bg.png";
    } else {
        bg = "games/space/background/puzzle_bg.png";
    }
    if (auto* b = instance_find<obj_bg>()) {
        b->sprite_index = loadSprite(bg, "spr_puzzle_bg");
        // Full size again, whatever scale the background had before.
        b->image_xscale = b->image_yscale = 1;
    }
}

std::string get_name_puzzle_part() {
    if (space_stage() == 0) return "telescope";
    if (space_stage() == 5) return "space_suit";
    return "";
}

std::string get_space_puzzle_name(int) {
    const std::string n = get_name_puzzle_part();
    return n.empty() ? "def" : n;
}

// Place and part index run in opposite directions: of the telescope's 5 rows, part 1 is at place 5
// - 1 - 1 = 3, with the offset (139, 214).
std::optional<std::vector<PuzzlePackRow>> get_space_puzzle_pack(const std::string& name) {
    // Rows from the last part to the first.
    if (name == "telescope")
        return std::vector<PuzzlePackRow>{{4, 36, 15, -309},
                                          {3, 138, 51, -265},
                                          {2, 219, 80, -265},
                                          {1, 139, 214, -297},
                                          {0, 127, -32, -221}};
    if (name == "space_suit")
        return std::vector<PuzzlePackRow>{{4, 110, 31, -353},
                                          {3, 111, 171, -309},
                                          {2, 110, 178, -309},
                                          {1, 111, 277, -308},
                                          {0, 122, 63, -265}};
    if (name == "r4_rocket_saturn")
        return std::vector<PuzzlePackRow>{{5, 281, -23, -46}, {4, -24, -16, -244}, {3, -214, -6, -45},
                                          {2, 124, -19, -50}, {1, -310, 0, -46},   {0, 239, -27, -45}};
    // Index 0 fills two rows and index 1 none, so two slots take the same part index.
    if (name == "r5_lunar_rover")
        return std::vector<PuzzlePackRow>{{5, 87, -46, -88}, {4, -137, 48, -86},  {3, 132, 39, -89},
                                          {2, -7, 42, -87},  {0, -126, 109, -90}, {0, 109, 109, -90}};
    return std::nullopt;
}

int get_parts_num(const std::string& name) {
    const auto rows = get_space_puzzle_pack(name);
    // An unknown name counts as 0 parts and is not an error.
    return rows ? static_cast<int>(rows->size()) : 0;
}

std::string get_rocket_stand(const std::string& name) {
    if (name == "r4_rocket_saturn") {
        // The place comes back through the shared record, the slot name as the result.
        space_puzzle_globals().rocket_stand_pos = {567, 373};
        return "r4_rocket_saturn";
    }
    return "no_rocket";
}

std::array<double, 2> scr_contour_offset(const std::string&) { return {0, 0}; }

void get_exeption_pos(Instance&, const std::string&) {}

std::array<double, 4> get_anim_tran_pos(int sprite) {
    std::array<double, 4> box{0, 0, 0, 0};
    // Only the left and top of the box are passed on: a box of 200, 150, 800, 500 gives 200, 150,
    // 1024, 1024.
    if (!pose_alpha_box(sprite, "action", box)) return {0, 0, 1024, 1024};
    return {box[0], box[1], 1024, 1024};
}
