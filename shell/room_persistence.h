#pragma once
// Whether a room is persistent right now (the ad transition keeps a room while it is away).
bool room_is_persistent_now(int rm);
