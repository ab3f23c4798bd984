// The race's sprites and sound streams, loaded once by the controller for every race object.
#include "engine/io/json.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "games/police_race/obj_g14_control.h"
#include "shell/builtin_sprites.h"
#include "shell/sound_streams.h"

namespace {
// Which point of the picture lands on the x, y it is drawn at; load turns it into a pixel offset.
enum class Origin { centre, top_left, left_middle, bottom_left, bottom_right, top_right };

// Adds one picture from games/race and moves its origin. For a 170 by 40 picture, left_middle
// gives (0, 20), top_right (170, 0) and bottom_right (170, 40).
int load(const std::string& file, Origin o) {
    int spr = add_sprite("games/race/" + file);
    // A failed load hands its id back untouched, since there is no size to work from; users such
    // as the hatches test sprite_exists before measuring.
    if (!sprite_exists(spr)) return spr;
    double w = sprite_get_width(spr), h = sprite_get_height(spr);
    switch (o) {
    // No offset is set, so this case relies on add_sprite having put the origin in the middle.
    case Origin::centre:
        break;
    case Origin::top_left:
        sprite_set_offset(spr, 0, 0);
        break;
    case Origin::left_middle:
        sprite_set_offset(spr, 0, h / 2);
        break;
    case Origin::bottom_left:
        sprite_set_offset(spr, 0, h);
        break;
    case Origin::bottom_right:
        sprite_set_offset(spr, w, h);
        break;
    case Origin::top_right:
        sprite_set_offset(spr, w, 0);
        break;
    }
    return spr;
}

// Pairs of key and voice name. The key is the text that race objects pass to stream(), such as
// "loaded_tramp_help" in the springboard's hint, so both places must change together.
const char* const voices[][2] = {{"loaded_enter", "race/race_enter"},
                                 {"loaded_flash_insp", "race/police_race_inspiration_speed"},
                                 {"loaded_tramp_help", "race/race_springboard"},
                                 {"loaded_flash_help", "race/race_help_boost"},
                                 {"loaded_repair_help", "race/race_repair_help"},
                                 {"loaded_byaka_help", "race/race_help_obstacles"},
                                 {"loaded_tonel_help", "race/race_tap_button"}};
// Each entry serves twice: "repair" gives the key loaded_repair and the file
// games/race/snd/snd_race_repair. The spelling therefore has to match the sound file as well as
// the callers, odd as some of it looks.
const char* const suffixes[] = {"robber_run",
                                "robber_bankomat",
                                "robber_fly",
                                "robber_throw",
                                "robber_samokat_take",
                                "robber_samokat",
                                "robber_samokat_throw",
                                "robber_catch",
                                "luke_open",
                                "luke_close",
                                "byaka_rock_destroy",
                                "byaka_bottle_destroy",
                                "byaka_conus_destroy",
                                "byaka_wheels_destroy",
                                "byaka_box_destroy",
                                "byaka_trash_destroy",
                                "byaka_poshta_destroy",
                                "byaka_lighter_destroy",
                                "byaka_fence_destroy",
                                "repair",
                                "repeared",
                                "flash_activate",
                                "copter_appear",
                                "copter_idle",
                                "copter_away",
                                "progress_add",
                                "progress_lvlup",
                                "house_open",
                                "house_close",
                                "fanfara"};
// Sounds whose key and file do not share one suffix, so both are written out. Spelling matters
// here too: the hatch sound is loaded_tonnel_open with two n's, while the sign's voice above is
// loaded_tonel_help with one.
const char* const effects[][2] = {{"loaded_engine_slow", "snd_race_police_engine_slow"},
                                  {"loaded_engine_fast", "snd_race_police_engine_fast"},
                                  {"loaded_engine_brocken", "snd_race_police_engine_brocken"},
                                  {"loaded_engine_boosted", "snd_race_police_engine_boosted"},
                                  {"loaded_alarm", "snd_race_police_alarm"},
                                  {"loaded_tramp_up", "snd_race_tramplin_up"},
                                  {"loaded_tonnel_open", "snd_tonnel_open"},
                                  {"loaded_button_tonnel", "snd_button_tonnel"}};
} // namespace

