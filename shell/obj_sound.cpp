/*
 * Creates the shared sound manager, sweeps released streams every step and has the manager stop
 * everything when a room ends.
 */
#include "shell/obj_sound.h"

#include <memory>

#include "core/global.h"
#include "shell/sound_manager.h"
#include "shell/sound_streams.h"

void obj_sound::on_create() {
    global.sound_manager = std::make_shared<SoundManager>();
    global.sound_manager->_init();
}

void obj_sound::on_step() { stream_release_sweep(); }

void obj_sound::on_room_end() {
    if (global.sound_manager) global.sound_manager->_stop_all();
}
