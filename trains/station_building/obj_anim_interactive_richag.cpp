#include "trains/station_building/obj_anim_interactive_richag.h"

#include "engine/io/debug.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "trains/station_building/interactive_pauses.h"
#include "trains/station_building/obj_gbuild_controll.h"
#include "trains/station_building/obj_richag.h"
#include "trains/station_building/station_record.h"

void obj_anim_interactive_richag::on_create() {
    get_obj_anim_interactive_richag_poss(*this, record_building(), record_stage());
}

void obj_anim_interactive_richag::show(int sprite, const std::string& anim) {
    sprite_index = sprite;
    image_speed = 1;
    unread.stop(); // a clock left from the animation shown before
    SkeletonInstance* s = skeleton();
    // A scene that cannot be read still stops for the lever at the real animation's frames.
    if ((!s || !s->set_animation(anim)) && real_seconds > 0) unread.start(anim, real_seconds, false);
}

double obj_anim_interactive_richag::frame() {
    if (unread.running()) return unread.frame;
    SkeletonInstance* s = skeleton();
    return s ? s->frame() : image_index;
}

void obj_anim_interactive_richag::set_frame(double f) {
    if (unread.running())
        unread.set_frame(f);
    else if (SkeletonInstance* s = skeleton())
        s->set_frame(f);
    image_index = f;
}

void obj_anim_interactive_richag::release() {
    ypravlenie_on = false;
    image_speed = 1;
    if (!pos_stop.empty()) pos_stop.pop_front();
    if (!pos_continue.empty()) pos_continue.pop_front();
}

void obj_anim_interactive_richag::on_step() {
    if (pos_stop.empty() || ypravlenie_on || frame() < pos_stop.front()) return;
    image_speed = 0;
    // Exactly on the stop frame, so one-frame pulls land exactly on the continue frame.
    set_frame(pos_stop.front());
    ypravlenie_on = true;
    const int slot = lever_slot();
    with<obj_richag>([&](obj_richag& r) {
        if (slot == 1) r.anim_ypravlenie = id;
        if (slot == 2) r.anim_ypravlenie_2 = id;
        if (slot == 3) r.anim_ypravlenie_3 = id;
        r.visible = true;
    });
}

void obj_anim_interactive_richag::on_animation_end(const std::string& anim) {
    // The unreadable skeleton's own report comes at once; the clock tells the real end.
    if (!unread.running()) driven_end();
}

void obj_anim_interactive_richag::on_skeleton_update() {
    if (unread.advance(image_speed)) driven_end();
    if (unread.running()) image_index = unread.frame;
}

void obj_anim_interactive_richag::driven_end() {
    show_debug_message("anim_end");
    event_user_all<obj_gbuild_controll>(4);
}

void obj_anim_interactive_richag_2::driven_end() { show_debug_message("anim_2_end"); }
void obj_anim_interactive_richag_3::driven_end() { show_debug_message("anim_3_end"); }
