/*
 * Holds the pieces the photo controller works with. A press on the camera makes the viewfinder and
 * flash fade, and their steps drive the controller's user event 0, which creates the print. The
 * print shrinks, bobs, flies to a corner and fades out, and while it lives the camera refuses a
 * new shot. The hand only prompts, except on its first showing, when it takes a photo itself
 * without going through the camera.
 */
#include "worlds/space/photo/photo_parts.h"

#include <cmath>

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "shell/builtin_sprites.h"
#include "shell/obj_fsnd.h"
#include "shell/snd.h"
#include "shell/sound_api.h"
#include "worlds/space/photo/obj_photo_controller.h"
#include "worlds/space/photo/photo_dir.h"
#include "worlds/space/scene/obj_space_action_controll.h"

namespace {
obj_photo_controller* ctrl() { return instance_find<obj_photo_controller>(); }
void shutter() { snd(sound_asset("gc_make_photo")); }
} // namespace

void obj_photo_camera::on_create() {
    mtObj::on_create();
    sprite_index = loadSprite(photo_file("photik.png"), "spr_cam");
}

void obj_photo_camera::on_mt_press(int) {
    if (block_camera || instance_exists<obj_photo>()) return;
    instance_destroy_all<obj_photo_helper>();
    if (tutor_flag("tutor_photo") == 0) global.setting.set_number("tutor_photo", 1);
    if (md) return;
    if (auto* c = ctrl()) {
        // Drops a pending hand; busy then keeps the controller from starting a new countdown until
        // the release.
        c->alarm[0] = -1;
        c->busy = true;
    }
    // Stays set until the controller has made the print, so a second press during the fade does
    // nothing.
    md = true;
    visible = false;
    with<obj_photo_interface>([](obj_photo_interface& i) { i.vspishka = true; });
    auto* flash = instance_create<obj_photo_interface>(room_width / 2, room_height / 2, -1);
    flash->sprite_index = loadSprite(photo_file("vsp.png"), "spr_vsp");
    flash->image_alpha = 1;
    flash->vspishka = true;
    shutter();
}

void obj_photo_camera::on_mt_release(int) {
    if (auto* c = ctrl()) c->busy = false;
}

void obj_photo_interface::on_step() {
    if (!vspishka) return;
    if (image_alpha > equal_tolerance) {
        image_alpha -= 0.05;
        if (auto* c = ctrl()) event_user(*c, 0);
    }
    if (image_alpha <= equal_tolerance) instance_destroy(this);
}

void obj_photo::on_create() {
    frame = loadSprite(photo_file("white_bg.png"), "spr_photo_bg");
    glare = loadSprite(photo_file("blik.png"), "spr_blik");
    alarm[0] = space_seconds(2);
}

// From the current y the print goes 2.5 px up, then 5 down: 7.5 px, or about 25 steps at 0.3. It
// ends 2.5 px below its start, and the next bob begins there.
void obj_photo::start_bob() {
    tx[0] = x;
    ty[0] = y - 2.5;
    tx[1] = x;
    ty[1] = y + 2.5;
    points = 2;
    next = 0;
    step_px = 0.3;
    moving = true;
}

// Spends step_px along the points and carries the rest past a reached one. At 0.3 a step, a 2.5 px
// leg has 0.1 left after eight steps, so the ninth goes 0.1 to the point and 0.2 towards the next.
void obj_photo::move() {
    if (!moving) return;
    double left = step_px;
    while (left > 0 && next < points) {
        const double dx = tx[next] - x, dy = ty[next] - y, d = std::hypot(dx, dy);
        // A zero distance is caught here too, so the division below never has d equal to 0.
        if (d <= left) {
            x = tx[next];
            y = ty[next];
            left -= d;
            ++next;
        } else {
            x += dx / d * left;
            y += dy / d * left;
            left = 0;
        }
    }
    if (next >= points) {
        moving = false;
        endflag = true; // the path's end: bob again from here
    }
}

void obj_photo::on_step() {
    if (!small_photo) {
        // Going from 1 to 0.2 takes 16 steps, the frame staying 0.03 larger as a border. The last
        // one sets endflag, which starts the first bob in the same step.
        photo_scale -= 0.05;
        frame_scale = photo_scale + 0.03;
        if (photo_scale <= 0.2 + equal_tolerance) small_photo = endflag = true;
    }
    if (endflag) {
        endflag = false;
        start_bob();
    } else {
        move();
    }
    if (hideflag) {
        image_alpha -= 0.2;
        if (image_alpha <= equal_tolerance) instance_destroy(this);
    }
}

void obj_photo::on_alarm(int n) {
    if (n == 0) {
        const double w = sprite_exists(frame) ? sprite_get_width(frame) : 0;
        const double h = sprite_exists(frame) ? sprite_get_height(frame) : 0;
        // The print hangs near the room's middle, so this is a point near the lower left corner: a
        // frame 400 px wide gives 0.13 * 400 = 52 px from the left edge.
        tx[0] = x - room_width / 2 + 0.13 * w;
        ty[0] = y + room_height / 2 - 0.13 * h;
        // A path of one point replaces the bob under way; on reaching it move() sets endflag, and
        // the print bobs there until it has faded.
        points = 1;
        next = 0;
        step_px = 22;
        endflag = false; // the bob's end in this step must not take the flight's place
        moving = true;
        alarm[1] = space_seconds(2);
    } else if (n == 1) {
        hideflag = true;
    }
}

void obj_photo::on_draw() {
    const double a = std::max(0.0, image_alpha);
    if (sprite_exists(frame)) draw_sprite_ext(frame, 0, x, y, frame_scale, frame_scale, 0, 0xFFFFFF, a);
    if (sprite_exists(photo)) draw_sprite_ext(photo, 0, x, y, photo_scale, photo_scale, 0, 0xFFFFFF, a);
    if (sprite_exists(glare)) draw_sprite_ext(glare, 0, x, y, photo_scale, photo_scale, 0, 0xFFFFFF, a);
}

void obj_photo_helper::on_create() {
    sprite_index = builtin_sprite("spr_photo_hand", 2);
    image_speed = 0;
    image_index = 0;
    auto* c = ctrl();
    if (tutor_flag("tutor_photo") == 0) {
        global.setting.set_number("tutor_photo", 1);
        save_map(global.setting, setting_file);
        first_help = true;
        if (c) c->snd_foto = fsnd_play("space/ph_auto_light_tutor_foto");
    } else if (c) {
        c->snd_foto = fsnd_play(irandom(1) == 0 ? "space/ph_help_foto_1" : "space/ph_help_foto_2");
    }
}

void obj_photo_helper::on_step() {
    if (!flag) return;
    image_xscale -= 0.05;
    image_yscale -= 0.05;
    // From scale 1 the hand needs 8 steps to reach 0.6; clearing flag then keeps this press from
    // repeating until alarm 0 removes the hand.
    if (image_xscale > 0.6 + equal_tolerance) return;
    image_index = 1;
    alarm[0] = space_seconds(1);
    flag = false;
    if (!first_help) return;
    shutter();
    if (auto* c = ctrl()) {
        // No viewfinder has faded here, so make_photo must be set directly or user event 0 could
        // be ignored.
        c->make_photo = true;
        event_user(*c, 0);
    }
}

void obj_photo_helper::on_alarm(int n) {
    if (n == 0) instance_destroy(this);
}
