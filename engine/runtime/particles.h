#pragma once
// Particle systems: types describe how a particle looks and moves, systems hold live particles
// at a depth and are stepped and drawn by their holder each frame while their automatic flags are on.
// Deterministic: every random choice draws from the engine's seeded generator.

int part_type_create();
void part_type_destroy(int type);
void part_type_sprite(int type, int sprite);
// With random_frame each particle shows a frame of the sprite drawn at its birth.
void part_type_sprite(int type, int sprite, bool random_frame);
// A built-in shape drawn instead of a sprite (a white picture the type's colour tints): a soft
// sphere, a four-pointed flare or an eight-pointed burst, 64 px at size 1.
constexpr int pt_shape_sphere = 1, pt_shape_flare = 2, pt_shape_explosion = 3;
void part_type_shape(int type, int shape);
// Wiggle swings the value back and forth by up to that much over a particle's life.
void part_type_size(int type, double min, double max, double incr, double wiggle = 0);
void part_type_orientation(int type, bool along_motion);
// A random start angle from min to max, turning by incr a frame; relative adds the motion's direction.
void part_type_orientation(int type, double ang_min, double ang_max, double ang_incr, double ang_wiggle,
                           bool relative);
void part_type_gravity(int type, double amount, double direction);
void part_type_alpha3(int type, double a1, double a2, double a3);
void part_type_alpha2(int type, double a1, double a2); // from the first to the second over the life
void part_type_colour(int type, int col);
// Start, middle and end colours, blended over the life as alpha3 is.
void part_type_colour3(int type, int c1, int c2, int c3);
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

// Emitters of a system: a box region that streams n particles of a type at each update (a stream of
// 0 stops it) or bursts them at once. They go with their system.
int part_emitter_create(int sys);
void part_emitter_destroy(int sys, int em);
bool part_emitter_exists(int sys, int em);
void part_emitter_region(int sys, int em, double x1, double x2, double y1, double y2);
void part_emitter_stream(int sys, int em, int type, int n);
// A line instead of a box: a burst puts its particles at points drawn along the line.
void part_emitter_line(int sys, int em, double x1, double y1, double x2, double y2);
void part_emitter_burst(int sys, int em, int type, int n);
