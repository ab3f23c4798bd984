#pragma once
// The main menu's controller, one per visit: builds the menu (after the sibling app's promotion
// window on the first entry of a run), polls for the sibling app and makes one tile at a time
// shake, never the same twice in a row.
#include <memory>
#include <vector>

#include "engine/runtime/instance.h"
#include "shell/menu_link.h"

struct obj_menu_controler : Instance {
    std::vector<int> button_arr;                 // tile indexes 0..10
    std::vector<int> shake_arr;                  // still to shake in this cycle
    std::unique_ptr<MenuBadgeText> spr_text_get; // the locked tiles' badge text
    int btn_parental = noone;
    bool built_late = false; // the menu waits for the promotion window, after the room started

    void on_create() override;
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override {}

    void init_menu();
    // Starts the next shake; last is the tile that shook last (-1 for none).
    void shake_next(int last);
};

// The menu room's creation: the age gate first when the consent platform asked for it.
void rm_menu_create();
void rm_menu_register();
