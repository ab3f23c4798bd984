#pragma once
// A main menu tile: opens its game, or its pack's download first, or the sibling app's install
// offer while it is locked.
#include <string>

#include "core/pack_listener.h"
#include "shell/obj_btn.h"

struct obj_menu_game_button : obj_btn, PackListener {
    int ind = 0; // its row in the tile table
    int game_room = -1;
    std::string load_name; // the pack to download before it opens; "" none
    bool is_offerwall_locked = false;
    std::string anim = "idle"; // "idle" or "action" (its shake)

    void on_create() override;
    void on_step() override;
    void on_user(int n) override; // 1: pack check; 15: the tap
    void on_pack_ready() override; // the pack check again
    void on_animation_end(const std::string& name) override;
    void on_draw() override;

    void set_anim(const std::string& name);

  private:
    void open_game();
    bool end_pending_ = false; // a plain picture cannot shake: it counts as ended next step
};
