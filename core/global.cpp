/*
 * Holds the one shared state; a reset assigns defaults over it in place.
 */
#include "core/global.h"

#include "engine/io/json.h"

Global global;

void global_reset() { global = Global{}; }
