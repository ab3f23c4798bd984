#pragma once
// Touch devices 0..4 (the mouse is device 0) and keys. Events are queued by the window or by
// tests and applied at the start of a frame; positions are in window pixels and mapped to
// room units through view 0 and the presentation offset.
#include <vector>

constexpr int mt_devices = 5;
constexpr int mb_left = 1;
constexpr int mb_right = 2;     // the mouse's (device 0's) right button; touches have none
constexpr int vk_backspace = 8; // the device back key
constexpr int vk_escape = 27;
constexpr int vk_enter = 13;
constexpr int vk_space = 32;
constexpr int vk_left = 37, vk_up = 38, vk_right = 39, vk_down = 40;
constexpr int vk_f1 = 112;

void input_push_down(int dev, double wx, double wy);
void input_push_move(int dev, double wx, double wy);
void input_push_up(int dev, double wx, double wy);
void input_push_key(int key, bool down);
// The mouse's right button, at a window position (the pointer moves there too).
void input_push_right(bool down, double wx, double wy);
// Applies queued events; called once at the start of every frame.
void input_begin_frame();
void input_reset();

// Window pixel -> room unit mapping, set by the runtime each frame.
struct InputMapping {
    double ox = 0, oy = 0; // presentation offset of the drawing surface in the window
    double sx = 1, sy = 1; // window pixels per drawing-surface pixel
    double port_x = 0, port_y = 0, port_w = 1024, port_h = 575;
    double view_x = 0, view_y = 0, view_w = 1024, view_h = 575;
    double gui_w = 1024, gui_h = 575, win_w = 1024, win_h = 575;
};
InputMapping& input_mapping();
void input_window_to_room(double wx, double wy, double& rx, double& ry);
void input_room_to_window(double rx, double ry, double& wx, double& wy);

bool device_mouse_check_button(int dev, int button = mb_left);
bool device_mouse_check_button_pressed(int dev, int button = mb_left);
bool device_mouse_check_button_released(int dev, int button = mb_left);
double device_mouse_x(int dev);
double device_mouse_y(int dev);
double device_mouse_raw_x(int dev); // window pixels
double device_mouse_raw_y(int dev);
double device_mouse_x_to_gui(int dev);
double device_mouse_y_to_gui(int dev);
double mouse_x();
double mouse_y();
void mouse_clear(int button = mb_left); // clears device 0's press/release for this frame

bool keyboard_check(int key);
bool keyboard_check_pressed(int key);
bool keyboard_check_released(int key);
void keyboard_clear(int key);
// Keys that went down this frame, for the key press events.
const std::vector<int>& keyboard_pressed_list();
