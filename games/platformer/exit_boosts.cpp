/*
 * Draws two different boosts for the exit doors and writes the chosen one into the shared
 * progress.
 */
#include "games/platformer/exit_boosts.h"

#include <vector>

#include "engine/runtime/random.h"
#include "games/platformer/platf_progress.h"

std::array<int, 2> choose_boosts(const BoostChoice& c) {
    std::vector<int> pool;
    if (c.bullet_speed_level < 8) pool.push_back(4);
    // Without a drone, 8 and 9 join the pool when the sum divides by 3: stage 1 level 3 gives 15
    // and qualifies, level 2 gives 14 and does not.
    if ((10 * c.stage + c.level + 2) % 3 == 0 && !c.has_drone)
        pool.insert(pool.end(), {1, 2, 3, 8, 9});
    else if (c.has_drone)
        pool.insert(pool.end(), {1, 2, 3, 10});
    else
        pool.insert(pool.end(), {1, 2, 3});
    array_shuffle(pool);
    size_t next = 0;
    std::array<int, 2> out{};
    // Healing uses up no pool entry, so the second door then takes the first one; otherwise the
    // doors take neighbours in the shuffled pool and cannot match.
    out[0] = c.hurt ? 0 : pool[next++];
    if (c.level == 9) {
        // Each row holds the boosts for the two guns not in hand: 5 gives gun 1, 6 gives gun 2 and
        // 7 gives gun 0.
        static const int other_guns[3][2] = {{5, 6}, {6, 7}, {5, 7}};
        out[1] = other_guns[c.gun < 0 || c.gun > 2 ? 0 : c.gun][irandom(1)];
    } else {
        out[1] = pool[next];
    }
    return out;
}

void apply_boost(int boost, double& doc_hp, double max_hp) {
    PlatfProgress& p = platf();
    switch (boost) {
    case 0:
        doc_hp = max_hp;
        break;
    case 1:
        p.platf_stats[2] += 1;
        doc_hp += 20;
        break;
    case 2:
        p.platf_stats[3] += 1;
        break;
    case 3:
        p.platf_stats[4] += 1;
        break;
    case 4:
        p.platf_stats[5] += 1;
        break;
    case 5:
        p.platf_stats[1] = 1;
        break;
    case 6:
        p.platf_stats[1] = 2;
        break;
    case 7:
        p.platf_stats[1] = 0;
        break;
    case 8:
    case 9:
        p.drone_setting[0] = boost == 8 ? 1 : 2;
        // Keeps entry 1 at 20 times entry 2, a ratio that boost 10 preserves by adding 1 and 20.
        p.drone_setting[1] = 20 * p.drone_setting[2];
        break;
    case 10:
        p.drone_setting[2] += 1;
        p.drone_setting[1] += 20;
        break;
    default:
        break;
    }
}
