#pragma once
// The base of every object type. Event handlers are virtual with empty defaults;
// calling the parent's handler is calling the base method.
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

constexpr int noone = -4;

class SkeletonInstance;
struct PathFollower;

struct BBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct Instance {
    Instance();
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    int id = noone;
    double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
    double depth = -1;
    bool visible = true;
    bool persistent = false;

    int sprite_index = -1;
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
    int image_blend = 0xFFFFFF;
    int mask_index = -1; // -1: the drawn sprite is the mask

    double speed = 0, direction = 0; // motion applied after step

    std::array<int, 12> alarm;

    // Paths: the running path and where on it the instance is (0..1).
    int path_index = -1;
    double path_position = 0, path_speed = 0;
    int path_endaction = 0;

    bool destroyed() const { return destroyed_; }
    const std::string& object_name() const;
    int image_number() const;
    BBox bbox() const;

    // The skeleton state of a skeletal sprite, made on first use.
    SkeletonInstance* skeleton();
    void draw_self();

    // Events.
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_cleanup() {}
    virtual void on_begin_step() {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_end() {}
    virtual void on_draw_gui() {}
    virtual void on_post_draw() {}
    virtual void on_alarm(int n) {}
    virtual void on_user(int n) {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_animation_end(const std::string& anim) {}
    virtual void on_animation_event(const std::string& name, const nlohmann::json& data) {}
    // After each advance of the skeleton (and the ends and events it raised), every frame.
    virtual void on_skeleton_update() {}
    virtual void on_path_end() {}
    virtual void on_async(const nlohmann::json& map) {}
    virtual void on_key_press(int key) {}
    // Touch events of the touch base, raised by the touch pool or by code acting as a finger.
    virtual void on_mt_press(int dev) {}
    virtual void on_mt_release(int dev) {}
    virtual void on_mt_global_release(int dev) {}
    virtual void on_mt_global_press(int dev) {}

  private:
    friend struct World;
    bool destroyed_ = false;
    int skel_sprite_ = -1;
    std::unique_ptr<SkeletonInstance> skel_;
    std::unique_ptr<PathFollower> follower_;
    friend void runtime_advance_motion(Instance&);
    friend void runtime_step_path(Instance&);
    friend void path_start(Instance&, int, double, int, bool);
    friend void path_end(Instance&);
};

// User events 0..15; a number above 15 reaches no handler.
void event_user(Instance& inst, int ev);
