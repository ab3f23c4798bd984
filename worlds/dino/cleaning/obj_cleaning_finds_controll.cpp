/*
 * Runs the cleaning from the first voice to the move to the next game, while the fossils and the
 * tool do the work and report back. A finished fossil adds to cnt, and the third raises user event
 * 0, which resets cnt, moves game_phase on and sends the tool off the screen. Alarm 0 is the hint
 * timer: the ends of voices and the tool's releases start it, a press stops it. After the
 * spraying, the end of the praise saves the tutorial flag and leaves.
 */
#include "worlds/dino/cleaning/obj_cleaning_finds_controll.h"

#include <array>
#include <string>

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/obj_hnd.h"
#include "shell/praise.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/dino/chain/dino_chain.h"
#include "worlds/dino/chain/dino_common.h"
#include "worlds/dino/cleaning/obj_fossil.h"
#include "worlds/dino/cleaning/obj_tool.h"

namespace {
const std::string voices = "dino/helper/cleaning_finds/";
const std::array<std::array<double, 2>, 3> fossil_at = {{{174, 336}, {432, 334}, {694, 334}}};
const std::array<std::array<double, 2>, 3> shadow_at = {{{146, 362}, {402, 340}, {664, 360}}};
std::string one_of(const std::string& a, const std::string& b) { return irandom_range(1, 2) == 1 ? a : b; }
} // namespace

obj_cleaning_finds_controll* cleaning_controller() { return instance_find<obj_cleaning_finds_controll>(); }

void obj_cleaning_finds_controll::on_create() {
    sound_session_open();
    tutorial = tutor_flag("tutor_cleaning_finds") == 0;
    // Compiled while the room fades in, not at the first stroke.
    shader_is_compiled(shd_inv_alpha);
    builtin_sprite("spr_circle_mask");
    const std::string folder = "games/dino/game_cleaning_finds/";
    const std::string own = folder + dino_name() + "/";
    std::array<int, 3> shadow{};
    for (int i = 0; i < 3; ++i)
        shadow[i] = loadSprite(own + "fossile_shadow_" + std::to_string(i) + ".png",
                               "spr_fos_shd_" + std::to_string(i));
    auto* t = instance_create<obj_tool>(950, 300, -1);
    t->depth = -2; // drawn over the fossils it works on
    tool = t->id;
    std::array<std::array<int, 3>, 3> pic{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const std::string ij = std::to_string(i) + "_" + std::to_string(j);
            pic[i][j] = loadSprite(own + "fossile_" + ij + ".png", "spr_fossile_" + ij);
        }
    game_phase = 0;
    cnt = 0;
    first_start_help = true;
    for (int i = 0; i < 3; ++i) {
        auto* f = instance_create<obj_fossil>(fossil_at[i][0], fossil_at[i][1], -1);
        f->fossil_numb = i;
        f->spr_shadow = shadow[i];
        f->shadow_x = shadow_at[i][0];
        f->shadow_y = shadow_at[i][1];
        // Builds the dot grid in room coordinates, so the fossil must already stand at its place
        // and must not be moved afterwards.
        f->set_pictures(pic[i][0], pic[i][1], pic[i][2]);
    }
    fsnd_play(voices + one_of("ph_art_wash_start_1", "ph_art_wash_start_2"), id, 1);
    exited = start_brush = start_wash = false;
    dino_send("1_enter");
}

void obj_cleaning_finds_controll::on_step() { dino_pause_release(); }

void obj_cleaning_finds_controll::start_helper() {
    // 10 frames before a phase's first hint in the tutorial, the full wait otherwise.
    alarm[0] = tutorial && first_start_help ? 10 : dino_seconds(global.help_timer);
}

void obj_cleaning_finds_controll::stop_helper() {
    with<obj_hnd>([](obj_hnd& h) { event_user(h, 0); });
    alarm[0] = -1;
}

void obj_cleaning_finds_controll::on_alarm(int n) {
    if (n != 0 || game_phase > 1) return;
    auto* t = instance_get_as<obj_tool>(tool);
    if (!t) return;
    // A held or changing tool puts the hint off by another wait instead of dropping it.
    if (t->md || t->skin_change) {
        start_helper();
        return;
    }
    double dx = 0;
    if (game_phase == 0) {
        // The first brushing hint comes without a voice here, since event 1 has played one as it
        // started the wait.
        if (!first_start_help) fsnd_play(voices + one_of("ph_art_wash_help_1", "ph_art_wash_help_2"), id, 14);
    } else {
        fsnd_play(first_start_help ? voices + "gc_wash_pul_auto_hand"
                                   : voices + one_of("gc_wash_pul_help_1", "gc_wash_pul_help_2"),
                  id, 14);
        dx = 110;
    }
    auto* h = instance_create<obj_hnd>(t->x + dx, t->y);
    h->type = "drug";
    h->change_drug_depth = false;
    h->end_point = obj_hnd::Point{644, 334};
    if (tutorial && first_start_help) {
        h->drug_obj = t->id;
        // The tool now counts as held, so the hand's stroke really brushes or sprays.
        t->amd = true;
        // The tool's step sounds a carried brush but not a carried spray, so the spray's sound is
        // started here.
        if (game_phase == 1) snd(sound_asset("gc_stone_wash_spray"));
    }
    first_start_help = false;
}

void obj_cleaning_finds_controll::on_user(int n) {
    auto* t = instance_get_as<obj_tool>(tool);
    if (n == 0) {
        // The same three fossils are counted again in the next phase.
        cnt = 0;
        ++game_phase;
        if (game_phase == 1) fsnd_play(voices + one_of("gc_wash_pul_start_1", "gc_wash_pul_start_2"), id, 1);
        if (!t) return;
        // Must be set before the release below: the release raises event 0 on the tool, which then
        // picks the exit point, not a rest point. With tarid cleared, the release also leaves the
        // last fossil's wash flags alone.
        t->skin_change = true;
        t->tarid = noone;
        if (t->stage == 1) rand_insp(id, 15);
        t->on_mt_global_release(-1);
    } else if (n == 1) {
        if (game_phase == 0) fsnd_play(voices + "ph_art_wash_auto_hand");
        start_helper();
    } else if (n == 14) {
        start_helper();
    } else if (n == 15) {
        global.setting.set_number("tutor_cleaning_finds", 1);
        save_map(global.setting, setting_file);
        next_dino_game();
    }
}

void obj_cleaning_finds_controll::on_room_end() {
    // After success the exit events have already been sent by the last fossil, so only the sounds
    // are stopped; dino_room_end would send "102_exit" a second time.
    if (!exited) {
        dino_room_end();
        return;
    }
    ss_stop();
}
