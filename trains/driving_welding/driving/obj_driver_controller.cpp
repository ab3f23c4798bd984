/*
 * Runs a drive from the first lever pull to the opened door. Each step eases current_speed toward
 * the lever and feeds it to the scene as its animation rate; the ends of the scene's animations,
 * reported through scene_animation_ended, move the game from railway to depot, turn and door.
 * need_stop parts the two halves: before it the panel cycles shapes and the lever is hinted, after
 * it the panel shows the target shape and the buttons take over. Alarms time the hints and the
 * blinking, and user events tie some of them to the end of a sound or voice.
 */
#include "trains/driving_welding/driving/obj_driver_controller.h"

#include <cmath>

#include "core/random_ex.h"
#include "core/room_goto_ext.h"
#include "core/sprite_loading.h"
#include "core/user_data.h"
#include "engine/gfx/sprite_draw.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "shell/hand_dnd.h"
#include "shell/obj_hand.h"
#include "shell/obj_snd.h"
#include "shell/snd_play.h"
#include "trains/driving_welding/driving/obj_driver_btn.h"
#include "trains/driving_welding/driving/obj_driver_entity.h"
#include "trains/driving_welding/driving/obj_driver_lever.h"

namespace {
const char* const sprites_dir = "games/trains/driver/sprites/";
constexpr double panel_x = 495, panel_y = 485;
constexpr double pointer_x = 512, pointer_top = 370, pointer_bottom = 390;
constexpr double high_speed = 0.5;
constexpr int blue = 0xFF0000; // (0, 0, 255)

std::string sprite_file(const std::string& name) { return sprites_dir + name; }

void play_voice(const std::string& name, int cb_obj = -1, int cb_ev = -1, bool exclusive = false) {
    voicePlay(name, false, 0, cb_obj, cb_ev, 0, exclusive);
}

std::string one_or_two(const std::string& stem) { return stem + std::to_string(irandom_range(1, 2)); }

bool sound_plays(int player) {
    auto* s = instance_get_as<obj_snd>(player);
    return s && !s->destroyed();
}

// Takes the id by reference and resets it to noone, so the caller's field does not keep the id of
// a stopped sound.
void stop_sound(int& player) {
    if (auto* s = instance_get_as<obj_snd>(player)) event_user(*s, 0);
    player = noone;
}

obj_driver_btn* make_button(double x, const char* idle, const char* idle_name, const char* pressed,
                            const char* pressed_name, const char* anim) {
    auto* b = instance_create<obj_driver_btn>(x, 490, -2);
    b->spr_idle = load_sprite(idle_name, sprite_file(idle));
    b->spr_pressed = load_sprite(pressed_name, sprite_file(pressed));
    b->sprite_index = b->spr_idle;
    b->anim_action = anim;
    b->mt_enable = false;
    return b;
}
} // namespace

// Alarms count steps, so at a room_speed of 60 a third of a second becomes 20 and half a second
// 30.
int driver_seconds(double s) { return static_cast<int>(std::lround(s * room_speed)); }

std::string driver_sound(const std::string& name) { return "games/trains/driver/sound/" + name; }

// Draws the doors and picks the right one before building the scene, which depends on them. With
// doors {4, 2} and true_way_index 1 the target is shape 2 and the winning animation turn_right.
// The lever hints wait for user event 5, when the opening voice has ended.
void obj_driver_controller::on_create() {
    depth = -50;
    user_data& ud = user_data_get();
    tutor = num_equal(ud.driver_tutor, 1);
    doors = driver_draw_doors(driver_last_pair(ud.driver_last_figures));
    true_way_index = irandom(1);
    true_figure = doors[true_way_index];
    true_anim_action = true_way_index == 0 ? "turn_left" : "turn_right";
    // Saved at once, so a drive left by the back button still counts.
    ud.driver_last_figures = {double(doors[0]), double(doors[1])};
    ud.set_json();

    build_scene();
    panel_figure_index = irandom(driver_shape_count - 1);
    alarm[0] = driver_seconds(2);
    play_voice(one_or_two("trains/lets/ph_lets_drive_"), id, 5);
}

