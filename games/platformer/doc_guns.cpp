/*
 * Gives each gun its stats and its wait after a shot; numbers other than 1 and 2 count as gun 0.
 */
#include "games/platformer/doc_guns.h"

DocGun doc_gun(int gun, double d, double r, double v) {
    switch (gun) {
    case 1:
        return {"second_gun", 7 * d, 3 * r, 5 * v, {0}, 0.5 + r / 10};
    case 2:
        return {"third_gun", 2 * d, 3 * r, 2 * v, {-12, -6, 0, 6, 12}, 0.5 + r / 8};
    default:
        return {"first_gun", 2 * d, 3 * r, 3 * v, {0}, 0.5 + r / 4};
    }
}

// Starting from burst 3, gun 0 returns 110, 110, then 640 with burst reset.
double doc_gun_reload(int gun, int& burst) {
    if (gun == 1) return 1000;
    if (gun == 2) return 920;
    if (--burst > 0) return 110;
    burst = 3;
    return 640;
}
