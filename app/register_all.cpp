#include "app/register_all.h"

void game_register_all() {
    static bool done = false;
    if (done) return;
    done = true;
}
