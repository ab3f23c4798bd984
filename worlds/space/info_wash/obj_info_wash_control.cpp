/*
 * Runs the telescope cleaning from its opening voice to the next game of the chain. Creation
 * places the props and the tools, then starts a voice whose end comes back as user event 15. That
 * event arms alarm 0, which plays a hint and re-arms itself, and the end of a hint, event 14,
 * brings the help hand. Event 0 leads through alarm 1 to the chain.
 */
#include "worlds/space/info_wash/obj_info_wash_control.h"

#include "core/global.h"
#include "core/obj_spr.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_bg.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "worlds/space/chain/space_chain.h"
#include "worlds/space/info_wash/info_wash_parts.h"
#include "worlds/space/scene/obj_space_action_controll.h"

obj_info_wash_control* info_wash_ctrl() { return instance_find<obj_info_wash_control>(); }

namespace {
std::string file(const std::string& name) {
    return "games/space/minigames/game_wash/info_wash_telescope/" + name;
}
} // namespace

void obj_info_wash_control::on_create() {
    sound_session_open();
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index = loadSprite("games/space/background/bg_lab.png", "spr_info_wash_bg");
        bg->image_xscale = bg->image_yscale = 1;
    }
    const double cx = room_width / 2, cy = room_height / 2;
    create_obj_sprite("spr_nojka", file("nojka.png"), cx + 260, cy + 272, -1);
    auto* hanger = create_obj_sprite("spr_veshalka", file("veshalka.png"), cx + 287, cy + 115, -1);
    hanger->image_xscale = hanger->image_yscale = 0.6;
    create_obj_sprite("spr_wash_table", file("table.png"), 1000, 583, -1);
    active = tutor_flag("tutor_info_wash") == 0;
    instance_create<obj_clout>(cx + 287, cy + 27, -10);
    instance_create<obj_spray>(cx + 430, cy + 220, -10);
    instance_create<obj_wash_item>(cx - 233, cy + 64, -1);
    fsnd_play("space/ph_lets_clean_moon4", id, 15);
}

void obj_info_wash_control::on_user(int n) {
    if (n == 15) {
        // While the tutor flag is still 0 the first hint comes after 1 second, otherwise after
        // global.help_timer.
        alarm[0] = space_seconds(active ? 1 : global.help_timer);
    } else if (n == 14) {
        auto* spray = instance_find<obj_spray>();
        auto* rag = instance_find<obj_clout>();
        // A held or missing tool means no hand this time; alarm 0 keeps running, so the next hint
        // gives another chance.
        if ((spray && spray->md) || (rag && rag->md) || !spray || !rag) return;
        if (!rag->clout_start) {
            auto* h = instance_create<obj_info_wash_help>(spray->x, spray->y - 100, -200);
            h->spray_help = true;
        } else {
            auto* h = instance_create<obj_info_wash_help>(rag->x, rag->y, -200);
            h->clout_help = true;
            h->image_xscale = h->image_yscale = 0.7;
        }
    } else if (n == 0) {
        alarm[1] = 5;
    }
}

void obj_info_wash_control::on_alarm(int n) {
    if (n == 0) {
        auto* rag = instance_find<obj_clout>();
        // Once clout_start is set the hints turn from the spray to the rag, the same test by which
        // event 14 picks its hand.
        const bool rag_due = rag && rag->clout_start;
        fsnd_play(rag_due ? "space/ph_help_clean_2" : "space/ph_help_clean_1", id, 14);
        alarm[0] = space_seconds(10);
    } else if (n == 1) {
        if (active) {
            // The flag is written and saved before the chain moves on.
            global.setting.set_number("tutor_info_wash", 1);
            save_map(global.setting, setting_file);
        }
        next_space_game();
    }
}

void obj_info_wash_control::on_room_end() { ss_stop(); }
