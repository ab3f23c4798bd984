#pragma once
// The smallest depth among the visible instances, never more than 0: one less is on top of
// everything shown.
double get_min_depth();
