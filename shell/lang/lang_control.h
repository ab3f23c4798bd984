#pragma once
// The language screen's controller: lists the language packs the service offers (plus English),
// lays out one button per language, downloads a pack with a progress bar, saves the choice and
// leaves. On the first start it fetches the device's language by itself when it can.
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct lang_control : Instance {
    std::vector<std::string> lang_list; // the service's folders but "games", then "en"
    std::string pending_loc;            // being downloaded, or waiting for a retry
    bool load = false;                  // a download of this screen runs: bar, no buttons
    double dl = 0, dl_size = 100;
    double center_x = 0, center_y = 0; // the panel's and the grid's centre
    int wifi = -1, spr_sel = -1, spr_download = -1, spr_bar = -1, spr_bar_back = -1;
    std::map<std::string, int> names; // name sprites of removed buttons, for the next build (owned)

    void on_create() override;
    void on_user(int n) override;  // 0: the language buttons
    void on_alarm(int n) override; // 0: the network poll
    void on_async(const nlohmann::json& map) override;
    void on_draw() override;
    void on_destroy() override;

    bool listed(const std::string& code) const;
    // Asks for a language pack; true when the service started it (bar shown, buttons gone).
    bool request_download(const std::string& code);
    // How full the bar is, 0..1.
    double fill() const;
    // Takes the buttons' name sprites before they are removed: a text in every script is drawn
    // once a visit, not again at each rebuild.
    void keep_names();
};

inline constexpr int lang_list_limit = 200; // names asked of the service at most
inline constexpr int lang_poll_seconds = 5;

// Whether a pack is on the device; "en" is built in and always is.
bool lang_pack_ready(const std::string& code);
// The network toast, through every open dialog that may show one now (once per 3 s each).
void lang_toast();
// Where a pick of a ready language leads: the menu when start-up opened the screen.
int lang_exit_room();
