#pragma once
// Movement paths: lists of points, each with a speed factor in per cent of the speed at which the
// path is followed. A path is straight (segments through the points) or smooth (a quadratic curve
// through the midpoints of its segments; an open smooth path still starts at its first point and
// ends at its last), open or closed. A new path is straight and closed, like the game expects.
// Positions run from 0 at the start to 1 at the end, measured along the length.
// Handles only grow; a deleted path answers "does not exist" and using it is a reported no-op.

int path_add();
bool path_exists(int p);
void path_delete(int p);
int path_duplicate(int p); // -1 when p does not exist
int path_count();          // live paths, for leak checks

void path_add_point(int p, double x, double y, double speed_percent);
void path_insert_point(int p, int n, double x, double y, double speed_percent); // before point n
void path_change_point(int p, int n, double x, double y, double speed_percent);
void path_delete_point(int p, int n);
void path_clear_points(int p);
void path_append(int p, int other); // adds the points of other at the end of p

void path_set_closed(int p, bool closed);
void path_set_kind(int p, int kind);   // 0 straight, 1 smooth
void path_set_precision(int p, int n); // smooth paths: each curve piece in 2^n steps, n in 0..8
bool path_get_closed(int p);
int path_get_kind(int p);
int path_get_precision(int p);

int path_get_number(int p);
double path_get_point_x(int p, int n);
double path_get_point_y(int p, int n);
double path_get_point_speed(int p, int n);

double path_get_length(int p);
// Where the path is at a position (clamped to 0..1), and the speed factor there, which changes
// linearly along the length between points.
double path_get_x(int p, double pos);
double path_get_y(int p, double pos);
double path_get_speed(int p, double pos);

void path_reverse(int p); // the points in the opposite order
void path_shift(int p, double dx, double dy);
