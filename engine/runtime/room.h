#pragma once
// Rooms are registered by name; a room id is stable for the run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/instance.h"

struct View {
    bool visible = true;
    double x = 0, y = 0, w = 1024, h = 575; // camera in room units
    int port_x = 0, port_y = 0, port_w = 1024, port_h = 575;
};

struct PlacedInstance {
    std::function<std::unique_ptr<Instance>()> make;
    double x = 0, y = 0, depth = -1;
};

struct RoomDef {
    std::string name;
    int width = 1024, height = 575;
    bool persistent = false;
    bool views_enabled = false;
    View view0;
    int background_colour = 0;
    std::vector<PlacedInstance> placed;
    std::function<void()> creation_code;
};

// Id of a room by name; a name not registered yet gets its id now (registration fills it later).
int room_id(const std::string& name);
int room_register(RoomDef def);
bool room_exists(int room);
const std::string& room_get_name(int room);
RoomDef* room_def(int room);
std::vector<int> room_all();

template <class T> PlacedInstance place(double x, double y, double depth = -1) {
    return {[] { return std::make_unique<T>(); }, x, y, depth};
}

// The current room and its size; view 0 of the current room.
extern int room;
extern int room_width, room_height;
extern int room_first;
View& view0();

// Takes effect after the end step of this frame; the last request wins.
void room_goto(int target);
void room_restart();
int room_requested(); // -1 when none
// During room end: the room being entered; -1 at any other time.
int room_leaving_for();
void room_set_persistent(int room, bool persistent);
void game_end();
bool game_ended();
