/*
 * Runs one vehicle's repair as a chain of voices, animations and player input. Set-up creates the
 * vehicle and plays the introduction; each step then begins with user event 0, which lets
 * scr_repair_police prepare it and speaks the instruction. A tap handled here, or a drop handled
 * by obj_g13_item, raises action_num and plays the matching "action_" animation. When that ends,
 * obj_g13_tran sets alarm 4 or 5 here, which waits for the voice and leads to the next step. While
 * busy is set, taps are ignored.
 */
#include "games/police_repair/obj_g13_control.h"

#include <cmath>

#include "engine/io/json.h"

#include "core/dlog.h"
#include "core/global.h"
#include "core/saved_maps.h"
#include "core/sprite_loading.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "engine/skeleton/skeleton_instance.h"
#include "games/police_repair/obj_g13_item.h"
#include "games/police_repair/obj_g13_tran.h"
#include "games/police_repair/repair_scripts.h"
#include "shell/obj_bg.h"
#include "shell/obj_help.h"
#include "shell/player_calls.h"
#include "shell/room_persistence.h"
#include "shell/show_inter_transition.h"
#include "shell/sound_streams.h"
#include "shell/voice_play.h"

namespace {
constexpr int vehicles = 12;
constexpr int voice_check = 10, remind_check = 11;
// Alarms count steps, so seconds are multiplied by room_speed and rounded.
int secs(double s) { return static_cast<int>(std::lround(s * room_speed)); }

// "action_repair" as saved; anything but a whole number 0..11 (an edited or damaged file) is
// vehicle 0.
int saved_vehicle(bool quiet = false) {
    // The value is read both in on_create and in set_up; quiet keeps the early read from logging
    // the same bad value twice.
    const auto v = global.gameProgress.get("action_repair");
    if (!v) return 0;
    const double n = v->num;
    // The negated range test also catches NaN, for which both comparisons are false. 12 fails the
    // range and 3.5 fails the floor test.
    if (v->kind != SavedMap::Kind::Number || !(n >= 0 && n < vehicles) || n != std::floor(n)) {
        if (!quiet) dlog("action_repair: not a vehicle number, starting with vehicle 0");
        return 0;
    }
    return static_cast<int>(n);
}

obj_g13_tran* vehicle() { return instance_find<obj_g13_tran>(); }

std::string vehicle_file(int n) { return "games/action_repair/police/police" + std::to_string(n) + ".json"; }
std::string bg_name(int i) { return "spr_police_bg_" + std::to_string(i); }
std::string bg_file(int i) { return "games/action_repair/police/bg/bg_" + std::to_string(i) + ".png"; }

// A preloaded voice of the repair folder.
int repair_voice(const std::string& name) { return voice_load("action_repair/" + name); }

// Whether the controller's voice still plays or waits; a player that is gone does neither.
bool voice_on(int player) { return player >= 0 && instance_exists(player) && audio_playing(player); }

// An entry of a stream list, or -4 outside it.
int entry(const std::vector<int>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : noone;
}
} // namespace

int repair_bg_event(const std::string& name) {
    // Four or five characters leave one or two digits after "bg_", so stoi cannot overflow. "bg_7"
    // gives 7, while "bg_12" is past the last picture and gives -1.
    if (name.size() < 4 || name.size() > 5 || name.compare(0, 3, "bg_") != 0) return -1;
    const std::string num = name.substr(3);
    if (num.find_first_not_of("0123456789") != std::string::npos) return -1;
    const int i = std::stoi(num);
    return i < vehicles ? i : -1;
}

int repair_bg_of(int vehicle) {
    // Several vehicles share a picture: vehicles 4 and 1 both start with picture 0, vehicle 10
    // with 6.
    static const int map[vehicles] = {0, 0, 5, 6, 0, 9, 6, 1, 6, 7, 6, 11};
    return vehicle >= 0 && vehicle < vehicles ? map[vehicle] : 0;
}

double obj_g13_control::cx() const { return room_width / 2.0; }
double obj_g13_control::cy() const { return room_height / 2.0; }

void obj_g13_control::on_create() {
    mtObj::on_create();
    mt_global = true;
    action_cur.clear();
    click_cnt = -1;
    click_cur = 0;
    set_bg = true;
    alarm[0] = 1;
    // Decoded ahead while the first frame passes: the set-up on the next one only uploads them.
    const int n = saved_vehicle(true);
    sprite_prefetch(vehicle_file(n));
    // A picture already loaded under its name needs no decoding, so only a missing one is
    // announced.
    if (named_sprite(bg_name(repair_bg_of(n))) < 0) sprite_prefetch(bg_file(repair_bg_of(n)));
}

