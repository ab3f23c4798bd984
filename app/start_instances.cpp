/*
 * Fills three start-up hooks with lambdas and creates nothing itself: the instances appear, and
 * the sound plays, only when the hooks are called. Registration therefore has to come before
 * whatever calls them.
 */
#include "app/start_instances.h"

#include "app/obj_dbg.h"
#include "core/global.h"
#include "core/obj_mtPool.h"
#include "core/start_hooks.h"
#include "engine/runtime/world.h"
#include "services/mediation_child.h"
#include "services/obj_age_input_controller.h"
#include "services/obj_app_services.h"
#include "services/obj_metrica_ctrl.h"
#include "shell/obj_bg.h"
#include "shell/obj_sound.h"
#include "shell/promo/obj_ipromo.h"
#include "shell/snd.h"

namespace {
// The flag is set after instance_create returns, so code that runs during creation does not see it
// set here yet.
template <class T> T* make_persistent(double x, double y) {
    T* inst = instance_create<T>(x, y);
    inst->persistent = true;
    return inst;
}
} // namespace

void start_instances_register() {
    StartHooks& h = start_hooks();
    // In this order: it is the order of their events in every frame.
    h.persistent_instances = [] {
        make_persistent<obj_app_services>(1, 1);
        make_persistent<obj_mtPool>(1, 1);
        make_persistent<obj_bg>(512, 287);
        make_persistent<obj_sound>(1, 1);
        make_persistent<obj_metrica_ctrl>(1, 1);
        make_persistent<obj_age_input_controller>(0, 0);
        make_persistent<obj_ipromo_control>(0, 0);
        if (global.os_type == OS::Windows) make_persistent<obj_dbg>(0, 0);
    };
    // Hands back the instance's id, not the pointer, unlike the helper itself.
    h.ad_controller = [] { return make_persistent<mediation_child>(1, 1)->id; };
    h.play_sound = [](int sound) { return snd(sound, false, 10); };
}
