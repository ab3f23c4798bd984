#pragma once
// The ride's hints (obj_helper_vagons_controller): when the child is idle a hand with a spoken
// hint shows how to pull the horn, push the pedal, drag a passenger into a wagon or tap a seated
// passenger's cloud. On the first ride (the tutorial) they come sooner and some act themselves.
#include <array>
#include <vector>

#include "engine/runtime/instance.h"

struct obj_helper_vagons_controller : Instance {
    bool posadili = true;   // the boarding demonstration has been given
    bool visadili = true;   // the first unloading hint has been given
    bool uskorili = true;   // the first gas hint has been made
    bool posignalil = true; // the tutorial's first horn voice has played
    bool completed_gas_help = true;
    bool first_tros_helper = false;
    bool we_we_need_help = true;
    double we_we_delay = 8;
    int station_counter = 0;
    std::vector<std::array<double, 2>> ds_obl; // cloud anchors of this stop
    int sfx = noone;
    int tunnel_ind = 3;
    bool tutorial = false;

    void on_create() override;
    void on_alarm(int n) override; // 0 station, 3 idle station, 1 gas, 2 horn
    void on_user(int n) override;  // 0: stop the last hint voice
    void on_draw() override {}

  private:
    void station_hint();
    void idle_station_hint();
    void gas_hint();
    void horn_hint();
    void horn_demo(const char* voice);
};