void obj_g13_control::set_up() {
    tran_ind = saved_vehicle();
    repair_num = tran_ind;
    set_bg = true;
    help_remove();
    // Timers left from an earlier run would otherwise act on the new vehicle.
    for (int t : {1, 2, 4, 5})
        alarm[t] = -1;
    // Event 5 empties the stream lists. The loops below append to them, and the lists are indexed
    // by step, so leftovers would shift every entry.
    event_user(*this, 5);
    instance_destroy_all<obj_g13_tran>();
    instance_destroy_all<obj_g13_item>();
    auto [name, n] = get_repair_info(repair_num);
    rep_name = name;
    actions_count = n;
    action_num = 0;
    action_cur.clear();
    click_cnt = -1;
    click_cur = 0;
    busy = false;
    md = false;

    loaded_enter = repair_voice("cars/repair_police_enter");
    loaded_exit = repair_voice("cars/repair_police_exit");
    loaded_first = repair_voice("repair_" + rep_name + "_1");
    // The last step has no voice pair because it speaks loaded_exit instead; with n = 4, pairs are
    // loaded for steps 0, 1 and 2.
    for (int i = 0; i + 1 < n; ++i) {
        const std::string pair =
            "repair_" + rep_name + "_" + std::to_string(repair_voice_pair(repair_num, i));
        loaded_one.push_back(repair_voice(pair + "_1"));
        loaded_two.push_back(repair_voice(pair + "_2"));
    }
    // The files count from 1 but the list from 0, so entry k holds the sound of "action_" k + 1.
    for (int k = 1; k <= n; ++k)
        loaded_action.push_back(
            sound_load("games/action_repair/snd/" + rep_name + "/action_" + std::to_string(k)));
    if (repair_num == 11)
        for (int m = 1; m <= 3; ++m)
            loaded_fuse.push_back(repair_voice("repair_" + rep_name + "_5_" + std::to_string(m)));

    auto* v = instance_create<obj_g13_tran>(cx(), cy(), 0);
    v->sprite_index = add_sprite(vehicle_file(repair_num));
    v->image_xscale = v->image_yscale = scale;
    v->play("idle_0", true);
    // The introduction is chained by user events: this voice names event 1, which speaks
    // loaded_first; that one names event 2, which plays "action_0".
    playing_voice = voice_play(true, loaded_enter, false, id, 1);
}

// Called from on_step while set_bg is raised, and lowers the flag at its end, so the pictures are
// gathered once per set-up and not on every step.
void obj_g13_control::refresh_background() {
    // Only the pictures this vehicle can show are loaded: its own and those its skeleton's events
    // name. They are kept by name until the next freeing room change, so a restart for the next
    // vehicle finds them loaded.
    bg_arr.fill(-1);
    load_bg(repair_bg_of(repair_num));
    if (auto* v = vehicle())
        if (SkeletonInstance* sk = v->skeleton()) {
            // Announced first, so each load returns at once and the decodes run side by side.
            for (const auto& e : sk->data().events)
                if (const int i = repair_bg_event(e.name);
                    i >= 0 && bg_arr[i] < 0 && named_sprite(bg_name(i)) < 0)
                    sprite_prefetch(bg_file(i));
            for (const auto& e : sk->data().events)
                load_bg(repair_bg_event(e.name));
        }
    show_bg(repair_bg_of(repair_num));
    // Table offsets are stretched 0.2 more than the vehicle's scale: at scale 1, an offset of 100
    // lands 120 px from the centre.
    pos_sc = scale + 0.2;
    set_bg = false;
}

void obj_g13_control::load_bg(int i) {
    // Also absorbs the -1 that repair_bg_event gives for other event names, and pictures whose
    // slot is already filled.
    if (i < 0 || i >= vehicles || bg_arr[i] >= 0) return;
    bg_arr[i] = load_sprite(bg_name(i), bg_file(i), false, 1, 720, 400);
}

void obj_g13_control::show_bg(int i) {
    if (i < 0 || i >= vehicles) return;
    load_bg(i);
    if (auto* bg = instance_find<obj_bg>()) {
        bg->sprite_index = bg_arr[i];
        bg->image_xscale = bg->image_yscale = scale;
    }
}

