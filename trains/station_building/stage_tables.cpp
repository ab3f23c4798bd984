/*
 * Maps a building and a stage number to the files and dressing of that scene. One function per
 * building, shared by 7 and 16, tests ranges of the stage number, builds file names from it and
 * returns an empty optional for a number it lacks. building_stage_row only picks that function,
 * while get_building_stage and the functions ending in _stages send the row through dressed, which
 * also spawns its clouds and decor. building_stage_count and building_known repeat the ranges by
 * hand, so they must change together with the rows. get_stages_cnt stands apart and reads
 * global.stage_cnt instead of these rows.
 */
#include "trains/station_building/stage_tables.h"

#include <algorithm>

#include "core/global.h"
#include "trains/station_building/stage_decor.h"

namespace {
using Files = std::vector<std::string>;
const std::string decor0 = "games/trains/h0/building/decor/";
std::string n(int v) { return std::to_string(v); }

// Every row with clouds uses the same row shape; only the height differs.
StageRow row(Files files, std::optional<double> cloud_y = std::nullopt) {
    // Decor and skeletal_decor keep their empty defaults here; a stage that needs them adds them
    // to the returned row.
    StageRow r;
    r.files = std::move(files);
    r.cloud_y = cloud_y;
    return r;
}

void add_decor(StageRow& r, const char* name, const char* file, double depth, double x, double y) {
    // The file gets building 0's decor folder in front whatever building calls this, so building 2
    // takes its railroad picture from there too. Pictures are spawned in the order they are
    // pushed.
    r.decor.push_back({name, decor0 + file, depth, x, y});
}

// The platform decor of building 0's second section, from stage 7 on.
void platform_decor(StageRow& r) {
    // The three pictures share x 512 and depth 10 and differ in height alone.
    add_decor(r, "bg_section_2_3", "spr_perron_1.png", 10, 512, 549);
    add_decor(r, "bg_section_2_2", "spr_railroad.png", 10, 512, 413);
    add_decor(r, "bg_section_2_1", "spr_perron_2.png", 10, 512, 374);
}

std::optional<StageRow> london(int s) {
    const std::string f = "games/trains/h0/building/";
    std::optional<double> clouds;
    // Stage 4 already shows the second section but keeps the first section's height of 70. Stages
    // 12 to 14 fall in neither range and stay without clouds.
    if (s >= 0 && s <= 4) clouds = 70;
    if (s >= 5 && s <= 11) clouds = 90;
    if (s >= 0 && s <= 3) {
        static const char* const vehicle[] = {"g1_grader.json", "g2_tipper.json", "g4_rail_stacker.json",
                                              "coal_dolly_.json"};
        // Stage numbers start at 0 and file numbers at 1: stage 1 gives stage_2.json with
        // g2_tipper.json. The vehicle array covers stages 0 to 3, so the range test above must not
        // widen without it.
        return row({f + "decor/stage_1_bg_0.png", f + "stage_" + n(s + 1) + ".json", f + vehicle[s]}, clouds);
    }
    if (s >= 4 && s <= 11) {
        const std::string s2 = f + "section_2/";
        // Entry 0 is stage 4 and entry 7 is stage 11. The number of entries must match the range
        // test, since skel[s - 4] relies on it to stay inside the list.
        static const std::vector<Files> skel = {
            {"stage_1.json", "purple_truck_s.json", "g6_rail_excavator_s.json"},
            {"stage_2.json", "g7_railmixer_stages.json", "g13_greencar_stages.json"},
            {"stage_3.json", "g8_redcar_stages.json"},
            {"stage_4.json", "g9_stages.json"},
            {"stage_5.json", "g10_stages.json"},
            {"stage_6/stage_6.json", "stage_6/g11_stages.json", "stage_6/g13_greencar_stages.json"},
            {"g12_railcrane_stages.json", "stage_7_fg.json"},
            {"stage_8_fg.json", "g14_stages.json"},
        };
        // The backdrop goes in first because the files run back to front; the entry's own order
        // then decides what lies over what.
        Files files = {s2 + "stage_1_bg_0.png"};
        for (const std::string& k : skel[s - 4])
            files.push_back(s2 + k);
        StageRow r = row(std::move(files), clouds);
        // This is the one stage that sets skeletal_decor, so stage_dress adds the animated
        // backyard after the still picture.
        if (s == 6) {
            add_decor(r, "bg_section_2_6", "spr_backyard.png", 10, 691, 304);
            r.skeletal_decor = true;
        } else if (s >= 7 && s <= 10) {
            add_decor(r, "bg_section_2_8", "spr_klumba_2_0.png", 1, 1070, 499);
            add_decor(r, "bg_section_2_7", "spr_klumba_1_0.png", 1, 135, 506);
            // Stage 7 keeps the still backyard where stage 6 had it, without the skeletal one;
            // from stage 8 on it is left out.
            if (s == 7) add_decor(r, "bg_section_2_6", "spr_backyard.png", 10, 691, 304);
            platform_decor(r);
        } else if (s == 11) {
            // Stage 11 shows the _1 pictures in place of the _0 ones of stages 7 to 10, slightly
            // moved and under cache names of their own, and adds a third.
            add_decor(r, "bg_section_2_9", "spr_klumba_3_0.png", 1, 512, 612);
            add_decor(r, "bg_section_2_5", "spr_klumba_2_1.png", 1, 1069, 483);
            add_decor(r, "bg_section_2_4", "spr_klumba_1_1.png", 1, 135, 509);
            platform_decor(r);
        }
        return r;
    }
    // Stages 12 to 14 fill this row and go on to the shared decor below. Any other number that
    // gets here, negative ones included, leaves through the last else without a row.
    StageRow r;
    if (s == 12)
        r = row({f + "decor/perron_1_sd.png", f + "section_3/train_s3_stage1.json",
                 f + "section_3/stage_1.json"});
    else if (s == 13)
        r = row({f + "decor/perron_1_sd.png", f + "section_3/g18_carriage_restaurant_stages.json"});
    else if (s == 14)
        r = row({f + "section_3/train_stage_3.json", f + "section_3/train_stage_3.json",
                 f + "section_3/characters_stage_3.json"});
    else
        return std::nullopt;
    add_decor(r, "bg_section_2_6", "bg_sd.png", 10, 512, 288);
    // At stage 13 this picture shares depth 10 with bg_sd.png; at stages 12 and 14 it has 9.
    add_decor(r, "perron_1_sd", "perron_1_sd.png", s == 13 ? 10 : 9, 512, 530);
    return r;
}

std::optional<StageRow> wizard(int s) {
    const std::string f = "games/trains/h1/";
    std::optional<double> clouds;
    // Stages 7 and 8 have no clouds, and their rows below pass no height.
    if (s >= 0 && s <= 6) clouds = 70;
    if (s >= 0 && s <= 2)
        return row({f + "building/decor/stage_1_bg_0.png",
                    f + "building_int/section_1/stage_1_" + n(s + 1) + ".json"},
                   clouds);
    if (s >= 3 && s <= 6) {
        const std::string b = f + "building_int/section_2/";
        // Stage 3 reads entry 0 and stage 6 entry 3, so a new entry needs a wider range test as
        // well.
        static const std::vector<Files> skel = {
            {"p2_stage1_vokzal.json", "p2_stage1_g8.json"},
            {"p2_stage2_vokzal.json", "p2_stage2_g8.json"},
            {"vokzal_1_for_animation3.json", "g8_redcar_stages.json", "g8_redcar_stages2.json"},
            {"p2s4_vokzal.json", "p2s4_car.json"},
        };
        Files files = {f + "building/decor/stage_2_bg_0.png"};
        for (const std::string& k : skel[s - 3])
            files.push_back(b + k);
        return row(std::move(files), clouds);
    }
    const std::string c = f + "building_int/section_3/";
    if (s == 7)
        return row(
            {f + "building/decor/stage_3_bg_0.png", c + "train_s3_stage1.json", c + "men_s3_stage1.json"});
    if (s == 8)
        return row(
            {f + "building/decor/stage_3_bg_0.png", c + "train_s3_stage2.json", c + "mags_s3_stage2.json"});
    return std::nullopt;
}

std::optional<StageRow> western(int s) {
    const std::string f = "games/trains/h2/building/";
    // Rejecting bad numbers first lets the chain below test upper bounds alone. File numbers
    // restart in each part: stage 4 gives p2_stage_1, stage 11 p2_stage_8 and stage 12 p3_stage_1.
    if (s < 0 || s > 14) return std::nullopt;
    StageRow r;
    if (s <= 3)
        r = row({f + "decor/stage_1_bg_0.png", f + "p1_stage_" + n(s + 1) + ".json"}, 70);
    else if (s <= 11)
        r = row({f + "decor/stage_2_bg_0.png", f + "p2_stage_" + n(s - 3) + ".json"}, 70);
    else
        r = row({f + "decor/stage_3_bg_0.png", f + "p3_stage_" + n(s - 11) + ".json"}, 70);
    // The same picture and cache name as in building 0's platform decor, placed at y 453 instead
    // of 413.
    if (s >= 12) add_decor(r, "bg_section_2_2", "spr_railroad.png", 10, 512, 453);
    return r;
}

std::optional<StageRow> children(int s) {
    const std::string f = "h3/building/";
    std::optional<double> clouds;
    if (s >= 3 && s <= 8) clouds = 70;
    // The backdrop counts from 0 and the layer file from 1: stage 2 pairs stage_1_bg_2.png with
    // p1_stage_3.json.
    if (s >= 0 && s <= 2)
        return row({f + "decor/stage_1_bg_" + n(s) + ".png", f + "p1_stage_" + n(s + 1) + ".json"});
    // The offset restarts the count for each part: stage 3 gives p2_stage_1, stage 6 p2_stage_4
    // and stage 7 p3_stage_1.
    if (s >= 3 && s <= 6)
        return row({f + "decor/stage_2_bg_0.png", f + "p2_stage_" + n(s - 2) + ".json"}, clouds);
    if (s >= 7 && s <= 8)
        return row({f + "decor/stage_3_bg_0.png", f + "p3_stage_" + n(s - 6) + ".json"}, clouds);
    return std::nullopt;
}

std::optional<StageRow> orientexpress(int s) {
    const std::string f = "h4/building/";
    std::optional<double> clouds;
    if (s >= 4 && s <= 14) clouds = 70;
    switch (s) {
    case 0:
        // Stage 0 has no separate backdrop picture; its one file is the whole list.
        return row({f + "p1_stage_1.json"});
    case 1:
        return row({f + "decor/stage_1_bg_0.png", f + "p1_stage_2.json"});
    case 2:
        return row({f + "decor/stage_1_bg_1.png", f + "p1_stage_3.json"});
    case 3:
        return row({f + "decor/stage_2_bg_0.png", f + "p1_stage_4.json"});
    default:
        break;
    }
    // Clouds begin with this part. Stages 4 to 11 become p2_stage_1 to p2_stage_8, and 12 to 14
    // become p3_stage_1 to p3_stage_3.
    if (s >= 4 && s <= 11)
        return row({f + "decor/stage_3_bg_0.png", f + "p2_stage_" + n(s - 3) + ".json"}, clouds);
    if (s >= 12 && s <= 14)
        return row({f + "decor/stage_3_bg_1.png", f + "p3_stage_" + n(s - 11) + ".json"}, clouds);
    return std::nullopt;
}

std::optional<StageRow> rw_crossing(int s) {
    const std::string f = "h5/building/";
    if (s >= 0 && s <= 2) return row({f + "decor/p1_s1_bg.png", f + "p1_stage_" + n(s + 1) + ".json"}, 70);
    if (s >= 3 && s <= 5)
        return row({f + "decor/p2_s_1_2_3_bg.png", f + "p2_stage_" + n(s - 2) + ".json"}, 70);
    // Continues the p2 count after stage 5's p2_stage_3 but has a backdrop of its own, so it
    // stands outside the range above.
    if (s == 6) return row({f + "decor/p2_s4_bg.png", f + "p2_stage_4.json"}, 70);
    if (s >= 7 && s <= 8) return row({f + "decor/p3_1_2 bg.png", f + "p3_stage_" + n(s - 6) + ".json"}, 70);
    return std::nullopt;
}

std::optional<StageRow> metro(int s) {
    const std::string f = "h6/building/";
    if (s >= 0 && s <= 3)
        return row({f + "decor/p1_s" + n(s + 1) + "_bg.png", f + "p1_stage_" + n(s + 1) + ".json"});
    // Stages 4 to 6 follow no naming formula and are written out one by one. The p2 files then
    // start at 4, as stage 7 gives p2_stage_4.json.
    if (s == 4) return row({f + "decor/p2_s_bg.png", f + "g53_stage1_.json", f + "g2_tipper.json"});
    if (s == 5) return row({f + "decor/bg_stage2.png", f + "stage_2.json"});
    if (s == 6) return row({f + "decor/p2_s_bg.png", f + "stage_3.json"});
    if (s >= 7 && s <= 11) return row({f + "decor/p2_s_bg.png", f + "p2_stage_" + n(s - 3) + ".json"});
    if (s >= 12 && s <= 14)
        return row({f + "decor/p3_s" + n(s - 11) + "_bg.png", f + "p3_stage_" + n(s - 11) + ".json"});
    return std::nullopt;
}

// Buildings 7 and 16: one themed stage for each of the first five stations.
std::optional<StageRow> even(const std::string& f, int s) {
    static const char* const theme[] = {"london", "magic", "western", "children", "orient_express"};
    // Must come before theme[s], which has entries for 0 to 4 alone. Here the number after "p"
    // follows the stage: stage 1 gives bg_magic.png and p2_stage_1.json.
    if (s < 0 || s > 4) return std::nullopt;
    return row({f + "decor/bg_" + theme[s] + ".png", f + "p" + n(s + 1) + "_stage_1.json"});
}

StageFiles dressed(std::optional<StageRow> r) {
    if (!r) return std::nullopt;
    // Clouds and decor are made as a side effect of asking for the files; a caller that wants the
    // data alone uses building_stage_row.
    stage_dress(*r);
    return r->files;
}
} // namespace

