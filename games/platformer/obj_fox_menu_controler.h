#pragma once
// The platformer's front page: its placed controller loads the progress (with the menu's own
// "stgmenu") and makes the play button.
#include "engine/runtime/instance.h"
#include "shell/obj_btn.h"

struct obj_fox_menu_controler : Instance {
    void on_create() override;
    void on_draw() override;
};

// The play button: into the level at the saved stage and level.
struct obj_start_game : obj_btn {
    void on_create() override;
    void on_user(int n) override;
};
