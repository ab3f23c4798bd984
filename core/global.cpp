#include "core/global.h"

#include <nlohmann/json.hpp>

Global global;

void global_reset() { global = Global{}; }
