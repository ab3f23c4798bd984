#pragma once
// What other parts of the game lend the shell: the promotion windows and the parental gate
// (services), the world chains (the worlds), the language dialog's actions (shell/lang/) and the
// feedback action. An empty hook does nothing
// or takes the plain way noted beside it.
#include <functional>

struct ShellHooks {
    // The sibling app's promotion window over the menu; it calls init_menu when it is destroyed.
    // Empty: the menu builds at once.
    std::function<void(double x, double y, double depth)> promo_window;
    // A locked tile's install-offer window.
    std::function<void(double x, double y, double depth)> offerwall_window;
    std::function<void()> offerwall_close; // every open install-offer window
    // Whether a promotion or install-offer window is open (the menu's back key waits for them).
    std::function<bool()> promo_or_offerwall_open;
    // The parental gate, asked by the parents' button with itself and the event to fire when it
    // is passed. Empty: the button goes straight to the parents' corner.
    std::function<void(int requester, int ev)> parental_gate;
    std::function<void()> parental_press; // the button's press analytics
    // The worlds' chains: step 0 reopens the saved stage. Empty: the chain's first room.
    std::function<void(int step)> next_dino_game, next_space_game, next_island_game;
    std::function<void()> feedback; // the "rate_us" dialog's feedback button
    // The "start_lang" dialog's buttons, from the language screen.
    std::function<void()> scr_retry_download, scr_def_lang, scr_another_lang;
};

ShellHooks& shell_hooks();