void obj_g13_control::on_step() {
    if (set_bg) refresh_background();
}

int obj_g13_control::play_step_sound(int k) {
    const int s = entry(loaded_action, k);
    return s == noone ? noone : sound_play(true, s);
}

void obj_g13_control::vehicle_to_idle() {
    // The idle after result N is numbered N + 1: "action_0" is followed by "idle_1".
    if (auto* v = vehicle()) v->play("idle_" + std::to_string(v->action + 1), true);
}

void obj_g13_control::on_alarm(int n) {
    switch (n) {
    case 0:
        set_up();
        break;
    case 1:
        remind();
        break;
    case 2:
        // action_num has to equal actions_count here, because the vehicle recognises the finale by
        // that number and then raises user event 3 instead of starting another step.
        action_num = actions_count;
        play_step_sound(actions_count - 1);
        if (auto* v = vehicle()) {
            v->action = action_num;
            v->play("action_" + std::to_string(action_num), false);
        }
        break;
    case 3: {
        // After vehicle 11 the round starts again at 0. The number is stored before the restart
        // because the new set-up reads it back.
        int next = tran_ind + 1;
        if (next > vehicles - 1) next = 0;
        global.gameProgress.set_number("action_repair", next);
        save_game_progress();
        room_restart();
        break;
    }
    case 4:
    case 5:
        // While the voice lasts, the same alarm is set again and looks every 10 steps, so the next
        // step never talks over it.
        if (voice_on(playing_voice)) {
            alarm[n] = voice_check;
            break;
        }
        vehicle_to_idle();
        event_user(*this, n == 4 ? 0 : 4);
        break;
    default:
        break;
    }
}

void obj_g13_control::speak_step() {
    // Steps count from 0, so the last of actions_count steps is one less; it gets the exit voice,
    // which names user event 3 for the finale check.
    const int last = actions_count - 1;
    auto instruction = [&](int i) { return voice_play(true, entry(loaded_one, i)); };
    if (action_num == last) {
        playing_voice = voice_play(true, loaded_exit, false, id, 3);
        return;
    }
    if (repair_num == 11) {
        // Step 5 speaks pair 6, the pair of step 4; steps 3 and 4 had their fuse comment.
        if (action_num <= 2) playing_voice = instruction(action_num);
        if (action_num == 5) playing_voice = instruction(4);
        return;
    }
    // Vehicle 6 has two steps without an instruction: step 1 and the one before the last. With
    // nine actions these are steps 1 and 7.
    if (repair_num == 6 && (action_num == 1 || action_num == last - 1)) return;
    playing_voice = instruction(action_num);
}

void obj_g13_control::on_user(int n) {
    switch (n) {
    case 0:
        // Input opens again here, after the previous result and its voice are over.
        busy = false;
        if (vehicle()) scr_repair_police(repair_num, *this, action_num);
        speak_step();
        alarm[1] = secs(13);
        break;
    case 1:
        playing_voice = voice_play(true, loaded_first, false, id, 2);
        break;
    case 2:
        if (auto* v = vehicle()) {
            v->action = 0;
            v->play("action_0", false);
        }
        break;
    case 3: {
        auto* v = vehicle();
        // This check is requested both by the exit voice and by the end of the last animation.
        // Whichever comes first finds the other still running and leaves; the later one goes on.
        if ((v && v->image_speed != 0) || voice_on(playing_voice)) break;
        help_remove();
        // Stops the set-up, reminder and finale timers so that none fires during the transition;
        // alarm 3 then saves and restarts 30 steps later.
        for (int t : {0, 1, 2})
            alarm[t] = -1;
        alarm[3] = 30;
        show_inter_transition();
        break;
    }
    case 4: {
        static const int comment[] = {1, 0, 2}; // steps 3, 4, 5 speak comments 2, 1, 3
        // The fuse voice names user event 0, so the step begins after the comment; for other steps
        // it begins at once.
        if (action_num >= 3 && action_num <= 5)
            playing_voice = voice_play(true, entry(loaded_fuse, comment[action_num - 3]), false, id, 0);
        else
            event_user(*this, 0);
        break;
    }
    case 5:
        release_streams();
        break;
    default:
        break;
    }
}

