#pragma once
// The whole game on the stand-in pack, launched as a returning player, with the police repair
// opened at a saved vehicle; helpers that play its steps as a child would.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/room_goto_ext.h"
#include "core/saved_maps.h"
#include "engine/audio/audio_sounds.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/room.h"
#include "engine/runtime/world.h"
#include "games/police_repair/obj_g13_control.h"
#include "games/police_repair/obj_g13_item.h"
#include "games/police_repair/obj_g13_tran.h"
#include "shell/obj_bg.h"
#include "shell/obj_sound_z2.h"
#include "tests/support/game_boot.h"
#include "tests/support/returning_player.h"
#include "tests/support/sibling_app.h"
#include "tests/support/test_game.h"

// Players of a file opened by name ("snd/snd_click.ogg"), alive now.
inline int players_of(const std::string& file) {
    int n = 0;
    with<obj_sound_z2>([&](obj_sound_z2& p) { n += p.name == file; });
    return n;
}

struct Repair {
    TestGame g;
    // Files heard from "action_repair/" on ("action_repair/repair_..." voices, "action_repair/snd/..."
    // step sounds), in the order their players started sounding, with the frame each began.
    std::vector<std::string> heard;
    std::vector<long long> heard_at;
    std::set<int> seen_players;
    std::set<int> bg_seen; // the background object's pictures, frame by frame
    void sample() {
        if (auto* bg = instance_find<obj_bg>()) bg_seen.insert(bg->sprite_index);
        with<obj_sound_z2>([&](obj_sound_z2& p) {
            if (p.sound < 0 || seen_players.count(p.id)) return;
            seen_players.insert(p.id);
            std::string n = audio_get_name(p.sound);
            const auto at = n.find("action_repair/");
            if (at == std::string::npos) return;
            n = n.substr(at);
            heard.push_back(n);
            heard_at.push_back(g.frame());
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            g.frames(1);
            sample();
        }
    }
    bool run_until(const std::function<bool()>& cond, int limit) {
        for (int i = 0; i < limit && !cond(); ++i)
            frames(1);
        return cond();
    }
    // Whether a file ending with the text was heard.
    bool was_heard(const std::string& tail) const {
        for (const auto& h : heard)
            if (h.size() >= tail.size() && h.compare(h.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    }
    explicit Repair(bool sound = true, TestGameOptions opt = {.draw = false})
        : g(opt, returning_player_launch("", sound)) {}

    bool boot() {
        if (g.platform().device().os() == OS::Android) g.platform().device().send_assets_copy();
        if (!g.run_until_room(room_id("rm_menu"), 1500) || !pass_promo(g)) return false;
        g.frames(2);
        return true;
    }
    static int room() { return room_id("rm_g13_action_repair"); }
    static obj_g13_control* c() { return instance_find<obj_g13_control>(); }
    static obj_g13_tran* v() { return instance_find<obj_g13_tran>(); }
    static obj_g13_item* active_item() {
        obj_g13_item* it = nullptr;
        with<obj_g13_item>([&](obj_g13_item& i) {
            if (!it && i.active) it = &i;
        });
        return it;
    }
    // Opens the repair with a saved vehicle, as the menu tile does; true once the vehicle stands.
    bool open(double vehicle) {
        global.gameProgress.set_number("action_repair", vehicle);
        save_game_progress();
        room_goto_ext(room(), 0, true);
        return g.run_until_room(room(), 200) && g.run_until([] { return c() && v(); }, 30);
    }
    // Runs until the child can act in the given step (a tap or drag step, not busy).
    bool until_step(int step, int limit = 900) {
        return run_until(
            [&] {
                auto* k = c();
                return k && k->action_num == step && !k->busy &&
                       (k->action_cur == "click" || (k->action_cur == "set" && active_item()));
            },
            limit);
    }
    void tap(double x, double y) {
        g.press(0, x, y);
        frames(1);
        g.release(0, x, y);
        frames(1);
    }
    void drag(double x0, double y0, double x1, double y1, int steps = 6) {
        g.press(0, x0, y0);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            g.move(0, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
            frames(1);
        }
        g.release(0, x1, y1);
        frames(1);
    }
    double saved() const { return read_json(g.save("game.data")).value("action_repair", -1.0); }
    // One action of the child in the current step: a tap on the target or the active item
    // dragged onto its drop point. False when the step waits for nothing.
    bool act() {
        auto* k = c();
        if (!k || k->busy) return false;
        if (k->action_cur == "click") {
            tap(k->tar_x, k->tar_y);
            return true;
        }
        auto* it = k->action_cur == "set" ? active_item() : nullptr;
        if (!it || it->busy || it->md) return false;
        drag(it->x, it->y, it->tar_x, it->tar_y);
        return true;
    }
    // Plays the open vehicle on from its current step up to the given one; true once the child can act in it.
    bool play_to(int step) {
        for (int s = c() ? c()->action_num : 0; s < step; ++s)
            if (!until_step(s) || !act()) return false;
        return until_step(step);
    }
    // Boots, opens the vehicle and plays it up to the step.
    bool start(int vehicle, int step) { return boot() && open(vehicle) && play_to(step); }
    // Whether a voice player exists (sounding or waiting its turn).
    static bool voice_pending() {
        bool any = false;
        with<obj_sound_z2>([&](obj_sound_z2& p) { any |= p.is_voice; });
        return any;
    }
    // Plays the open vehicle to its end, each action once the voices have had their say; true
    // once the next vehicle is saved.
    bool play_through(int limit = 4000) {
        const double before = saved();
        return run_until(
            [&] {
                if (saved() != before) return true;
                if (!voice_pending()) act();
                return false;
            },
            limit);
    }
};
