/*
 * Ties an instance to a path follower. Each step copies the instance's path fields into the
 * follower, moves the instance, and copies the results back.
 */
#include "engine/runtime/path_run.h"

#include "engine/motion/path_follower.h"

void path_start(Instance& inst, int path, double speed, int end_action, bool absolute) {
    // The follower is made on the first start and reused afterwards.
    if (!inst.follower_) inst.follower_ = std::make_unique<PathFollower>();
    path_follower_start(*inst.follower_, path, speed, end_action, absolute, inst.x, inst.y);
    inst.path_index = inst.follower_->path;
    inst.path_position = inst.follower_->position;
    inst.path_speed = inst.follower_->speed;
    inst.path_endaction = end_action;
}

void path_end(Instance& inst) {
    if (inst.follower_) path_follower_end(*inst.follower_);
    // A negative index is what makes runtime_step_path skip the instance.
    inst.path_index = -1;
}

// The instance's path fields are the truth between steps, so games may set them directly.
void runtime_step_path(Instance& inst) {
    if (!inst.follower_ || inst.path_index < 0) return;
    PathFollower& f = *inst.follower_;
    f.position = inst.path_position;
    f.speed = inst.path_speed;
    f.end_action = inst.path_endaction;
    bool ended = path_follower_step(f, inst.x, inst.y);
    inst.path_index = f.path;
    inst.path_position = f.position;
    inst.path_speed = f.speed;
    // Runs last, so a path started by the handler is not overwritten.
    if (ended) inst.on_path_end();
}
