/*
 * Keeps one background and music object in step with the current room. A room start adds a back
 * button where the list asks for one, raises event 2 to choose the music, then resets the position
 * and loads a picture if the room has one. Event 2 compares the wanted file with music_name, so it
 * can be raised again without restarting a tune that is already right.
 */
#include "shell/obj_bg.h"

#include <algorithm>

#include "core/global.h"
#include "core/sprite_loading.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input.h"
#include "engine/io/save_area.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/obj_btn.h"
#include "shell/obj_btnBack.h"
#include "shell/obj_dlg.h"
#include "shell/room_tables.h"
#include "shell/shell_hooks.h"

void obj_bg::on_create() {
    track_back_key = true;
    depth = 2;
    music_name.clear();
    music = noone;
}

void obj_bg::on_room_start() {
    const auto& list = global.back_button_rooms;
    if (std::find(list.begin(), list.end(), room) != list.end() && !instance_exists<obj_btnBack>())
        instance_create<obj_btnBack>(0, 0, -9999);
    event_user(*this, 2);
    x = home_x;
    y = home_y;
    if (const RoomPicture* pic = room_background(room)) sprite_index = loadSprite(pic->file, pic->name);
}

void obj_bg::music_stop() {
    // The sound goes first, because it plays from the stream; clearing both handles makes a second
    // call do nothing.
    if (music != noone) audio_stop_sound(music);
    if (music_stream >= 0) audio_destroy_stream(music_stream);
    music = noone;
    music_stream = -1;
}

void obj_bg::on_user(int n) {
    if (n != 2) return;
    // Music started before a freeing change plays on through the pass-through room.
    if (room == room_id("rm_free_res")) return;
    const bool on = global.music >= 0.5 && global.sound >= 0.5;
    const std::string wanted = on ? get_room_music(room) : "";
    if (wanted == music_name) return;
    music_name = wanted;
    music_stop();
    if (wanted.empty()) return;
    music_stream = audio_create_stream(asset_path(wanted));
    if (music_stream < 0) return;
    music = audio_play_sound(music_stream, 10, true);
}

void obj_bg::on_key_press(int key) {
    if (key != vk_backspace) return;
    auto& open = shell_hooks().promo_or_offerwall_open;
    if (instance_exists<obj_dlg>() || (open && open())) return;
    // A button still finishing its press is about to act, so the exit question waits for another
    // key press.
    if (btn_any_frozen()) return;
    if (room == room_id("rm_menu")) dlg_open("exit", room_width / 2.0, room_height / 2.0);
}

void obj_bg::on_draw() {
    if (sprite_exists(sprite_index)) draw_self();
}

void obj_bg::on_cleanup() { music_stop(); }