void obj_driver_controller::build_scene() {
    for (int s = 0; s < driver_shape_count; ++s)
        figure_sprites[s] = load_sprite(driver_shape(s).cache_name, sprite_file(driver_shape(s).file));
    pointer_sprite = load_sprite("hand_for_point", "games/trains/spr_hand_point.png");

    auto* scene = instance_create<obj_driver_entity>(512, 288, 0);
    scene->sprite_index =
        load_sprite("spr_main_anim", "games/trains/driver/animations/mini_game_train_driver.json");
    // Set before play(), which falls back on its clock for the main scene alone.
    scene->is_main_anim = true;
    scene->movable = true;
    scene->image_speed = 0;
    scene->play("action_railway", true);
    // The skeleton has slots for all six shapes on both doors. Of the twelve shape and door pairs,
    // ten get an empty attachment in their four slots, 40 slots in all, which leaves one shape per
    // door.
    if (SkeletonInstance* sk = scene->skeleton())
        for (int shape = 0; shape < driver_shape_count; ++shape)
            for (int door = 0; door < 2; ++door)
                if (doors[door] != shape)
                    for (int part = 0; part < 4; ++part)
                        sk->set_attachment(driver_door_slot(shape, door, part), "");
    depo_obj = scene->id;

    auto* cab = instance_create<obj_driver_entity>(512, 288, -1);
    cab->sprite_index = load_sprite("spr_cabin", sprite_file("spr_cabin.png"));
    cab->image_speed = 0;

    auto* lever = instance_create<obj_driver_lever>(713, 480, -2);
    lever_obj = lever->id;
    buttons[0] =
        make_button(116, "btn_left_1.png", "spr_btn_left", "btn_left_2.png", "spr_btn_left_p", "turn_left")
            ->id;
    buttons[1] = make_button(282, "btn_right_1.png", "spr_btn_right", "btn_right_2.png", "spr_btn_right_p",
                             "turn_right")
                     ->id;
}

void obj_driver_controller::on_step() {
    if (need_stop) event_user_all<obj_helper_dnd>(0);
    // Closes a fortieth of the gap each step: from rest with the lever at 100 the speed goes to
    // 0.025, then to about 0.049.
    current_speed += (lever_percent / 100 - current_speed) * 0.025;
    // The easing alone would only approach zero, so below 0.1 a fixed 0.01 per step brings the
    // train to a full stop.
    if (num_equal(lever_percent, 0) && current_speed < 0.1) current_speed -= 0.01;
    current_speed = std::max(current_speed, 0.0);
    follow_speed();
    step_panel();
}

// Turns the speed into the scene's rate and picks the engine sound: the start sound when the rate
// leaves zero, whose end brings the low loop through user event 1, then a change of loop when the
// speed crosses 0.5 either way. After the stop point a crossing ends the old loop and starts no
// new one.
void obj_driver_controller::follow_speed() {
    const double rate = std::min(current_speed, max_speed);
    with<obj_driver_entity>([&](obj_driver_entity& e) {
        if (e.movable) e.image_speed = rate;
    });
    auto* scene = instance_get_as<obj_driver_entity>(depo_obj);
    if (scene && scene->movable) {
        if (rate_before <= equal_tolerance && rate > equal_tolerance)
            engine_sound = sndPlay(driver_sound("driver_start"), false, 0, id, 1);
        rate_before = rate;
    }
    const bool high = current_speed > high_speed + equal_tolerance;
    if (high != engine_high_speed) {
        engine_high_speed = high;
        stop_sound(engine_sound);
        if (!need_stop)
            engine_sound = sndPlay(driver_sound(high ? "driver_high_speed" : "driver_low_speed"), true);
    }
    if (num_equal(current_speed, 0) && sound_plays(engine_sound)) stop_sound(engine_sound);
}

