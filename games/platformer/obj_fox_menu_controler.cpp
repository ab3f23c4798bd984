#include "games/platformer/obj_fox_menu_controler.h"

#include "core/room_goto_ext.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/platformer/platf_progress.h"

void obj_fox_menu_controler::on_create() {
    setup_view();
    load_progr(true);
    sprite_index = load_sprite("background_menu", "games/healplatf/menu/background.png");
    instance_create<obj_start_game>(672, 268, -2);
}

void obj_fox_menu_controler::on_draw() {
    if (sprite_index >= 0) draw_sprite(sprite_index, 0, 512, 287.5);
}

void obj_start_game::on_create() {
    obj_btn::on_create();
    sprite_index = load_sprite("play_game", "games/healplatf/menu/button_play.png");
}

void obj_start_game::on_user(int n) {
    if (n != 15) return;
    platf().stage = platf().platf_stage;
    room_goto_ext(room_id("rm_platformer"), 0, true);
}
