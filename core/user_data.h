#pragma once
// The train games' user record, saved whole as one line of JSON in "userdata.json".
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"

inline constexpr const char* user_data_file = "userdata.json";

struct user_data {
    // Read by the train games.
    double curr_building = 1;
    double curr_stage = 0;
    std::vector<double> pass_tutor;
    double first_run_tutor_welding = 1;
    double driver_tutor = 1;
    std::vector<double> driver_last_figures;
    double ir_light_tutor_richag = 1;
    double ir_light_tutor_puzle = 1;

    // Stored and loaded, read by nothing.
    double old_user = 1, run_count = 0, installed_version_apk = -1, clean_setup = 0;
    double music = 1, sound = 1;
    std::string curr_mod = "XX";
    double curr_type_tfuel = 0;
    std::vector<double> progress, finish_build;
    double rateus_click = 0, rateus_android_showed = 0;
    std::vector<double> first_run_tutor;
    double collection_tutor_complete = 0;
    double ab_tester = 0, ab_test_group = 0, ab_test_collection = 0, ab_test_passangers = 0;
    double ab_test_welding = 0, ab_test_inter = 0, ab_test_interactive_video = 0;
    double fuel_color_tutor = 1;
    double mg_first_run = 0, mg_new_content = 0, mg_first_loop = 0, mg_try_first = 0;
    double tutor_boarding = 0, tutor_drop = 0;
    std::vector<double> anal_started_painting, anal_finished_painting;
    double sm_playable_cnt = 3, sm_click_cnt = 0;

    // Members of the file that are no fields of the record (another build's); written back.
    nlohmann::json extra = nlohmann::json::object();

    user_data() { set_default(); }

    // Every field to its default; the painting lists get one entry per coloring picture.
    void set_default();
    // Replaces "userdata.json"; a failed write is reported to event analytics.
    void set_json();
    // Reads the file's first line over the record; a missing file is written with the record.
    void get_json();
    bool exist_json() const;
    double get_progress(std::optional<double> building = std::nullopt);
    double get_finish_build(std::optional<double> building = std::nullopt);

    nlohmann::json to_json() const;
};

// The record in global.ud, made with its defaults and the saved file the first time a train room
// asks for it in the run.
user_data& user_data_get();
