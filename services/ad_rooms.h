#pragma once
// The rooms that show a banner, each with its fixed corner.
#include <optional>
#include <vector>

enum class BannerCorner { TopLeft, TopCentre, TopRight, BottomLeft, BottomCentre };

// The 32 banner rooms, in table order (what the global ads_list holds).
std::vector<int> ad_rooms_build();
bool is_ad_room(int rm);
// The corner the banner takes in a room; none outside the banner rooms. In the welding room it
// follows the keep-out zone, so the banner and the pieces that avoid it agree.
std::optional<BannerCorner> ad_room_corner(int rm);

// The ad service's position codes: horizontal 1 right, 2 centre, 3 left; vertical 4 top, 5 bottom.
int banner_h_code(BannerCorner c);
int banner_v_code(BannerCorner c);
// The banner's top-left on a display of w × h pixels.
void banner_frame_corner(BannerCorner c, double display_w, double display_h, double bw, double bh, double& x,
                         double& y);