void obj_driver_controller::step_panel() {
    if (figure_can_blink) {
        // One blink takes ten steps: five down from 1 to 0.5 and five back up. The tolerance
        // absorbs the rounding of repeated 0.1 steps, and the exact assignments keep it from
        // adding up.
        figure_scale += 0.1 * figure_blink_way;
        if (figure_blink_way < 0 && figure_scale <= 0.5 + equal_tolerance) {
            figure_scale = 0.5;
            figure_blink_way = 1;
        } else if (figure_blink_way > 0 && figure_scale >= 1 - equal_tolerance) {
            figure_scale = 1;
            figure_can_blink = false;
        }
    }
    if (need_stop && pointer_can_show) {
        pointer_y += anim_down ? 2 : -2;
        if (!anim_down && pointer_y <= pointer_top) anim_down = true;
        if (anim_down && pointer_y >= pointer_bottom) anim_down = false;
    }
}

// Runs once per drive, from the scene's step at driver_stop_frame or from the depot's end; both
// callers test need_stop first. Setting it ends the shape cycling and the lever hints and switches
// the panel to the target.
void obj_driver_controller::reach_stop() {
    stop_sound(engine_sound);
    if (tutor) {
        pointer_can_show = true;
        play_voice("trains/help/ph_auto_light_tutor_drive_1", -1, -1, true);
    }
    sndPlay(driver_sound("driver_required_shape"));
    sndPlay(driver_sound("driver_stop"));
    need_stop = true;
    if (auto* lever = instance_get_as<obj_driver_lever>(lever_obj)) lever->stop();
}

// Moves the drive on when an animation ends. The railway loops, each pass adding its frame count,
// until max_distance is reached: with 68 frames a pass, the third makes 204 and the depot begins.
void obj_driver_controller::scene_animation_ended(obj_driver_entity& scene, const std::string& anim) {
    if (anim == "action_railway") {
        // A railway that cannot play has no length to travel: the depot comes next.
        const int frames = scene.frame_count();
        traveled_distance = frames > 0 ? traveled_distance + frames : max_distance;
        if (traveled_distance >= max_distance - equal_tolerance) scene.play("action_depo");
    } else if (anim == "action_depo") {
        if (!need_stop) reach_stop(); // a depot that cannot play has passed its stop at once
        depot_reached_end(scene);
    } else if (anim == "turn_left" || anim == "turn_right") {
        turn_ended(scene, anim);
    } else if (anim == "turn_left_back" || anim == "turn_right_back") {
        scene.hold_last_frame();
        // Clears the way for another try after a wrong turn.
        driver_buttons_active(false);
    } else if (anim == "turn_left_open" || anim == "turn_right_open") {
        with<obj_driver_entity>([](obj_driver_entity& e) { e.hold_last_frame(); });
        room_goto_ext(room_id("rm_game_welding"), 0, true);
    }
}

void obj_driver_controller::depot_reached_end(obj_driver_entity& scene) {
    scene.hold_last_frame();
    // Without this follow_speed would overwrite the held rate of 0 in a later step.
    scene.movable = false;
    alarm[tutor ? 4 : 5] = driver_seconds(1.0 / 3);
    driver_buttons_enable(true);
    if (auto* lever = instance_get_as<obj_driver_lever>(lever_obj)) lever->travel_finished = true;
    alarm[1] = driver_seconds(1);
}

// A wrong turn only swings back, so turn_left leads to turn_left_back. The right one first saves
// that the tutorial is over, then plays turn_left_open or turn_right_open, whose end leads to the
// welding room.
void obj_driver_controller::turn_ended(obj_driver_entity& scene, const std::string& anim) {
    if (anim != true_anim_action) {
        play_voice(one_or_two("trains/lets/ph_lets_drive_wrong_"), -1, -1, true);
        sndPlay(driver_sound("driver_rotation"));
        scene.play(anim + "_back");
        return;
    }
    sndPlay(driver_sound("driver_finish"));
    door_choosed = true;
    user_data& ud = user_data_get();
    ud.driver_tutor = 0;
    ud.set_json();
    scene.play(anim + "_open");
}

// The button of the correct door, which is the left one when true_way_index is 0.
obj_driver_btn* obj_driver_controller::right_button() {
    return instance_get_as<obj_driver_btn>(buttons[true_way_index]);
}

