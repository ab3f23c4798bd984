#pragma once
// The in-house banner's depth, and the depth a window that waits for an answer takes at least
// (the parents' gate, the promotion, the install offer): in front of the banner, so the banner
// never hides the question or takes its taps. The ad transition still goes over both.
inline constexpr double ipromo_banner_depth = -11111;
inline constexpr double answer_window_depth = -12000;
