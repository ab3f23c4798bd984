#include "core/global.h"

Global global;

void global_reset() { global = Global{}; }
