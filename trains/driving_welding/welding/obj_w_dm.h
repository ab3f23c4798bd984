#pragma once
// The crack on the vehicle: draws it and, stage by stage, what the tools make of it, and counts
// the check points under the tools.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_w_dm : Instance {
    std::string repair_stage = "None"; // "svarka", "grinder", "pult", "pulver"
    int spr_schel = -1, spr_show = -1, spr_shlif = -1;
    std::vector<std::array<double, 4>> col_list; // [x, y, welded, polished]
    bool shlifed = false;
    double welding_scale = 0.4;
    int spr_substract = -1; // the soft disc
    int surf = -1;          // the reveal surface, room-sized
    int spr_bufer = -1;     // the snapshot

    // The controller's hand-over at creation: the stage, the pictures and the check points.
    void setup(const std::array<int, 3>& pictures, const std::vector<std::array<double, 4>>& points);
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_alarm(int n) override;
    void on_user(int n) override; // 1: snapshot
    void on_room_end() override;
    void on_destroy() override { on_room_end(); }

    int welded_count() const;
    int polished_count() const;
    int flagged(size_t field) const;
    // Frees the reveal surface; with drop_snapshot the snapshot goes too.
    void free_reveal(bool drop_snapshot);

  private:
    void rebuild();
    // Keeps on the reveal surface what it held plus `picture` under the discs drawn by `discs`.
    template <class F> void reveal(int picture, F&& discs);
};

obj_w_dm* w_dm();
