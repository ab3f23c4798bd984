#include "core/skeleton_slots.h"

#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"

namespace {
// Reports the miss one frame after it was made, to the instance that still exists.
struct obj_anim_miss : Instance {
    int target = noone;
    std::string anim;
    void on_step() override {
        if (Instance* t = instance_get(target); t && !t->destroyed()) t->on_animation_end(anim);
        instance_destroy(this);
    }
    void on_draw() override {}
};
} // namespace

void skeleton_attachment_set_ext(Instance& inst, const std::vector<double>& options,
                                 const std::vector<std::pair<std::string, std::string>>& slot_files) {
    const double scale = options.size() > 3 ? options[3] : 2;
    SkeletonInstance* sk = inst.skeleton();
    for (const auto& [slot, file] : slot_files) {
        const std::string name = "attachment_" + slot;
        if (sk) sk->remove_attachment(name);
        const int spr = loadSprite(file, "spr_" + slot);
        if (!sk) continue;
        sk->add_sprite_attachment(name, spr, 0, 0, 0, scale, scale, 0);
        sk->set_attachment(slot, name);
    }
}

void play_or_end(Instance& inst, const std::string& anim, bool loop) {
    // A skeleton reports the end of an animation it cannot play by itself; a picture needs help.
    if (SkeletonInstance* sk = inst.skeleton()) {
        if (sk->set_animation(anim)) sk->set_loop(loop);
        return;
    }
    auto* m = instance_create<obj_anim_miss>(0, 0);
    m->target = inst.id;
    m->anim = anim;
}

