/*
 * Runs the registration function of the core, text, services, shell, start-up instances and each
 * game world, once in a process. A static flag guards the body, so a caller may invoke it freely:
 * the first call does the work and later ones return at once. The core comes first and the games
 * last.
 */
#include "app/register_all.h"

#include "app/start_instances.h"
#include "core/core_register.h"
#include "games/coloring/coloring_register.h"
#include "games/drone_delivery/drone_register.h"
#include "games/police_repair/police_repair_register.h"
#include "games/police_race/police_race_register.h"
#include "games/platformer/platformer_register.h"
#include "games/fishing/fishing_register.h"
#include "services/services_register.h"
#include "shell/shell_register.h"
#include "text/text_register.h"
#include "trains/assembly_ride/ride_register.h"
#include "trains/assembly_ride/trains_assembly_register.h"
#include "trains/driving_welding/driving/driving_register.h"
#include "trains/driving_welding/welding/welding_register.h"
#include "trains/station_building/trains_station_register.h"
#include "worlds/island/island_register.h"
#include "worlds/space/space_register.h"
#include "worlds/dino/dino_register.h"

void game_register_all() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, not after them, so a call made from inside one of them would
    // return immediately instead of registering everything twice.
    done = true;
    core_register();
    text_register();
    services_register();
    shell_register();
    start_instances_register();
    trains_assembly_register();
    trains_ride_register();
    trains_station_register();
    trains_driving_register();
    trains_welding_register();
    worlds_island_register();
    space_register();
    drone_delivery_register();
    police_repair_register();
    police_race_register();
    dino_register();
    platformer_register();
    fishing_register();
    coloring_register();
}