// With carry the hand is given the lever's and the controller's ids and a path to 50 pixels past
// the start, 20 percent of the lever's travel. Without it no ids are passed and the path runs to
// the end of the slot.
void obj_driver_controller::lever_hint(bool carry) {
    auto* lever = instance_get_as<obj_driver_lever>(lever_obj);
    if (!lever) return;
    if (carry) {
        hand_dnd(lever->x, lever->y, lever->start_x + 50, lever->y, lever->id, id, 0, -10);
        play_voice("trains/games/inf_game/ph_light_tutor_auto_move");
        return;
    }
    hand_dnd(lever->x, lever->y, lever->end_x, lever->y, -1, -1, -1, -10);
    play_voice(num_equal(lever->x, lever->start_x) ? "trains/games/inf_game/ph_light_tutor_move"
                                                   : "trains/games/inf_game/ph_light_tutor_move_max");
}

void obj_driver_controller::on_alarm(int n) {
    auto* lever = instance_get_as<obj_driver_lever>(lever_obj);
    switch (n) {
    case 0:
        // Returning without setting the alarm again ends the cycling for good.
        if (need_stop) return;
        panel_figure_index = irandom_ex(driver_shape_count - 1, panel_figure_index);
        alarm[0] = driver_seconds(1);
        break;
    case 1:
        figure_can_blink = true;
        figure_blink_way = -1;
        alarm[1] = driver_seconds(5);
        break;
    case 2:
        if (!lever) return;
        if (lever->first_click) {
            alarm[3] = driver_seconds(5);
            return;
        }
        if (!lever->md) lever_hint(true);
        break;
    case 3:
        if (need_stop || !lever) return;
        // Set again before the checks, so a held or fully pushed lever skips one hint without
        // ending the series.
        alarm[3] = driver_seconds(5);
        if (lever->md || num_equal(lever->x, lever->end_x)) return;
        lever_hint(false);
        break;
    case 4:
        play_voice("trains/help/ph_auto_light_tutor_drive_2");
        // The tutorial presses the button itself after 2 s; the repeating door hint waits 8 s.
        alarm[6] = driver_seconds(2);
        alarm[5] = driver_seconds(8);
        break;
    case 5: {
        // Set again before the check, so the hints return if the turn under way proves wrong.
        alarm[5] = driver_seconds(8);
        obj_driver_btn* b = right_button();
        if (!b || b->active) return;
        helper_click(b->x, b->y);
        pointer_can_show = true;
        alarm[7] = driver_seconds(3);
        play_voice("trains/help/ph_help_drive");
        break;
    }
    case 6: {
        bool pressed = false;
        with<obj_driver_btn>([&](obj_driver_btn& b) { pressed = pressed || b.first_click; });
        obj_driver_btn* b = right_button();
        if (pressed || !b) return;
        helper_click(b->x, b->y);
        b->click_by_helper = true;
        b->on_mt_press(-1);
        break;
    }
    case 7:
        pointer_can_show = false;
        break;
    default:
        break;
    }
}

void obj_driver_controller::on_user(int n) {
    if (n == 0) {
        alarm[3] = driver_seconds(5);
    } else if (n == 1) {
        engine_sound = sndPlay(driver_sound("driver_low_speed"), true);
    } else if (n == 5) {
        if (tutor)
            alarm[2] = driver_seconds(1.0 / 3);
        else
            alarm[3] = driver_seconds(5);
    }
}

void obj_driver_controller::on_draw() {
    if (!need_stop)
        draw_sprite_ext(figure_sprites[panel_figure_index], 0, panel_x, panel_y, 1, 1, 0, 0xFFFFFF, 1);
    else
        draw_sprite_ext(figure_sprites[true_figure], 0, panel_x, panel_y, figure_scale, figure_scale, 0, blue,
                        1);
    if (need_stop && pointer_can_show)
        draw_sprite_ext(pointer_sprite, 0, pointer_x, pointer_y, 1, 1, 0, 0xFFFFFF, 1);
}
