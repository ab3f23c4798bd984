#pragma once
// A cell of the slot-column assembly screen: one vehicle of one column. A held cell drags its
// whole column; released, the column snaps its nearest cell onto the selection line. After Play
// the chosen cells settle on the rail, couple and drive off.
#include <string>

#include "core/mtObj.h"

struct obj_inf_sborka_el : mtObj {
    static constexpr double line_y = 288; // the selection line

    int line = 0;           // column: 0 locomotives, 1 wagon 1, 2 wagon 2
    int ind = 0;            // index in the column, 0 upward
    int el_cnt = 1;         // cells in the column
    double y_start = 78;    // y of index 0 at the start
    double otstup = 210;    // pitch between cells
    std::string name_trans; // the vehicle
    bool md = false;        // held by a finger
    double md_x = 0, md_y = 0;
    double pre_y = 0;
    bool rovnat = false;   // snapping onto the line (before Play) or the rail (after)
    bool active = false;   // its column's current choice
    int obj_we_we = noone; // the cab overlay of a locomotive cell
    int end_path = -1;
    bool seted_we_we = false;
    bool left_for_ride = false;

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int n) override;
    void on_draw() override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_user(int n) override; // 15: the release of the holding finger
    void on_path_end() override;
    void on_cleanup() override;

    // A straight path to (tx, ty) with speed factors from `from` to `to` per cent; the cell is
    // removed at its end.
    void leave(double tx, double ty, double speed, double from, double to);
};

// The cell of the column nearest to the selection line (the first made of equals); none for an
// empty column.
obj_inf_sborka_el* sborka_nearest(int line);
