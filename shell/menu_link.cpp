/*
 * Forwards the menu's calls to the downloader and wraps a text record behind MenuBadgeText, so the
 * menu needs neither type.
 */
#include "shell/menu_link.h"

#include "core/obj_downloader.h"
#include "text/custom_text.h"
#include "text/interface_text.h"

namespace {
struct Badge : MenuBadgeText {
    CustomText rec;
    explicit Badge(CustomText r) : rec(std::move(r)) {}
    // The badge owns the record and frees it when the caller lets go of the unique_ptr.
    ~Badge() override { customText_destroy(rec); }
    void draw(double x, double y, double scale, double alpha) override {
        customText_draw(rec, x, y, scale, -1, scale, alpha);
    }
};
} // namespace

void menu_downloader_create(bool room_started) {
    obj_downloader* d = downloader_create();
    // Stands in for the room start event that the new downloader has missed.
    if (room_started) event_user(*d, 2);
}

bool menu_downloader_fetching(const std::string& pack, double& progress) {
    return downloader_fetching(pack, progress);
}

void menu_downloader_prefer(const std::string& pack) { downloader_prefer(pack); }

// Dark green, the menu's font 6, the other values the record's own.
std::unique_ptr<MenuBadgeText> menu_badge_text_create() {
    return std::make_unique<Badge>(
        customText_create(get_text("get_offerwall"), std::nullopt, std::nullopt, 6, 548621, std::nullopt, 6));
}
