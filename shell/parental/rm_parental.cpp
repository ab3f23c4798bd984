/*
 * Builds the parents' settings screen from the room's creation code. rm_parental_register puts
 * rm_parental_create into the room's definition, and that function then creates the caption, the
 * buttons and the links. Rendered texts are sprites that belong to the object showing them and are
 * deleted with it. The home and language buttons act on user event 15 by changing rooms, while a
 * link carries its action as a function pointer.
 */
#include "shell/parental/rm_parental.h"

#include "engine/io/json.h"

#include "core/global.h"
#include "core/layout_room.h"
#include "core/room_goto_ext.h"
#include "core/screen_fit.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "services/parents_corner.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_custom_button.h"
#include "shell/obj_rate_it.h"
#include "shell/obj_text.h"
#include "shell/parents_switches.h"
#include "shell/text_link.h"

namespace {
// The caption, drawn by the room's own decoration instance.
struct obj_parental_caption : Instance {
    int text = -1;
    void on_draw() override {
        if (sprite_exists(text)) draw_sprite_ext(text, 0, x, y, 1, 1, 0, make_colour_rgb(162, 96, 41), 1);
    }
    void on_destroy() override { sprite_delete_safe(text); }
};

void link_button(double x, double y, const char* key, void (*action)()) {
    auto* b = instance_create<obj_custom_button>(x, y, -1);
    const int text = shell_text_to_sprite(shell_get_text(key), 18, 22, 210);
    b->sprite_index = text;
    b->action = action;
    // The handlers run after link_button has returned, so they capture the sprite's number by
    // value.
    b->draw_handler = [text](obj_custom_button& me) {
        if (sprite_exists(text))
            draw_sprite_ext(text, 0, me.x, me.y, me.scl, me.scl, 0, make_colour_rgb(225, 157, 99), 1);
    };
    b->destroy_handler = [text](obj_custom_button& me) {
        // Detached first, so the button does not keep the number of a deleted sprite.
        me.sprite_index = -1;
        sprite_delete_safe(text);
    };
}

void rm_parental_create() {
    setup_view();
    parent_corner_enter();
    // In a room 1024 wide this comes to 305, the x of the left column of buttons.
    auto* cap = instance_create<obj_parental_caption>(room_width / 2.0 - 207, 90, -1);
    cap->text = shell_text_to_sprite(shell_get_text("settings"), 28, 6);
    instance_create<obj_btnBackParental>(60, 60, -10);
    instance_create<obj_btnLang>(305, 200, -1);
    instance_create<obj_btnSound>(305, 300, -1);
    instance_create<obj_btnMusic>(305, 400, -1);
    instance_create<obj_btnOther>(720, 200, -1);
    auto* rate = instance_create<obj_rate_it>(720, 300, -1);
    // Set after creation, to give this button the same picture as the language button.
    rate->sprite_index = builtin_sprite("spr_btn_pc");
    link_button(720, 420, "privacy_policy", scr_privacy);
    link_button(720, 480, "terms_of_use", scr_terms);
}
} // namespace

void obj_btnBackParental::on_create() {
    obj_btn::on_create();
    sprite_index = builtin_sprite("spr_btnBack");
    track_back_key = true;
    btn_auto_align = true;
    btn_align_type = 0;
}

void obj_btnBackParental::on_user(int n) {
    if (n != 15) return;
    metrica_send("parent_corner", "action", "btn_home");
    room_goto_ext(room_id("rm_menu"), 0, true);
}

void obj_btnLang::on_create() {
    // Must run before the label is rendered, because it sets text to -1 and would lose the new
    // sprite's number.
    obj_text_btn::on_create();
    sprite_index = builtin_sprite("spr_btn_pc");
    text = shell_text_to_sprite(shell_get_text("lang"), 28, 6);
}

void obj_btnLang::on_user(int n) {
    if (n == 15) room_goto_ext(room_id("rm_langSel"), 0, true);
}

void rm_parental_register() {
    // Starts from the room's existing definition and replaces only the creation code, so the rest
    // of the definition is kept.
    RoomDef def = registered_or_layout_room("rm_parental");
    def.creation_code = rm_parental_create;
    room_register(std::move(def));
}
