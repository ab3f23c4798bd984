#pragma once
// A pile for the bucket: a source pile on a wagon shrinks by one load per scoop, a destination
// pile on the barge grows by one per pour. Its picture is stretched into a quad whose top corners
// move. User events: 0 change by one load, 1 the change has ended.
#include <array>
#include <string>

#include "core/mtObj.h"
#include "worlds/island/crane/stock_tables.h"

struct obj_stock_item_kucha : mtObj {
    std::string kucha_type; // "out" source, "in" destination
    int kucha_have = 0, kucha_need = 0;
    int item_type_index = 0;
    std::string name;
    int ind = 0;
    StockPos my_end_pos{};
    // top-left, top-right, bottom-right, bottom-left
    std::array<std::array<double, 2>, 4> quad{}, target{};
    double kucha_step = 0, grow_step = 0;
    bool changing = false;
    bool whole = false, as_quad = false;
    int dust = noone;

    void on_alarm(int n) override;
    void on_step() override;
    void on_user(int n) override;
    void on_path_end() override;
    void on_draw() override;

    double top() const; // the pile's top now
};

// A short effect: shows its skeleton once and goes; one with nothing to play goes at once.
struct obj_stock_one_anim : Instance {
    void start(int spr);
    void on_animation_end(const std::string& anim) override;
    // The frames its animation lasts; 0 for one with none.
    int frames();
};
