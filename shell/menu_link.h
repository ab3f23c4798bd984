#pragma once
// What the menu tiles ask of the content-pack downloader and the text renderer.
#include <memory>
#include <string>

// Makes the downloader of this menu visit. A menu built after its room started (behind the
// promotion window) has it build its queue at once, as the room start would have.
void menu_downloader_create(bool room_started = false);
// Whether a downloader is fetching the pack now, and how far (0..1; 0 while the size is unknown).
bool menu_downloader_fetching(const std::string& pack, double& progress);
// A tapped tile's pack goes first: a download of another pack is cancelled and the downloader
// plans again in 10 steps; one of this pack goes on untouched.
void menu_downloader_prefer(const std::string& pack);

// The badge text of locked tiles, drawn as the language wants it (a text sprite or the font).
struct MenuBadgeText {
    virtual ~MenuBadgeText() = default;
    virtual void draw(double x, double y, double scale, double alpha) = 0;
};
std::unique_ptr<MenuBadgeText> menu_badge_text_create();
