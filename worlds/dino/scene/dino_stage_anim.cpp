#include "worlds/dino/scene/dino_stage_anim.h"

#include "core/sprite_loading.h"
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
} // namespace

std::vector<std::string> get_dino_stage_anim(DinoSceneFields& caller, std::optional<std::string> dino,
                                             std::optional<int> stage) {
    const std::string d = dino.value_or(dino_name());
    const int s = stage.value_or(dino_stage());
    for (const Row& r : rows) {
        if (d != r.dino || s != r.stage) continue;
        if (*r.bg) caller.spr_bg = loadSprite(r.bg, "spr_bg_act" + d + std::to_string(s));
        if (*r.slot) caller.slots_pngs = {r.slot};
        return {r.file};
    }
    return {};
}
