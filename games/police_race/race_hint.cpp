#include "games/police_race/race_hint.h"

#include "engine/runtime/world.h"
#include "games/police_race/obj_g14_control.h"
#include "games/police_race/race_sound.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/voice_play.h"

bool race_hint_show(Instance& self, int& help, int& help_voice, bool played, const char* voice_field) {
    if (instance_exists<obj_help>()) return false;
    help = help_set(self.x, self.y, self.x, self.y, self.id, true, true, true, 1, true, &self);
    auto* c = race_control();
    if (c && !played && !race_voice_playing(help_voice) && !race_voice_playing(c->help_voice)) {
        help_voice = voice_play(true, c->stream(voice_field));
        c->help_voice = help_voice;
    }
    return true;
}
