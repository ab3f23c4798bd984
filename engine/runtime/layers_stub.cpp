// Temporary: the layers glue before the drawing, skeleton and path layers are in.
#include "engine/runtime/layers.h"
#include "engine/motion/path_follower.h"

// Empty but complete, so that the unique_ptr in Instance can destroy it.
class SkeletonInstance {};

Instance::Instance() { alarm.fill(-1); }
Instance::~Instance() = default;
// No sprite is skeletal here, so callers take their path for plain sprites.
SkeletonInstance* Instance::skeleton() { return nullptr; }

void layers_init(const EngineConfig&) {}
void layers_shutdown() {}
void layers_tick() {}
void layers_begin_draw(int, int) {}
void layers_set_view(const View&) {}
void layers_begin_gui(int, int) {}
void layers_present(int, int) {}
int layers_sprite_frames(int) { return 0; }
// False leaves the outputs unset, and Instance::bbox then falls back to the single point x, y.
bool layers_sprite_bbox(int, double&, double&, double&, double&) { return false; }
void layers_draw_sprite(int, double, double, double, double, double, double, int, double) {}
bool layers_sprite_is_skeletal(int) { return false; }
void layers_draw_instance(Instance&) {}
void layers_advance_instance(Instance&) {}
