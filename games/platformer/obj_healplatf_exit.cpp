#include "games/platformer/obj_healplatf_exit.h"

void obj_healplatf_exit::on_create() {
    depth = 0;
    visible = false;
}
