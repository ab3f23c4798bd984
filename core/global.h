#pragma once
// The run-wide globals, one typed field each. Every subsystem adds its own in its own section.
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/saved_map.h"
#include "engine/platform/device_service.h"
#include "engine/runtime/instance.h"

constexpr int no_room = -1;
constexpr int no_sound = -1;

struct user_data;
struct SoundManager;

struct ContentPack {
    std::string name; // folder under "games/"
    int pending = 1;  // 1 while still to be downloaded
};

struct Global {
    // ---- start-up (core) ----
    double promo_Z2 = 1;          // sibling-app promotion switch; remote configuration replaces it
    bool menu_first_enter = true; // cleared by the menu on its first entry of the run
    int mediation_obj = noone;    // the ad controller
    OS os_type = OS::Android;
    std::vector<int> back_button_rooms; // rooms that get the in-game back button
    int last_sound = no_sound;          // the drone game's last voice
    std::vector<nlohmann::json> sound_list;
    double ad = 1;                 // ads on
    int room_next = no_room;       // target of the room change in progress
    std::string project_directory; // desktop layout tools only
    std::vector<int> load_res;     // sprites loaded for this room, freed at the next freeing change
    double help_timer = 8;         // seconds of idleness before a hint
    bool help_destr = false;       // a touch cancelled the pending hint
    bool update_lang = false;      // the chosen language's pack must be fetched again
    std::string res_load;          // the content pack tapped last
    std::vector<ContentPack> for_load;
    std::map<std::string, double> discovered; // rooms visited this run, each with 1
    int cur_coloring = 0;
    std::vector<int> coloring_lst;
    int coloring_cnt = 15;
    bool remote_init = false; // a remote configuration fetch has succeeded

    // ---- saved maps (core) ----
    SavedMap setting, metrica, updMap, gameProgress;
    bool auto_lang = false;
    double music = 1, sound = 1;    // switches, 1 on, 0 off
    std::string current_mod = "XX"; // language code; "XX" none chosen yet
    int run_count = 0;              // launch number, 1 on the first launch

    // ---- screen fitting (core) ----
    double ref_width = 1024, ref_height = 575, max_width = 1440, max_height = 800;
    double game_width = 1024, game_height = 575;
    double view_x = 0, view_y = 0, view_x2 = 1024, view_y2 = 575;
    double view_x_2 = 1024, view_y_2 = 575;
    double display_w = 1024, display_h = 575;
    double banner_w = 0, banner_h = 0;
    double deltaW = 0, deltaH = 0, game_w = 1024, game_h = 575;

    // ---- written by the services, read by the core ----
    int room_pre = no_room; // the room left last
    int priority = 0;
    int rm_main_menu = no_room;
    double show_age_window = 0; // 1: the consent platform asked for the age gate
    bool is_z2_installed = false;

    // ---- services (ads, analytics, app services) ----
    std::vector<int> ads_list; // the rooms that show a banner, made by the ad controller
    // The island chain's position, read by the banner check; absent until the chain first runs.
    std::optional<int> cur_ship, cur_ship_stage;

    // ---- run-time loading, room changes, user record, sprite instances (core) ----
    std::shared_ptr<user_data> ud; // the train games' record, made when the first train room opens
    double nonfatal = 0;           // 1 once a failed sprite-instance drawing has been reported

    // ---- text and localization, content packs (text) ----
    // The shared dialog text sprites, owned here; -1 for an empty entry.
    std::array<int, 21> spr_text = filled_spr_text();
    std::vector<std::string> list_d; // the downloader's working list of pack names

    // ---- train assembly (trains/assembly_ride) ----
    // The chosen train, [locomotive, wagon 1, wagon 2]; "" for a place not chosen yet.
    std::vector<std::string> zagruzka_nabor;
    double afk_time_help = 6;         // seconds of idleness before an assembly or ride hint
    int rm_inf_game_sborka = no_room; // the assembly room, where the cells draw the cab overlays
    int mask_spr = -1;                // the blueprint screen's tile touch area
    int spr_chert_loc = -1, spr_chert_vag = -1, spr_chert = -1; // the blueprint outlines

    // ---- station building (trains/station_building) ----
    // The old stage-count lookup's building and table; nothing in the game sets either.
    int cur_build = 0;
    std::vector<int> stage_cnt;
    double lt_time_help = 8;       // seconds between the guided building controller's hints
    bool confeti_in_final = false; // confetti before the end of a building's last stage

    // ---- passenger ride (trains/assembly_ride) ----
    int pause_type = 0;               // the developers' pause key of the ride (desktop build)
    double mg_pass_id_build_menu = 0; // the station being built when the ride's new content opened

    // ---- sound and hands (shell) ----
    // The running game's sound registry: open only while a game that stops its sounds at its end
    // runs; absent otherwise.
    std::optional<std::deque<int>> sound_session;
    std::shared_ptr<SoundManager> sound_manager; // made by obj_sound at start-up
    std::optional<int> last_insp_num;            // last dinosaur praise voice, 0..9
    std::optional<int> prev_insp;                // last police praise voice, 1..10

    // ---- space world (worlds/space) ----
    std::optional<int> cur_space_stage;                   // read from "game.data" by the chain's first call
    std::optional<bool> ministage;                        // a film stage runs
    std::optional<std::deque<std::string>> queue_sfx;     // the stage's effects, front first
    std::optional<std::deque<std::string>> action_sound;  // the scene's voices, front first
    bool info_action = false;                             // taps wait for the scene's voice
    int photo_bg = noone;                                 // the photo stage's scene
    std::string attachment_bg;                            // "bg_moon" at stage 18, else ""
    std::shared_ptr<struct RocketModuleInfo> module_info; // the steering stage's record, while it runs
    int def_color_trajectory_arrow = 0;                   // the ring's colour once aligned
    double road_speed = 0;                                // the moon jump's road, px a step to the left
    bool info_wash = false;                               // the washing room washes an info object
    // The washing room's form, built on every entry: "default_pistol", "default_brush" (on, sprite),
    // "show_second_brush", "animation" (on, no sprite).
    std::map<std::string, std::pair<bool, int>> wash_setting;

    // ---- island crane stage (worlds/island/crane) ----
    int stock_gruz_num_all = 0, stock_gruz_num_placed = 0; // placements that finish it, done so far
    int stock_vag_cnt = 0;                                 // wagons of the train
    int stock_surf_spr = -1; // the cargo baked onto the barge, owned by the stage

    // ---- drone delivery (games/drone_delivery) ----
    bool help = false; // the idle help is due

    // ---- dinosaur world (worlds/dino) ----
    std::optional<int> cur_dino, cur_dino_stage;        // read from "game.data" by the chain's first call
    std::optional<std::vector<std::string>> dino_names; // "trex", "tric", "masiak"
    std::string before_after_hint = "before_hint";      // the stone breaking's first-tap report

    static std::array<int, 21> filled_spr_text() {
        std::array<int, 21> a;
        a.fill(-1);
        return a;
    }
};

extern Global global;

// Back to the first values (a new run in the same process, as tests make).
void global_reset();
