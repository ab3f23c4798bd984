#pragma once
// The rooms' music and background pictures.
#include <string>

// The music file of a room; "" for a room without music.
std::string get_room_music(int rm);

struct RoomPicture {
    const char* file;
    const char* name; // the loader's cache name
};
// The fixed background picture of a room; nullptr when its controller sets its own.
const RoomPicture* room_background(int rm);
