/*
 * Finds a built-in sound by name, adding it from its file the first time.
 */
#include "shell/sound_api.h"

#include "engine/audio/audio.h"
#include "engine/io/save_area.h"

int sound_asset(const std::string& name) {
    int s = audio_get_sound(name);
    if (s < 0) s = audio_sound_add(name, asset_path("sounds/" + name + ".ogg"));
    return s;
}
