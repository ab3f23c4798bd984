#pragma once
// Clips played on the engine's clock: opened once or looping, decoded as the frames go by and
// drawn stretched into a box. Handles only grow; a missing, cut or unknown file gives a player
// whose status is failed, and drawing it draws nothing.
#include <cstdint>
#include <string>
#include <vector>

enum class VideoStatus { not_ready, frame_ready, ended, failed };

// A clip under the assets root. A clip played once sends {"id":"video","event":"end",
// "video":handle} when it has played to its end.
int video_open(const std::string& path, bool loop);
void video_close(int v);
bool video_exists(int v);
VideoStatus video_status(int v);
double video_length(int v);   // seconds, 0 when unknown
double video_position(int v); // seconds into the clip
int video_width(int v);
int video_height(int v);
void video_pause(int v);
void video_resume(int v);
bool video_is_paused(int v);
// The current frame stretched over (x, y, w, h) at the draw alpha; false when there is none.
bool video_draw(int v, double x, double y, double w, double h);
// The current frame's pixels (RGBA rows from the top), empty when there is none.
const std::vector<uint8_t>& video_frame_rgba(int v);
// Every open clip moves on by the clock's last frame (the engine calls it once a frame).
void video_tick();
void video_close_all();
// With no clip open, lets the decoder's libraries go (the engine calls it at a room change).
void video_release_idle();
// A room that may open a clip (on a tap) has the decoder's libraries opened in the background.
void video_preload();
int video_count(); // open players
