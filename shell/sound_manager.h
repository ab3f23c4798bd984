#pragma once
// The sound manager held in global.sound_manager: plays sound files by short name, one cached
// stream per name, and forgets them at every room change except the persistent names.
#include <map>
#include <string>
#include <vector>

#include "engine/io/json.h"

struct SoundManager {
    std::map<std::string, int> streams_voices, streams_sounds;
    // name -> "all" (never stopped at a room change) or an array of rooms it is kept in.
    std::map<std::string, nlohmann::json> persistent_sound_map;

    // The sound played, or -4 when nothing was started. Without force a stream that plays now
    // is not started again.
    int play_file_snd(const std::string& name, bool is_voice = false, bool loop = false, bool force = false,
                      bool is_music = false, bool ignore_settings = false);
    // The stream of the name (opened and cached on first use), or -4.
    int load_file_snd(const std::string& name, bool is_voice, bool is_music, bool ignore_settings);
    void _stop_voice();
    void _stop_sound();
    void _stop_all();
    void _stop(const std::vector<std::string>& names, bool ignore_persistent = false);
    bool _is_playing(const std::string& name) const;
    void set_sound_gain(const std::string& name, double gain, double ms = 0);
    void _init();

    // Where a name is looked for, in order: the platformer's folder, then the language folder.
    static std::vector<std::string> search_folders();
};
