#pragma once
// The box-fitting helper of the puzzles: the scale at which a w x h picture fits inside a box,
// never enlarging it; 1 for a picture or box without size.
double fit_scale(double w, double h, double box_w, double box_h);
