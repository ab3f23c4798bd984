#pragma once
// The parents' corner's text buttons: sound on or off, music on or off, and the maker's other
// games.
#include "shell/obj_text_btn.h"

struct obj_btnSound : obj_text_btn {
    void on_create() override;
    void on_user(int n) override;
    void on_draw() override;
};

struct obj_btnMusic : obj_text_btn {
    void on_create() override;
    void on_user(int n) override;
    void on_draw() override;
};

struct obj_btnOther : obj_text_btn {
    static constexpr double label_min_size = 10; // a label that never fits still stops shrinking here
    double label_size = 28;

    void on_create() override;
    void on_user(int n) override;
};