void obj_g13_control::release_streams() {
    // Handles are reset and lists emptied along with the streams, so no id of a destroyed stream
    // stays behind to be played.
    for (int* s : {&loaded_enter, &loaded_exit, &loaded_first}) {
        stream_destroy(*s);
        *s = noone;
    }
    for (auto* list : {&loaded_one, &loaded_two, &loaded_fuse, &loaded_action}) {
        for (int s : *list)
            stream_destroy(s);
        list->clear();
    }
}

void obj_g13_control::remind() {
    // A reminder must not interrupt speech, whether this controller's own or another voice, so it
    // tries again 11 steps later.
    if (voice_on(playing_voice) || voice_is_playing()) {
        alarm[1] = remind_check;
        return;
    }
    const int last = actions_count - 1;
    int pair_step = -1; // the step whose reminder voice speaks
    // Vehicle 11 follows the pairs that speak_step uses. Steps 3 and 4, which had a fuse comment
    // instead of an instruction, repeat the reminder of step 2; later steps than 5 get no voice.
    if (repair_num == 11) {
        if (action_num <= 2)
            pair_step = action_num;
        else if (action_num <= 4)
            pair_step = 2;
        else if (action_num == 5)
            pair_step = 4;
    } else if (action_num >= 0 && action_num < last) {
        pair_step = action_num;
    }
    obj_g13_item* item = nullptr;
    // The first active item found is the one the help points at.
    with<obj_g13_item>([&](obj_g13_item& i) {
        if (!item && i.active) item = &i;
    });
    const bool tap_step = action_cur == "click";
    // Outside a tap step without an item to drag (the finale) there is nothing to point at.
    if (!tap_step && !item) return;
    if (pair_step >= 0) playing_voice = voice_play(true, entry(loaded_two, pair_step));
    if (tap_step)
        help_set(tar_x, tar_y, tar_x, tar_y, noone, true, false, true, 1, true, this);
    else
        help_set(item->xstart, item->ystart, tar_x, tar_y, item->id, false, false, true, 1, true, this);
    alarm[1] = secs(13);
}

void obj_g13_control::on_mt_global_press(int) {
    if (busy || action_cur != "click") return;
    click_x = mt_mouse_x;
    click_y = mt_mouse_y;
    md = true;
}

void obj_g13_control::on_mt_global_release(int) {
    if (busy) return;
    // md shows that the press was accepted during a tap step; a release without one is ignored.
    if (action_cur != "click" || !md) return;
    md = false;
    const double dx = mt_mouse_x - click_x, dy = mt_mouse_y - click_y;
    // A movement of 10 px or more is a swipe, not a tap: 6 across and 8 down is exactly 10 and is
    // refused.
    if (std::sqrt(dx * dx + dy * dy) >= 10) return;
    // The press point is tested, not the release point. The box is centred on the target, so a
    // width of 5 reaches 2.5 px to each side.
    if (click_x < tar_x - tar_w / 2 || click_x > tar_x + tar_w / 2 || click_y < tar_y - tar_h / 2 ||
        click_y > tar_y + tar_h / 2)
        return;
    help_remove();
    alarm[1] = -1;
    sound_play(false, "snd/snd_click");
    ++click_cur;
    busy = true;
    if (auto* v = vehicle()) {
        const std::string result = "action_" + std::to_string(action_num + 1);
        // Only the first tap of a step starts the result; later taps find it already current and
        // just let it run on from its pause.
        if (v->animation() != result) {
            v->action = action_num + 1;
            v->play(result, false);
            v->action_sound = play_step_sound(action_num);
            v->click_cnt = click_cnt;
        }
        if (instance_exists(v->action_sound)) audio_resume(v->action_sound);
        // The vehicle gets the count before the reset below, so after the last tap it still sees
        // click_cur equal to click_cnt and stops pausing.
        v->click_cur = click_cur;
        v->image_speed = 1;
    }
    // The step advances only on the last tap. With click_cnt 3, taps 1 and 2 leave action_num
    // alone, and tap 3 raises it to the number the vehicle's action already has.
    if (click_cur >= click_cnt) {
        click_cur = 0;
        ++action_num;
    }
}

void obj_g13_control::on_room_end() {
    // A room that persists keeps its controller, vehicle and items for the return.
    if (room_is_persistent_now(room)) return;
    instance_destroy_all<obj_g13_tran>();
    instance_destroy_all<obj_g13_item>();
    instance_destroy(this);
}

void obj_g13_control::on_destroy() {
    release_streams(); // a destroyed instance takes no user events
}
