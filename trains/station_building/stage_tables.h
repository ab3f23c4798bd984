#pragma once
// The stage rows of the nine stations: the files whose layers make each stage's scene, back to
// front, and how a stage dresses the room (a cloud row, decor pictures).
#include <optional>
#include <string>
#include <vector>

struct StageDecor {
    std::string name; // the loader's cache name
    std::string file;
    double depth = 0;
    double x = 0, y = 0;
};

struct StageRow {
    std::vector<std::string> files;
    std::optional<double> cloud_y; // the cloud row's height below the view's top; none: no clouds
    std::vector<StageDecor> decor;
    bool skeletal_decor = false; // building 0 stage 6's animated backyard
};

// The row alone, nothing made; none for a building or stage that has no row.
std::optional<StageRow> building_stage_row(int building, int stage);
// Stages of a building (0 for a building without rows).
int building_stage_count(int building);
// Whether the building has rows at all (0 to 7 and 16).
bool building_known(int building);

using StageFiles = std::optional<std::vector<std::string>>;

// The row's files, after spawning its clouds and decor; each call spawns them again. A missing
// row gives none and makes nothing.
StageFiles get_building_stage(int building, int stage);
StageFiles london_stages(int stage);
StageFiles wizard_stages(int stage);
StageFiles western_stages(int stage);
StageFiles children_stages(int stage);
StageFiles orientexpress_stages(int stage);
StageFiles rw_crossing_stages(int stage);
StageFiles metro_stages(int stage);
StageFiles new_ny_stages(int stage);
StageFiles ny_stages(int stage);

// Clamps global.cur_build into global.stage_cnt (writing it back) and returns that entry; 0 while
// the table is empty. The building passed in is not used.
int get_stages_cnt(int building = 0);
