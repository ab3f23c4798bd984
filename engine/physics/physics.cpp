/*
 * Keeps one box2d world for the current room and translates between its metres, seconds and
 * radians and the pixels, frames and degrees used outside. Binding a fixture builds the world on
 * demand through w(), then a body for the instance; the instance's id ties the two together, in
 * the map and in the body's user data. After each step world_step drops bodies of vanished
 * instances, advances the world, copies positions back and hands out the new contacts. Leaving the
 * room runs world_end, which discards the world and its pointers but keeps the room's settings.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/runtime/engine.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"

namespace {
// maths.h's lerp meets the C library's one that box2d's math.h brings in, so the two helpers live here.
constexpr double deg_per_rad = 57.29577951308232;
double radtodeg(double r) { return r * deg_per_rad; }
double degtorad(double d) { return d / deg_per_rad; }
constexpr uint16 cat_solid = 0x0001;
constexpr uint16 cat_alone = 0x0002;

// BeginContact runs inside Step, while box2d has the world locked, so it only notes the pair and
// world_step calls the listeners afterwards. Ids are stored rather than pointers, because an
// instance may be gone by the time its pair is handled.
struct ContactQueue : b2ContactListener {
    std::vector<std::pair<int, int>> begun;
    void BeginContact(b2Contact* c) override {
        int a = static_cast<int>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        int b = static_cast<int>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        if (a != b) begun.emplace_back(a, b);
    }
};

// The world owns the bodies, fixtures and joints; these maps only point at them. Whatever destroys
// one in box2d must also take its entry out here, or a later lookup follows a dead pointer.
struct PhysState {
    std::map<int, PhysicsSettings> rooms; // settings by room id
    int world_room = -1;
    std::unique_ptr<b2World> world;
    ContactQueue contacts;
    std::unordered_map<int, b2Body*> bodies; // by instance id
    std::unordered_map<int, b2Fixture*> fixtures;
    std::unordered_map<int, b2Joint*> joints;
    // Not reset by world_end, so an id kept from an earlier world finds nothing instead of naming
    // a newer fixture or joint.
    int next_fixture = 1, next_joint = 1;
    bool hooked = false;
};
PhysState& ps() {
    static PhysState s;
    return s;
}

void world_end() {
    auto& s = ps();
    s.world.reset();
    s.bodies.clear();
    s.fixtures.clear();
    s.joints.clear();
    s.contacts.begun.clear();
    s.world_room = -1;
}

// Needs a world: at() throws while world_room is -1. The unit helpers below rest on this, so
// callers look up a body or world first.
const PhysicsSettings& cur() { return ps().rooms.at(ps().world_room); }
double ptm() { return cur().pixel_to_metres; }
double frame_seconds() { return cur().updates_per_frame * cur().update_seconds; }
// With 0.1 metres to the pixel, x = 320 becomes 32 metres.
b2Vec2 to_m(double x, double y) { return {float(x * ptm()), float(y * ptm())}; }

void world_step();

// The world of the current room, made from its settings when there is none.
b2World* w() {
    auto& s = ps();
    if (s.world && s.world_room == room) return s.world.get();
    // A world left from another room is ended first, so its bodies can't be mistaken for this
    // room's.
    if (s.world) world_end();
    auto it = s.rooms.find(room);
    if (it == s.rooms.end()) return nullptr;
    s.world = std::make_unique<b2World>(b2Vec2(float(it->second.gravity_x), float(it->second.gravity_y)));
    s.world->SetContactListener(&s.contacts);
    // A body that rests a moment must still answer its motor the next frame.
    s.world->SetAllowSleeping(false);
    s.world_room = room;
    // The hooks are added once for the whole run, since they look up whichever world is there when
    // called.
    if (!s.hooked) {
        s.hooked = true;
        engine_add_after_step(world_step);
        engine_add_room_leave(world_end);
    }
    return s.world.get();
}

// Never makes a world, unlike w(); a world of another room counts as none. Null therefore means
// "not bound here", and the calls below treat it as nothing to do.
b2Body* body_of(const Instance& inst) {
    if (!ps().world || ps().world_room != room) return nullptr;
    auto it = ps().bodies.find(inst.id);
    return it == ps().bodies.end() ? nullptr : it->second;
}

// DestroyBody also frees the body's fixtures and joints, so their entries must go first, while the
// pointers can still be asked for their body. The entry in bodies is left to the caller, because
// world_step erases it through its own iterator.
void forget_body(b2Body* b) {
    auto& s = ps();
    for (auto it = s.fixtures.begin(); it != s.fixtures.end();)
        it = it->second->GetBody() == b ? s.fixtures.erase(it) : std::next(it);
    for (auto it = s.joints.begin(); it != s.joints.end();)
        it =
            (it->second->GetBodyA() == b || it->second->GetBodyB() == b) ? s.joints.erase(it) : std::next(it);
    s.world->DestroyBody(b);
}

// The way back from to_m: 32 metres at 0.1 gives 320 pixels. The sign of the angle turns because
// image_angle runs opposite to the body's rotation.
void pin(Instance& inst, const b2Body* b) {
    inst.x = b->GetPosition().x / ptm();
    inst.y = b->GetPosition().y / ptm();
    inst.image_angle = -radtodeg(b->GetAngle());
}

void world_step() {
    auto& s = ps();
    if (!s.world || s.world_room != room) return;
    // Done before stepping, so a destroyed instance's body can't push others or begin contacts in
    // this frame.
    for (auto it = s.bodies.begin(); it != s.bodies.end();) {
        if (!instance_exists(it->first)) {
            forget_body(it->second);
            it = s.bodies.erase(it);
        } else {
            ++it;
        }
    }
    const auto& st = cur();
    // 8 velocity and 3 position iterations for each update.
    for (int i = 0; i < st.updates_per_frame; ++i)
        s.world->Step(float(st.update_seconds), 8, 3);
    // Static bodies are skipped: Step doesn't move them, so their instances keep the x, y and
    // angle they have.
    for (auto& [id, b] : s.bodies)
        if (b->GetType() != b2_staticBody)
            if (Instance* inst = instance_get(id)) pin(*inst, b);
    // The loop works on its own list, so a listener that ends or remakes the world, which clears
    // the queue, doesn't disturb it.
    auto begun = std::move(s.contacts.begun);
    s.contacts.begun.clear();
    std::set<std::pair<int, int>> seen;
    for (auto [a, b] : begun) {
        // Ordering the ids makes (7, 3) and (3, 7) the same pair, so several fixtures touching, or
        // several updates in one frame, still give one call to each side.
        if (!seen.insert({std::min(a, b), std::max(a, b)}).second) continue;
        Instance* ia = instance_get(a);
        Instance* ib = instance_get(b);
        if (!ia || !ib) continue;
        if (auto* l = dynamic_cast<PhysicsContactListener*>(ia)) l->on_physics_contact(*ib);
        // Looked up again because the first listener may have destroyed either instance.
        ia = instance_get(a);
        ib = instance_get(b);
        if (ia && ib)
            if (auto* l = dynamic_cast<PhysicsContactListener*>(ib)) l->on_physics_contact(*ia);
    }
}

b2Joint* joint_of(int j) {
    if (!ps().world || ps().world_room != room) return nullptr;
    auto it = ps().joints.find(j);
    return it == ps().joints.end() ? nullptr : it->second;
}

// Pixels a frame to metres a second: with 0.1 metres to the pixel and one update of 1/60 s, k is
// 6, so 2 pixels a frame become 12 m/s.
b2Vec2 vel_to_m(double vx, double vy) {
    double k = ptm() / frame_seconds();
    return {float(vx * k), float(vy * k)};
}
} // namespace

// The settings are stored before w() reads them. A world this room already has is ended, which
// unbinds its instances, because w() would otherwise return it with the old gravity.
void physics_world_create(const PhysicsSettings& s) {
    ps().rooms[room] = s;
    if (ps().world && ps().world_room == room) world_end();
    w();
}
bool physics_world_exists() { return ps().world && ps().world_room == room; }
// The pointer stays good while other rooms add settings, but a new physics_world_create for this
// room changes the values behind it.
const PhysicsSettings* physics_room_settings() {
    auto it = ps().rooms.find(room);
    return it == ps().rooms.end() ? nullptr : &it->second;
}

PhysicsFixture PhysicsFixture::box(double x1, double y1, double x2, double y2) {
    return polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}
PhysicsFixture PhysicsFixture::circle(double r) {
    PhysicsFixture f;
    f.shape = Shape::circle;
    f.radius = r;
    return f;
}
PhysicsFixture PhysicsFixture::polygon(std::vector<std::pair<double, double>> pts) {
    PhysicsFixture f;
    f.points = std::move(pts);
    return f;
}

// The shape is checked before any body is made, so a refused fixture leaves no empty body behind.
int physics_fixture_bind(const PhysicsFixture& f, Instance& inst) {
    b2World* world = w();
    if (!world || inst.destroyed()) return -1;
    b2CircleShape circle;
    b2PolygonShape poly;
    b2Shape* shape = nullptr;
    if (f.shape == PhysicsFixture::Shape::circle) {
        // Written as a negation so that a NaN radius is refused along with zero and negative ones.
        if (!(f.radius > 0)) return -1;
        circle.m_radius = float(f.radius * ptm());
        circle.m_p = to_m(f.cx, f.cy);
        shape = &circle;
    } else {
        if (f.points.size() < 3 || f.points.size() > b2_maxPolygonVertices) return -1;
        std::vector<b2Vec2> v;
        for (auto [px, py] : f.points)
            v.push_back(to_m(px, py));
        // Set takes the convex hull, so any winding works; a degenerate outline is refused.
        poly.Set(v.data(), int(v.size()));
        if (poly.m_count < 3) return -1;
        shape = &poly;
    }
    b2Body* b = body_of(inst);
    // Only the first fixture decides whether the body is dynamic or static; a later one with
    // another density doesn't change the type.
    if (!b) {
        b2BodyDef bd;
        bd.type = f.density > 0 ? b2_dynamicBody : b2_staticBody;
        bd.position = to_m(inst.x, inst.y);
        bd.angle = float(-degtorad(inst.image_angle));
        bd.userData.pointer = uintptr_t(inst.id);
        b = world->CreateBody(&bd);
        ps().bodies[inst.id] = b;
    }
    // Damping belongs to the body, not the fixture, so the last fixture bound sets it for all.
    b->SetLinearDamping(float(f.linear_damping));
    b->SetAngularDamping(float(f.angular_damping));
    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = float(f.density);
    fd.friction = float(f.friction);
    fd.restitution = float(f.restitution);
    fd.isSensor = f.sensor;
    // Two fixtures collide only if each one's mask holds the other's category. Mask 0 rules out
    // everything, yet such a fixture still shows up in physics_overlap and physics_overlapping,
    // which don't look at filters.
    if (f.group == 10) {
        fd.filter.categoryBits = cat_alone;
        fd.filter.maskBits = 0;
    } else {
        fd.filter.categoryBits = cat_solid;
        fd.filter.maskBits = cat_solid;
    }
    int id = ps().next_fixture++;
    // CreateFixture copies the shape, so the local circle or polygon may go out of scope.
    ps().fixtures[id] = b->CreateFixture(&fd);
    return id;
}

// A fixture of another instance is left alone. The body stays bound even when its last fixture
// goes.
void physics_remove_fixture(Instance& inst, int fixture) {
    b2Body* b = body_of(inst);
    auto it = ps().fixtures.find(fixture);
    if (!b || it == ps().fixtures.end() || it->second->GetBody() != b) return;
    b->DestroyFixture(it->second);
    ps().fixtures.erase(it);
}
bool physics_fixture_exists(int fixture) { return physics_world_exists() && ps().fixtures.count(fixture); }

void physics_unbind(Instance& inst) {
    if (b2Body* b = body_of(inst)) {
        forget_body(b);
        ps().bodies.erase(inst.id);
    }
}
bool physics_bound(const Instance& inst) { return body_of(inst) != nullptr; }

// Ignored for static bodies. Box2d works the mass out afresh from the densities when a fixture
// with density is bound or one is removed, so call this after those.
void physics_mass_set(Instance& inst, double mass) {
    b2Body* b = body_of(inst);
    if (!b || b->GetType() != b2_dynamicBody || !(mass > 0)) return;
    b2MassData md;
    b->GetMassData(&md);
    double old = md.mass > 0 ? md.mass : 1;
    // Inertia about the origin (b2MassData's I is about the body origin), scaled with the mass.
    md.I = float(md.I * mass / old);
    md.mass = float(mass);
    md.center = {0, 0};
    b->SetMassData(&md);
}
double physics_mass(const Instance& inst) {
    b2Body* b = body_of(inst);
    return b ? b->GetMass() : 0;
}

// Undoes vel_to_m: 12 m/s with the default settings reads as 2 pixels a frame. An unbound instance
// reads as 0, 0.
void physics_get_speed(const Instance& inst, double& vx, double& vy) {
    vx = vy = 0;
    if (b2Body* b = body_of(inst)) {
        double k = frame_seconds() / ptm();
        vx = b->GetLinearVelocity().x * k;
        vy = b->GetLinearVelocity().y * k;
    }
}
void physics_set_speed(Instance& inst, double vx, double vy) {
    if (b2Body* b = body_of(inst)) b->SetLinearVelocity(vel_to_m(vx, vy));
}
double physics_get_rotation(const Instance& inst) {
    b2Body* b = body_of(inst);
    return b ? radtodeg(b->GetAngle()) : -inst.image_angle;
}
// image_angle is written at once, as world_step would not do it for a static body. Unbound
// instances are left unchanged, whereas physics_set_position moves them too.
void physics_set_rotation(Instance& inst, double deg) {
    if (b2Body* b = body_of(inst)) {
        b->SetTransform(b->GetPosition(), float(degtorad(deg)));
        inst.image_angle = -deg;
    }
}
void physics_set_position(Instance& inst, double x, double y) {
    if (b2Body* b = body_of(inst)) b->SetTransform(to_m(x, y), b->GetAngle());
    inst.x = x;
    inst.y = y;
}
// An impulse is mass times velocity, so the velocity scale fits it. Applied away from the centre
// of mass it also spins the body.
void physics_apply_impulse(Instance& inst, double px, double py, double ix, double iy) {
    if (b2Body* b = body_of(inst)) b->ApplyLinearImpulse(vel_to_m(ix, iy), to_m(px, py), true);
}

int physics_joint_wheel_create(Instance& a, Instance& b, double ax, double ay, double axis_x, double axis_y,
                               bool motor, double max_torque, double motor_speed, double freq, double damping,
                               bool collide) {
    b2Body* ba = body_of(a);
    b2Body* bb = body_of(b);
    if (!ba || !bb || ba == bb) return -1;
    b2WheelJointDef jd;
    // Initialize wants the axis in world terms, so it is turned by a's current rotation.
    jd.Initialize(ba, bb, to_m(ax, ay), ba->GetWorldVector(b2Vec2(float(axis_x), float(axis_y))));
    jd.enableMotor = motor;
    jd.maxMotorTorque = float(max_torque);
    jd.motorSpeed = float(motor_speed);
    jd.collideConnected = collide;
    // Stiffness and damping come from the masses the bodies have now; a later physics_mass_set
    // doesn't update them, so set masses before joining.
    b2LinearStiffness(jd.stiffness, jd.damping, float(freq), float(damping), ba, bb);
    int id = ps().next_joint++;
    ps().joints[id] = ps().world->CreateJoint(&jd);
    return id;
}

int physics_joint_distance_create(Instance& a, Instance& b, double x1, double y1, double x2, double y2,
                                  double freq, double damping, bool collide) {
    b2Body* ba = body_of(a);
    b2Body* bb = body_of(b);
    if (!ba || !bb || ba == bb) return -1;
    b2DistanceJointDef jd;
    jd.Initialize(ba, bb, to_m(x1, y1), to_m(x2, y2));
    jd.collideConnected = collide;
    // Initialize fixes both length limits at the present distance, which makes a rigid rod when
    // freq is 0. A spring needs the limits opened to be able to stretch and shorten.
    if (freq > 0) {
        // A spring both ways, as a soft rope of that frequency.
        jd.minLength = 0;
        jd.maxLength = FLT_MAX;
        b2LinearStiffness(jd.stiffness, jd.damping, float(freq), float(damping), ba, bb);
    }
    int id = ps().next_joint++;
    ps().joints[id] = ps().world->CreateJoint(&jd);
    return id;
}

// False as well once either body is gone, since forget_body drops the joint's entry with it.
bool physics_joint_exists(int joint) { return joint_of(joint) != nullptr; }
void physics_joint_delete(int joint) {
    if (b2Joint* j = joint_of(joint)) {
        ps().world->DestroyJoint(j);
        ps().joints.erase(joint);
    }
}
// The cast gives null for an unknown id and for a distance joint, so the motor calls do nothing on
// them and the getters answer false or 0.
void physics_joint_enable_motor(int joint, bool on) {
    if (auto* j = dynamic_cast<b2WheelJoint*>(joint_of(joint))) j->EnableMotor(on);
}
bool physics_joint_motor_enabled(int joint) {
    auto* j = dynamic_cast<b2WheelJoint*>(joint_of(joint));
    return j && j->IsMotorEnabled();
}
void physics_joint_set_motor_speed(int joint, double speed) {
    if (auto* j = dynamic_cast<b2WheelJoint*>(joint_of(joint))) j->SetMotorSpeed(float(speed));
}
double physics_joint_motor_speed(int joint) {
    auto* j = dynamic_cast<b2WheelJoint*>(joint_of(joint));
    return j ? j->GetMotorSpeed() : 0;
}

namespace {
bool fixtures_overlap(const b2Fixture* fa, const b2Fixture* fb) {
    for (int ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca)
        for (int cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb)
            if (b2TestOverlap(fa->GetShape(), ca, fb->GetShape(), cb, fa->GetBody()->GetTransform(),
                              fb->GetBody()->GetTransform()))
                return true;
    return false;
}
} // namespace

// Tests the shapes at the bodies' present transforms, so a move made this frame counts without
// waiting for a step.
bool physics_overlap(const Instance& a, const Instance& b) {
    b2Body* ba = body_of(a);
    b2Body* bb = body_of(b);
    if (!ba || !bb) return false;
    for (const b2Fixture* fa = ba->GetFixtureList(); fa; fa = fa->GetNext())
        for (const b2Fixture* fb = bb->GetFixtureList(); fb; fb = fb->GetNext())
            if (fixtures_overlap(fa, fb)) return true;
    return false;
}

// Two stages: the world's box query gathers candidates cheaply, then fixtures_overlap tests the
// real shapes, since boxes can meet where the shapes don't.
std::vector<int> physics_overlapping(const Instance& inst) {
    std::vector<int> out;
    b2Body* b = body_of(inst);
    if (!b) return out;
    struct Query : b2QueryCallback {
        b2Body* self;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() != self) found.push_back(f);
            // True asks box2d to go on with the query; false would stop it at the first fixture.
            return true;
        }
    } q;
    q.self = b;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        q.found.clear();
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b->GetTransform(), c);
            ps().world->QueryAABB(&q, box);
        }
        for (b2Fixture* o : q.found) {
            int id = static_cast<int>(o->GetBody()->GetUserData().pointer);
            // An instance with several overlapping fixtures is listed once.
            if (std::find(out.begin(), out.end(), id) == out.end() && fixtures_overlap(f, o))
                out.push_back(id);
        }
    }
    return out;
}

int physics_body_count() { return physics_world_exists() ? ps().world->GetBodyCount() : 0; }
int physics_joint_count() { return physics_world_exists() ? ps().world->GetJointCount() : 0; }
// Counted from the id map, as box2d's world keeps no count of fixtures.
int physics_fixture_count() { return physics_world_exists() ? int(ps().fixtures.size()) : 0; }
