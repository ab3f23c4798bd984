#pragma once
// Fitting view 0 to the window: the 1024 x 575 layout shown whole and centred, widened on its
// long sides to the screen's aspect (never wider than 1440 nor higher than 800). The geometry is
// published in the globals (core/global.h).
#include <array>
#include <optional>

#include "engine/runtime/instance.h"

// The banner's [width, height] in screen pixels while there is an ad controller: the services set
// it when they make one and clear it when it goes. setup_view turns it into the keep-out
// (global.banner_w and banner_h); unset, there is none.
std::optional<std::array<double, 2>>& screen_fit_banner();

// The start room's fitting.
void setup_view_start();
// Every later room's fitting; 0 when the window is empty (nothing but the constants change), else 1.
int setup_view();
// Rooms shown whole (police chase, police repair, coloring): uses the port of the last setup.
void fitToScreen();
// Type 0 moves the instance outward from the layout's centre by the margins; others do nothing.
void align_ui(Instance& self, int type);

// The same fittings for a given window size in pixels.
void setup_view_start_for(double w, double h);
int setup_view_for(double w, double h);
