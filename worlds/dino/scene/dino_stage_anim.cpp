/*
 * Looks up a dinosaur's stage in a fixed table and returns the skeleton file of the matching row.
 * On the way it fills the caller's fields: the background is loaded, the slot pictures are listed,
 * and stage 4 also gets a freshly built dig table. A pair that is not in the table returns an
 * empty list and leaves the caller's fields as they were.
 */
#include "worlds/dino/scene/dino_stage_anim.h"

#include "core/sprite_loading.h"
#include "engine/runtime/random.h"
#include "worlds/dino/chain/dino_chain.h"

namespace {
struct Row {
    const char* dino;
    int stage;
    const char* file;
    const char* bg;   // "" none
    const char* slot; // "" none
};
const char* const fon = "games/dino/background/fon.json";
// Rows are matched by the stage column, not by the number in the file name: "trex" at stage 3
// loads "trex_stage_2.json".
const Row rows[] = {
    {"trex", 3, "trex_stage_2.json", fon, ""},
    {"trex", 4, "trex_stage_3.json", fon, ""},
    {"trex", 5, "trex_stage_4.json", fon, ""},
    {"trex", 8, "trex_stage_5.json", fon, ""},
    {"tric", 3, "tric_stage_2.json", fon, ""},
    {"tric", 4, "tric_stage_3.json", fon, ""},
    {"tric", 5, "tric_stage_4.json", fon, ""},
    {"tric", 9, "tric_5.json", fon, ""},
    {"masiak", 3, "masiak_stage_2.json", "games/dino/background/bg_masiak_stage_2.png", ""},
    {"masiak", 4, "masiak_stage_3.json", "games/dino/background/bg_masiak_stage_4.png", ""},
    {"masiak", 5, "masiak_stage_4.json", "games/dino/background/bg_masiak_stage_4.png", ""},
    {"masiak", 8, "masiak_stage_5.json", "", "bg_masiak_stage_5"},
};
DigTable dig_table(const std::string& dino) {
    DigTable t;
    t.snd_ground = "gc_digging_ground";
    const std::string folder = "games/dino/action_lvl/" + dino + "/";
    // The file names follow no common stage number: "tric" has 8 in its names and the others 3,
    // although all of them are used at stage 4.
    const std::string stem = dino == "tric" ? "tric_stage_8_click_" : dino + "_stage_3_click_";
    for (int n = 1; n <= 6; ++n)
        t.click_anims.push_back(folder + stem + std::to_string(n) + ".json");
    if (dino == "trex") {
        // The four pictures are dealt over the four places anew at every reading.
        std::vector<int> p = {0, 1, 2, 3};
        array_shuffle(p);
        const double pos[4][2] = {{160, 500}, {380, 390}, {620, 390}, {846, 512}};
        // Place i keeps its position and block, and only the picture changes. If p is 2, 0, 3, 1,
        // the place at 160, 500 under block 1 shows "coll_2.png" with the outline
        // "coll_cont_2.png".
        const int block[4] = {1, 2, 4, 6};
        for (int i = 0; i < 4; ++i) {
            const std::string k = std::to_string(p[i]);
            t.colectable.push_back(
                {"coll_" + k + ".png", "coll_cont_" + k + ".png", pos[i][0], pos[i][1], block[i], true});
        }
    } else if (dino == "tric") {
        t.colectable = {{"coll_0.png", "coll_cont_0.png", 230, 500, 2, false},
                        {"coll_1.png", "coll_cont_1.png", 740, 500, 5, false}};
    } else {
        // Three lie far outside the view: never seen, but the level waits for their blocks.
        for (int numb : {2, 5, 3, 4})
            t.colectable.push_back(
                {"sk_masiak_mad.png", "sk_masiak_back.png", numb == 2 ? 540.0 : 5540.0, 460, numb, false});
    }
    return t;
}
} // namespace

std::vector<std::string> get_dino_stage_anim(DinoSceneFields& caller, std::optional<std::string> dino,
                                             std::optional<int> stage) {
    // value_or evaluates its argument first, so dino_name() is called even when the caller passes
    // a dinosaur.
    const std::string d = dino.value_or(dino_name());
    const int s = stage.value_or(dino_stage());
    for (const Row& r : rows) {
        if (d != r.dino || s != r.stage) continue;
        // The name carries dinosaur and stage, as in "spr_bg_acttrex3", so rows that share a
        // background file still use separate sprite names.
        if (*r.bg) caller.spr_bg = loadSprite(r.bg, "spr_bg_act" + d + std::to_string(s));
        if (*r.slot) caller.slots_pngs = {r.slot};
        if (s == 4) caller.struct_mg = dig_table(d);
        return {r.file};
    }
    return {};
}
