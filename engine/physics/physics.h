#pragma once
// The 2D physics world of the current room. Outside the world everything is in room terms:
// pixels, y down, angles in degrees; speeds in pixels per frame. A body's rotation is the
// physics one (clockwise on screen), the negative of the drawn image_angle.
//
// The world belongs to the room that made it and ends whenever that room is left (a persistent
// hold too): the objects bind their fixtures again in room start, and the first call that needs a
// world makes one again from the room's settings. Without settings for the room nothing binds.
// Each instance has at most one body; bound instances take x, y and image_angle from their
// bodies after every physics update (which runs between the step and the end step).
#include <utility>
#include <vector>

struct Instance;

// What a room asks of its world. The updates of a frame together cover
// updates_per_frame x update_seconds of simulated time.
struct PhysicsSettings {
    double pixel_to_metres = 0.1;
    double gravity_x = 0, gravity_y = 10; // metres per second squared, y down
    int updates_per_frame = 1;
    double update_seconds = 1.0 / 60;
};

// The current room's world with these settings (kept for the room, made now).
void physics_world_create(const PhysicsSettings& s);
bool physics_world_exists();
const PhysicsSettings* physics_room_settings(); // the current room's, or null

// A fixture to bind. Shapes are in the instance's own pixels (y down); a polygon's points may come
// in any winding (3 to 8, convex). Density 0 makes the body static.
struct PhysicsFixture {
    enum class Shape { polygon, circle } shape = Shape::polygon;
    std::vector<std::pair<double, double>> points;
    double radius = 0, cx = 0, cy = 0;
    double density = 0.5, friction = 0.2, restitution = 0.1;
    double linear_damping = 0.1, angular_damping = 0.1;
    bool sensor = false;
    // 1: solid, collides with every solid fixture; 10: alone, collides with nothing; 0 as 1.
    int group = 0;

    static PhysicsFixture box(double x1, double y1, double x2, double y2);
    static PhysicsFixture circle(double r);
    static PhysicsFixture polygon(std::vector<std::pair<double, double>> pts);
};

// Binds the fixture to the instance's body (made at the instance's x, y and -image_angle on the
// first bind). Returns the fixture's id (ids only grow), or -1 without a world or with a bad shape.
int physics_fixture_bind(const PhysicsFixture& f, Instance& inst);
void physics_remove_fixture(Instance& inst, int fixture);
bool physics_fixture_exists(int fixture);
// The body and its joints go (also done for a destroyed instance at the next update).
void physics_unbind(Instance& inst);
bool physics_bound(const Instance& inst);

// Mass with the centre at the body origin; the rotational inertia keeps the shape's proportion.
void physics_mass_set(Instance& inst, double mass);
double physics_mass(const Instance& inst);
void physics_get_speed(const Instance& inst, double& vx, double& vy);
void physics_set_speed(Instance& inst, double vx, double vy);
double physics_get_rotation(const Instance& inst);
void physics_set_rotation(Instance& inst, double deg);
void physics_set_position(Instance& inst, double x, double y);
// An impulse in kilogram pixels per frame at a room point.
void physics_apply_impulse(Instance& inst, double px, double py, double ix, double iy);

// Wheel joint: anchor (room point) on both, axis in a's frame; motor speed in radians per second
// of simulated time (positive turns clockwise on screen), torque in newton metres.
int physics_joint_wheel_create(Instance& a, Instance& b, double ax, double ay, double axis_x, double axis_y,
                               bool motor, double max_torque, double motor_speed, double freq, double damping,
                               bool collide);
// Distance joint between two room points, a spring of frequency (Hz) and damping ratio.
int physics_joint_distance_create(Instance& a, Instance& b, double x1, double y1, double x2, double y2,
                                  double freq, double damping, bool collide);
bool physics_joint_exists(int joint);
void physics_joint_delete(int joint);
void physics_joint_enable_motor(int joint, bool on);
bool physics_joint_motor_enabled(int joint);
void physics_joint_set_motor_speed(int joint, double speed);
double physics_joint_motor_speed(int joint);

// Whether a fixture of a overlaps a fixture of b where both are now; ids of the instances whose
// fixtures overlap one of inst's.
bool physics_overlap(const Instance& a, const Instance& b);
std::vector<int> physics_overlapping(const Instance& inst);

// Begin-contact events: an instance of a type with this interface hears each new touch of its
// fixtures with another instance's (sensors too), once per pair, after the update it began in.
struct PhysicsContactListener {
    virtual ~PhysicsContactListener() = default;
    virtual void on_physics_contact(Instance& other) = 0;
};

// What the world holds now (0 without one).
int physics_body_count();
int physics_joint_count();
int physics_fixture_count();