bool building_known(int building) { return (building >= 0 && building <= 7) || building == 16; }

int building_stage_count(int building) {
    // Each count is one more than the last stage the building's function accepts: 15 for stages 0
    // to 14, 9 for 0 to 8, 5 for 0 to 4.
    switch (building) {
    case 0:
    case 2:
    case 4:
    case 6:
        return 15;
    case 1:
    case 3:
    case 5:
        return 9;
    case 7:
    case 16:
        return 5;
    default:
        return 0;
    }
}

std::optional<StageRow> building_stage_row(int building, int stage) {
    switch (building) {
    case 0:
        return london(stage);
    case 1:
        return wizard(stage);
    case 2:
        return western(stage);
    case 3:
        return children(stage);
    case 4:
        return orientexpress(stage);
    case 5:
        return rw_crossing(stage);
    case 6:
        return metro(stage);
    case 7:
        return even("h7/building/", stage);
    case 16:
        return even("games/trains/h16/building/", stage);
    default:
        return std::nullopt;
    }
}

StageFiles london_stages(int stage) { return dressed(london(stage)); }
StageFiles wizard_stages(int stage) { return dressed(wizard(stage)); }
StageFiles western_stages(int stage) { return dressed(western(stage)); }
StageFiles children_stages(int stage) { return dressed(children(stage)); }
StageFiles orientexpress_stages(int stage) { return dressed(orientexpress(stage)); }
StageFiles rw_crossing_stages(int stage) { return dressed(rw_crossing(stage)); }
StageFiles metro_stages(int stage) { return dressed(metro(stage)); }
StageFiles new_ny_stages(int stage) { return dressed(even("h7/building/", stage)); }
StageFiles ny_stages(int stage) { return dressed(even("games/trains/h16/building/", stage)); }

StageFiles get_building_stage(int building, int stage) {
    return dressed(building_stage_row(building, stage));
}

int get_stages_cnt(int) {
    // Needed before the clamp: with an empty table the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (global.stage_cnt.empty()) {
        global.cur_build = 0;
        return 0;
    }
    // With three entries, a cur_build of 5 becomes 2 and -1 becomes 0, so the index below stays
    // inside the table.
    global.cur_build = std::clamp(global.cur_build, 0, static_cast<int>(global.stage_cnt.size()) - 1);
    return global.stage_cnt[static_cast<size_t>(global.cur_build)];
}
