#pragma once
// A cargo piece for the hook: it rides in on the train, hangs from the hook once gripped and
// flies into its slot on the barge. User event 1 starts the flight.
#include <string>

#include "core/mtObj.h"
#include "worlds/island/crane/stock_tables.h"

struct obj_stock_item : mtObj {
    std::string name;
    int ind = 0;
    StockPos my_end_pos{};
    Kreplenie kreplenie_pos;
    bool zahvachen = false, placed = false, drawn = true, flying = false, landed = false;
    bool cable_armed = false; // the cable sound may play again
    double slot_x = 0, slot_y = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_user(int n) override;
    void on_path_end() override;
    void on_draw() override;
};

// The fastening points of a cargo picture: its table row, else found on the picture's pixels.
Kreplenie get_gruz_kreplenie(const std::string& name);
