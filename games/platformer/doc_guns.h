#pragma once
// The doc's three guns: skin, stats from the stat levels, the reload after a shot, the spread.
#include <string>
#include <vector>

struct DocGun {
    std::string skin;
    double damage, reload_spd, b_speed;
    std::vector<double> spread; // one projectile per angle offset
    double pitch;
};

// d, r, v: the damage, reload and bullet-speed levels.
DocGun doc_gun(int gun, double d, double r, double v);
// shoot_count after a shot; burst is gun 0's shots left in its burst of three (counted down here).
double doc_gun_reload(int gun, int& burst);
