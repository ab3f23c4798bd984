#pragma once
// The engine's sound layer. Everything runs on the engine's frame clock: a play's position
// moves only in audio_tick(), so when a sound ends is the same headless or with a device.
#include "engine/audio/audio_plays.h"
#include "engine/audio/audio_sounds.h"
#include "engine/audio/audio_system.h"