// Fills the controller's sprite handles. They are overwritten without deleting what they held, so
// free_sprites has to run before a second call.
void obj_g14_control::load_sprites() {
    road_spr = load("road.png", Origin::top_left);
    // The .json animations go straight to add_sprite, not through load, so they keep the origin
    // they come with.
    robber_anim = add_sprite("games/race/robber.json");
    spr_flash = load("progress/flash.png", Origin::centre);
    spr_repair = load("progress/repair_btn.png", Origin::centre);
    spr_circle = load("progress/circle.png", Origin::centre);
    spr_bridge_corner = load("bridge1/spr_bridge_corner.png", Origin::left_middle);
    spr_bridge_1 = load("bridge1/spr_bridge_1.png", Origin::bottom_left);
    spr_bridge_2 = load("bridge1/spr_bridge_2.png", Origin::bottom_left);
    spr_ground_corner = load("bridge1/spr_ground_corner.png", Origin::top_left);
    spr_tonel_wall = load("tonel/spr_tonel_wall.png", Origin::top_left);
    spr_tonel_corner = load("tonel/spr_tonel_corner.png", Origin::bottom_right);
    // Centred so that the doubled touch area and the glow circle spread evenly around the picture.
    spr_tonel_sign = load("tonel/spr_tonel_sign.png", Origin::centre);
    // Centred so that the gear turns about its own middle when the hatch passes xoffset as its
    // angle.
    spr_tonel_gear = load("tonel/spr_tonel_gear.png", Origin::centre);
    // The hatch pieces hang from their right edge: drawn at scale 1 they reach left from the given
    // x, and at scale -1 they mirror to the right. on_draw in the hatch places both kinds of lid
    // with the same sums because of this.
    spr_luke_0 = load("tonel/spr_luke_0.png", Origin::top_right);
    spr_luke_1 = load("tonel/spr_luke_1.png", Origin::top_right);
    spr_luke_2 = load("tonel/spr_luke_2.png", Origin::top_right);
    // The index is part of the file name, spr_platform_0 to spr_platform_3; free_sprites names the
    // same four slots one by one.
    for (int i = 0; i < 4; ++i)
        spr_platform[i] = load("bridge2/spr_platform_" + std::to_string(i) + ".png", Origin::centre);
    spr_bankomat = add_sprite("games/race/bankomat.json");
    spr_luke_anim = add_sprite("games/race/luke.json");
    spr_house = add_sprite("games/race/police_house.json");
    spr_cuff = load("handcuffs_1.png", Origin::centre);
    spr_chain = load("handcuffs_2.png", Origin::top_left);
    spr_bar_back = load("progress/progress_bg.png", Origin::centre);
    spr_bar_line = load("progress/progress_line.png", Origin::centre);
    spr_bar_icon = load("progress/progress_icon.png", Origin::centre);
    spr_star = load("progress/progress_star.png", Origin::centre);
    // The last two come from builtin_sprite, not from the race's files, and are left out of
    // free_sprites for that reason.
    spr_g14_grass = builtin_sprite("spr_g14_grass");
    spr_mask_scr = builtin_sprite("spr_mask_scr");
}

// Deletes what load_sprites added, by a list kept by hand: a sprite added there needs its entry
// here too, or its handle is never given back.
void obj_g14_control::free_sprites() {
    for (int* s :
         {&road_spr,          &robber_anim,     &spr_flash,       &spr_repair,        &spr_circle,
          &spr_bridge_corner, &spr_bridge_1,    &spr_bridge_2,    &spr_ground_corner, &spr_tonel_wall,
          &spr_tonel_corner,  &spr_tonel_sign,  &spr_tonel_gear,  &spr_luke_0,        &spr_luke_1,
          &spr_luke_2,        &spr_platform[0], &spr_platform[1], &spr_platform[2],   &spr_platform[3],
          &spr_bankomat,      &spr_luke_anim,   &spr_house,       &spr_cuff,          &spr_chain,
          &spr_bar_back,      &spr_bar_line,    &spr_bar_icon,    &spr_star}) {
        // A negative handle was never loaded or is already freed. Each slot is then set to noone,
        // so a second call deletes nothing twice.
        if (*s >= 0) delete_sprite(*s);
        *s = noone;
    }
}

// Opens all three tables into the loaded map under their "loaded_" keys. The release comes first
// because the assignments below would otherwise overwrite handles still open.
void obj_g14_control::load_streams() {
    release_streams();
    // Voices go through voice_load by name alone, while the two loops below build a full path
    // under games/race/snd for sound_load.
    for (auto& v : voices)
        loaded[v[0]] = voice_load(v[1]);
    for (const char* s : suffixes)
        loaded[std::string("loaded_") + s] = sound_load(std::string("games/race/snd/snd_race_") + s);
    // Runs last, so a key repeated from an earlier table would replace that entry and lose its
    // handle; keys must stay unique across the three.
    for (auto& e : effects)
        loaded[e[0]] = sound_load(std::string("games/race/snd/") + e[1]);
}

// Given back, not merely handed to stream_destroy, so each entry does not leave 45 streams open.
void obj_g14_control::release_streams() {
    // A failed load may have left a negative handle in the map; those have nothing to give back.
    for (auto& [name, s] : loaded)
        if (s >= 0) stream_release(s);
    // Emptied so that no released handle can be looked up afterwards and a repeated release finds
    // nothing.
    loaded.clear();
}
