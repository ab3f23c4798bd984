/*
 * Flips the sound and music settings and opens the page of other games. A tap arrives as user
 * event 15; a switch changes its value in global, and switched then saves, reports the action and
 * notifies the background if there is one. The switches are drawn from the same globals, so they
 * hold no on or off state of their own.
 */
#include "shell/parents_switches.h"

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "services/analytics.h"
#include "services/open_link.h"
#include "services/service_settings.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_bg.h"
#include "shell/obj_dlg.h"
#include "shell/text_link.h"

namespace {
// Call it after the global has changed, so that the new value is what gets saved.
void switched(const char* what) {
    save_settings();
    metrica_send("parent_corner", "action", what);
    if (auto* bg = instance_find<obj_bg>()) event_user(*bg, 2);
}

// Call it after obj_text_btn::on_create, which resets text to -1.
template <class B> void create_switch(B& b, const char* key) {
    b.sprite_index = builtin_sprite("spr_btn_pc");
    b.text = shell_text_to_sprite(shell_get_text(key), 28, 6);
}

// The text-button drawing, greyed out while its switch is off.
template <class B> void draw_switch(B& b, bool on) {
    if (!on) shader_set(shd_desaturateL);
    // Named in full because a plain b.on_draw() would call the switch's own override, which calls
    // this function again without end.
    b.obj_text_btn::on_draw();
    if (!on) shader_reset();
}

// 0.5 and above counts as on: 1 is on, 0.4 is off.
bool on(double v) { return v >= 0.5; }
} // namespace

void obj_btnSound::on_create() {
    obj_text_btn::on_create();
    create_switch(*this, "sound");
}

void obj_btnSound::on_user(int n) {
    if (n != 15) return;
    global.sound = on(global.sound) ? 0 : 1;
    switched("btn_sound");
}

void obj_btnSound::on_draw() { draw_switch(*this, on(global.sound)); }

void obj_btnMusic::on_create() {
    obj_text_btn::on_create();
    create_switch(*this, "music");
}

void obj_btnMusic::on_user(int n) {
    if (n != 15) return;
    // Only music's own value flips; while sound is off the button stays grey either way.
    global.music = on(global.music) ? 0 : 1;
    switched("music");
}

// Music needs both switches.
void obj_btnMusic::on_draw() { draw_switch(*this, on(global.music) && on(global.sound)); }

void obj_btnOther::on_create() {
    obj_text_btn::on_create();
    sprite_index = builtin_sprite("spr_btn_pc");
    const std::string caption = shell_dialog_text("other_games");
    // Keeps 40 free: a picture 300 wide at scale 1 leaves 260 for the label.
    const double room_for_it = sprite_get_width(sprite_index) * image_xscale - 40;
    label_size = 28;
    text = shell_text_to_sprite(caption, label_size, 6);
    // Goes down 28, 26, 24 and so on to 10; a label still too wide at 10 is kept.
    while (sprite_exists(text) && sprite_get_width(text) >= room_for_it && label_size - 2 >= label_min_size) {
        // Deleted before text is overwritten, or each round would leave a sprite behind.
        sprite_delete_safe(text);
        label_size -= 2;
        text = shell_text_to_sprite(caption, label_size, 6);
    }
    text_offset_x = 15;
}

void obj_btnOther::on_user(int n) {
    if (n != 15) return;
    // Offline, a dialog opens instead and no action is reported.
    if (!platform().device().online()) {
        dlg_open("no_inet", room_width / 2.0, room_height / 2.0);
        return;
    }
    const ServiceSettings& s = service_settings();
    open_link(global.os_type == OS::iOS ? s.developer_page_ios : s.developer_page_other);
    metrica_send("parent_corner", "action", "btn_other_game");
}
