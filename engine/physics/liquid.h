#pragma once
// Liquid particles of the current room: points that move with their velocity (pixels a frame) and
// the room's physics gravity, slowed by the damping, drawn all at once with one sprite. They touch
// neither each other nor the bodies. They belong to the room that made them and go when it is left.
// At most the cap live at a time: a particle made past it is dropped.

void physics_particle_set_radius(double r);
void physics_particle_set_density(double d);
void physics_particle_set_damping(double d);
void physics_particle_set_max_count(int n); // below 0 counts as 0
double physics_particle_get_radius();
int physics_particle_get_max_count();

// The new particle's index in creation order, or -1 when it was dropped at the cap.
int physics_particle_create(double x, double y, double xv, double yv, int colour = 0xFFFFFF,
                            double alpha = 1);
// Every particle as the sprite's frame at its position, in creation order.
void physics_particle_draw_ext(int sprite, double frame, double xscale, double yscale, double angle,
                               int colour, double alpha);
// Removes every particle inside the box of centre (x, y) and half sizes (edges included).
void physics_particle_delete_region_box(double x, double y, double half_w, double half_h);
int physics_particle_count();
// Position of the n-th live particle in creation order; false past the end.
bool physics_particle_position(int n, double& x, double& y);
