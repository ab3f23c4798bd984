#pragma once
// What the runtime asks of the drawing, skeleton, path, audio and platform layers.
#include "engine/runtime/engine.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/room.h"

void layers_init(const EngineConfig& cfg);
void layers_shutdown();
void layers_tick();                       // once per frame, before async answers are delivered
// The drawing surface becomes the target, cleared to the room's background colour.
void layers_begin_draw(int display_w, int display_h, int background_colour);
void layers_set_view(const View& v);
void layers_begin_gui(int w, int h);
void layers_present(int window_w, int window_h);
int layers_sprite_frames(int spr);
bool layers_sprite_bbox(int spr, double& l, double& t, double& r, double& b); // relative to origin
void layers_draw_sprite(int spr, double frame, double x, double y, double xs, double ys, double angle, int col,
                        double alpha);
bool layers_sprite_is_skeletal(int spr);
bool layers_sprite_plays_skeleton(int spr); // skeletal, or the stand-in of one that failed
void layers_draw_instance(Instance& inst);
