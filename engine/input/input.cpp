/*
 * Queues pointer and key events, then turns them into per-frame state that the query functions
 * read. The push functions only append to the queue; input_begin_frame clears the last frame's
 * press and release flags and drains the queue in arrival order. Positions are stored in window
 * pixels and converted at each query, so a changed mapping applies without a new event. Everything
 * lives in one State without a lock, so pushing, stepping and querying belong on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {
// For kind 3, dev carries the key code, so it must not index State::dev. The down flag is read for
// kinds 3 and 4 only.
struct Ev {
    int kind; // 0 down, 1 move, 2 up, 3 key, 4 right button
    int dev;
    double x, y;
    bool down;
};
// held lasts across frames, while pressed and released last for one. An up followed by a new down
// in the same frame sets both.
struct Dev {
    bool held = false, pressed = false, released = false;
    double x = 0, y = 0;
};
struct Button {
    bool held = false, pressed = false, released = false;
};
struct State {
    std::deque<Ev> queue;
    Dev dev[mt_devices];
    Button right; // device 0's
    std::map<int, bool> key_held;
    std::vector<int> key_pressed, key_released;
    InputMapping map;
};
State& st() {
    static State s;
    return s;
}
bool valid(int dev) { return dev >= 0 && dev < mt_devices; }
} // namespace

void input_push_down(int dev, double wx, double wy) {
    if (valid(dev)) st().queue.push_back({0, dev, wx, wy, true});
}
void input_push_move(int dev, double wx, double wy) {
    if (valid(dev)) st().queue.push_back({1, dev, wx, wy, false});
}
void input_push_up(int dev, double wx, double wy) {
    if (valid(dev)) st().queue.push_back({2, dev, wx, wy, false});
}
void input_push_key(int key, bool down) { st().queue.push_back({3, key, 0, 0, down}); }
void input_push_right(bool down, double wx, double wy) { st().queue.push_back({4, 0, wx, wy, down}); }

void input_begin_frame() {
    auto& s = st();
    for (auto& d : s.dev)
        d.pressed = d.released = false;
    s.right.pressed = s.right.released = false;
    s.key_pressed.clear();
    s.key_released.clear();
    bool went_down[mt_devices] = {};
    // Once one event of a device is deferred, its later ones must follow, or they would overtake
    // it. Down, up, down, up queued together take three frames: down; then up and down; then the
    // last up.
    bool deferring[mt_devices] = {};
    std::deque<Ev> later;
    while (!s.queue.empty()) {
        Ev e = s.queue.front();
        s.queue.pop_front();
        if (e.kind == 3) {
            // A key not seen before starts as false here. Repeated downs add no second press, and
            // a down and up in one frame land in both lists with the key no longer held.
            bool was = s.key_held[e.dev];
            s.key_held[e.dev] = e.down;
            if (e.down && !was) s.key_pressed.push_back(e.dev);
            if (!e.down && was) s.key_released.push_back(e.dev);
            continue;
        }
        if (e.kind == 4) {
            // The pointer is where the button acted; the left button's state is untouched.
            s.dev[0].x = e.x;
            s.dev[0].y = e.y;
            if (e.down && !s.right.held) s.right.held = s.right.pressed = true;
            if (!e.down && s.right.held) {
                s.right.held = false;
                s.right.released = true;
            }
            continue;
        }
        Dev& d = s.dev[e.dev];
        // An up in the same frame as its down waits for the next frame, so no receiver
        // stays bound to a lifted finger; what follows it on that device waits too.
        if (deferring[e.dev] || (e.kind == 2 && went_down[e.dev])) {
            deferring[e.dev] = true;
            later.push_back(e);
            continue;
        }
        d.x = e.x;
        d.y = e.y;
        // A down while held, or an up while not held, only moves the pointer.
        if (e.kind == 0 && !d.held) {
            d.held = d.pressed = true;
            went_down[e.dev] = true;
        } else if (e.kind == 2 && d.held) {
            d.held = false;
            d.released = true;
        }
    }
    // The queue is empty here, so nothing is overwritten, and events pushed from now on line up
    // behind the deferred ones.
    s.queue = std::move(later);
}

// Drops waiting events too and puts the mapping back to its defaults.
void input_reset() { st() = State{}; }

InputMapping& input_mapping() { return st().map; }

// Window to drawing surface, then port to view; sx, sy, port_w and port_h must not be zero. With
// ox 100, sx 2, port_x 0, port_w 1024, view_x 50 and view_w 512, window x 300 gives px 100 and
// room x 100.
void input_window_to_room(double wx, double wy, double& rx, double& ry) {
    auto& m = st().map;
    double px = (wx - m.ox) / m.sx, py = (wy - m.oy) / m.sy;
    rx = m.view_x + (px - m.port_x) * m.view_w / m.port_w;
    ry = m.view_y + (py - m.port_y) * m.view_h / m.port_h;
}
void input_room_to_window(double rx, double ry, double& wx, double& wy) {
    auto& m = st().map;
    double px = (rx - m.view_x) * m.port_w / m.view_w + m.port_x;
    double py = (ry - m.view_y) * m.port_h / m.view_h + m.port_y;
    wx = px * m.sx + m.ox;
    wy = py * m.sy + m.oy;
}

bool device_mouse_check_button(int dev, int button) {
    if (button == mb_right) return dev == 0 && st().right.held;
    return valid(dev) && st().dev[dev].held;
}
bool device_mouse_check_button_pressed(int dev, int button) {
    if (button == mb_right) return dev == 0 && st().right.pressed;
    return valid(dev) && st().dev[dev].pressed;
}
bool device_mouse_check_button_released(int dev, int button) {
    if (button == mb_right) return dev == 0 && st().right.released;
    return valid(dev) && st().dev[dev].released;
}
double device_mouse_raw_x(int dev) { return valid(dev) ? st().dev[dev].x : 0; }
double device_mouse_raw_y(int dev) { return valid(dev) ? st().dev[dev].y : 0; }
// A device out of range reads as window pixel 0, so the result is that pixel's room position, not
// necessarily 0.
double device_mouse_x(int dev) {
    double rx, ry;
    input_window_to_room(device_mouse_raw_x(dev), device_mouse_raw_y(dev), rx, ry);
    return rx;
}
double device_mouse_y(int dev) {
    double rx, ry;
    input_window_to_room(device_mouse_raw_x(dev), device_mouse_raw_y(dev), rx, ry);
    return ry;
}
// Scales the whole window onto the GUI size, ignoring the view and the presentation offset: raw
// 500 with gui_w 1024 and win_w 2048 gives 250.
double device_mouse_x_to_gui(int dev) {
    auto& m = st().map;
    return device_mouse_raw_x(dev) * m.gui_w / m.win_w;
}
double device_mouse_y_to_gui(int dev) {
    auto& m = st().map;
    return device_mouse_raw_y(dev) * m.gui_h / m.win_h;
}
double mouse_x() { return device_mouse_x(0); }
double mouse_y() { return device_mouse_y(0); }
// held stays as it is, so a button still down will report its release later.
void mouse_clear(int button) {
    if (button == mb_right) {
        st().right.pressed = st().right.released = false;
        return;
    }
    st().dev[0].pressed = false;
    st().dev[0].released = false;
}

bool keyboard_check(int key) {
    auto it = st().key_held.find(key);
    return it != st().key_held.end() && it->second;
}
bool keyboard_check_pressed(int key) {
    auto& v = st().key_pressed;
    return std::find(v.begin(), v.end(), key) != v.end();
}
bool keyboard_check_released(int key) {
    auto& v = st().key_released;
    return std::find(v.begin(), v.end(), key) != v.end();
}
// Marks the key as up, so the next down event counts as a new press even if the key was never let
// go, and an up without one reports no release.
void keyboard_clear(int key) {
    auto& s = st();
    s.key_held[key] = false;
    s.key_pressed.erase(std::remove(s.key_pressed.begin(), s.key_pressed.end(), key), s.key_pressed.end());
    s.key_released.erase(std::remove(s.key_released.begin(), s.key_released.end(), key),
                         s.key_released.end());
}
const std::vector<int>& keyboard_pressed_list() { return st().key_pressed; }
