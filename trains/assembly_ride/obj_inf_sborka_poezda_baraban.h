#pragma once
// A drum of the drum assembly screen: an endless vertical reel of vehicles spun by dragging;
// the vehicle at the middle row is the drum's choice. In the guided run a hand spins it once.
#include <string>
#include <vector>

#include "core/mtObj.h"

struct obj_spr_in_baraban;

struct obj_inf_sborka_poezda_baraban : mtObj {
    int baraban_id = 0; // 0 locomotive, 1 wagon 1, 2 wagon 2
    std::vector<std::string> list;
    std::vector<int> elements; // the drum vehicles, by index in the list
    int id_element = 0;        // the element at the middle
    double element_height = 210;
    double y_baraban_middle = 296;
    bool auto_align = true;
    double auto_align_speed = 10;
    double shader_smooth_otstyp_y = 90;
    double min_y_el = 0, max_y_el = 0, height_baraban = 0;
    bool tutorial_prokrutka = false; // a demo spin runs
    double tutorial_prokrutka_y_hand = 106, tutorial_prokrutka_y_hand_finish = 486;
    bool md = false;         // held
    double finger_y = 0;     // the holding finger's y in the previous frame
    bool hide_lower = false; // the guided run: the middle row and below start hidden

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_user(int n) override; // 0: builds the drum from its list
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;

    void upd_id_element();
    void start_tutorial_baraban();
    void finish_tutorial_baraban();

    obj_spr_in_baraban* element(int i);
    obj_spr_in_baraban* current();

  private:
    void move_all(double dy, bool wrap);
};
