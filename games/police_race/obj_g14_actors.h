#pragma once
// The chase's actors that the track's sections clear or move out of their way: junk, springboards,
// scooters and street manholes. Their own rules come with the chase; until then they are plain
// instances that stand where they are put.
#include "engine/runtime/instance.h"

struct obj_g14_byaka : Instance {};
struct obj_g14_tramp : Instance {
    bool active = false;
};
struct obj_g14_samokat : Instance {};
struct obj_g14_luke : Instance {};
