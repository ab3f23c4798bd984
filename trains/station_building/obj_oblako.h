#pragma once
// The drifting clouds behind the station scenes: a row laid out from the room's left edge that
// drifts left; a cloud past the view's left edge comes back behind the rightmost one with another
// picture and height.
#include <utility>

#include "engine/runtime/instance.h"

struct obj_oblako : Instance {
    double move_speed = 0; // to the left, room units per frame
    double ypos = 0;       // below the view's top, before the jitter
    double yrandom = 0;    // the largest upward jitter
    double margin = 0;     // the gap to the cloud on its left when it comes back
    int nabor = 0;         // the picture set
    int last_int = 0;      // the picture taken at the last return
    double respawn_point = 0;

    void on_step() override;

  private:
    void come_back();
};

// A cloud picture of the set that is not the previous number: [sprite, number 1..4]. Without a
// previous number any of the four may come.
std::pair<int, int> bg_oblaka_sprites(int set = 0);
std::pair<int, int> bg_oblaka_sprites(int set, int previous);

void bg_spawn_oblaka(int set, int count, double y, double y_jitter, double scale, double depth, double margin,
                     double speed);
