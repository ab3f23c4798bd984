#pragma once
// Particle systems: types describe how a particle looks and moves, systems hold live particles
// at a depth and are stepped and drawn by their holder each frame while their automatic flags are on.
// Deterministic: every random choice draws from the engine's seeded generator.

int part_type_create();
void part_type_destroy(int type);
void part_type_sprite(int type, int sprite);
// With random_frame each particle shows a frame of the sprite drawn at its birth.
void part_type_sprite(int type, int sprite, bool random_frame);
// Size, speed and direction change by their increment every step; a wiggle swings the value
// drawn or moved with by up to plus or minus its amount, at a pace of the particle's own.
void part_type_size(int type, double min, double max, double incr, double wiggle = 0);
void part_type_orientation(int type, bool along_motion);
void part_type_gravity(int type, double amount, double direction);
void part_type_alpha3(int type, double a1, double a2, double a3);
void part_type_colour(int type, int col);
// A speed never falls below 0.
void part_type_speed(int type, double min, double max, double incr = 0, double wiggle = 0);
void part_type_direction(int type, double min, double max, double incr = 0, double wiggle = 0);
void part_type_life(int type, int min, int max);
void part_type_blend_additive(int type, bool additive);

int part_system_create();
void part_system_destroy(int sys);
bool part_system_exists(int sys);
void part_system_depth(int sys, double depth);
double part_system_get_depth(int sys);
void part_system_automatic_update(int sys, bool on);
void part_system_automatic_draw(int sys, bool on);
bool part_system_is_automatic_update(int sys);
bool part_system_is_automatic_draw(int sys);
void part_particles_create(int sys, double x, double y, int type, int n);
int part_particles_count(int sys);
void part_system_update(int sys);
void part_system_draw(int sys);

// Emitters of a system: a burst puts its particles at points drawn evenly along the emitter's line.
int part_emitter_create(int sys);
void part_emitter_destroy(int sys, int emitter);
void part_emitter_line(int sys, int emitter, double x1, double y1, double x2, double y2);
void part_emitter_burst(int sys, int emitter, int type, int n);
