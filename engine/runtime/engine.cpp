#include "engine/runtime/engine.h"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/io/json.h"

#include "engine/gfx/decode_pool.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/sprite_upload.h"
#include "engine/input/input.h"
#include "engine/io/clock.h"
#include "engine/io/write_behind.h"
#include "engine/platform/platform.h"
#include "engine/runtime/layers.h"
#include "engine/runtime/motion_step.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room_state.h"
#include "engine/runtime/world.h"
#include "engine/video/video.h"

int room_speed = 60;

namespace {
struct EngineState {
    EngineConfig cfg;
    long long frame = 0;
    std::deque<nlohmann::json> async;
    EngineHooks hooks;
    std::vector<std::function<void()>> after_step, room_leave;
    int win_w = 1024, win_h = 575;
    bool running = false;
};
EngineState& es() {
    static EngineState e;
    return e;
}

// Instances that exist when the phase starts, in creation order. The list only grows during a
// phase (destroyed ones are swept at the end of the frame), so indices stay valid.
void each(void (*fn)(Instance&)) {
    auto& l = world().list;
    const size_t n = l.size();
    for (size_t k = 0; k < n; ++k)
        if (Instance* i = l[k].get(); !i->destroyed()) fn(*i);
}

// The drawing surface (the port's size) is presented centred in the window at its own size.
void update_input_mapping() {
    auto& m = input_mapping();
    const View& v = view0();
    double pw = std::max(1, v.port_w), ph = std::max(1, v.port_h);
    m.sx = m.sy = 1;
    m.ox = (es().win_w - pw) / 2;
    m.oy = (es().win_h - ph) / 2;
    m.port_x = v.port_x;
    m.port_y = v.port_y;
    m.port_w = pw;
    m.port_h = ph;
    m.view_x = v.x;
    m.view_y = v.y;
    m.view_w = v.w;
    m.view_h = v.h;
    m.win_w = es().win_w;
    m.win_h = es().win_h;
    m.gui_w = es().win_w;
    m.gui_h = es().win_h;
}

// Every alarm counts down first, then those that reached 0 fire in order, so an alarm that a
// handler sets fires n frames later even when its number comes after the handler's.
void alarms(Instance& i) {
    bool due[12] = {};
    bool any = false;
    for (int n = 0; n < 12; ++n)
        if (i.alarm[n] > 0 && --i.alarm[n] == 0) due[n] = any = true;
    if (!any) return;
    for (int n = 0; n < 12; ++n) {
        if (!due[n] || i.alarm[n] != 0) continue; // re-armed by an earlier handler
        i.alarm[n] = -1;
        i.on_alarm(n);
        if (i.destroyed()) return;
    }
}

void draw_phase() {
    std::vector<Instance*> order;
    for (auto& p : world().list)
        if (!p->destroyed() && p->visible) order.push_back(p.get());
    // Larger depth first; ties keep creation order.
    std::stable_sort(order.begin(), order.end(),
                     [](Instance* a, Instance* b) { return a->depth > b->depth; });
    std::vector<int> ids;
    for (auto* i : order)
        ids.push_back(i->id);
    auto run = [&](void (*fn)(Instance&)) {
        for (int id : ids)
            if (Instance* i = world().get(id); i && i->visible) fn(*i);
    };
    run([](Instance& i) { i.on_draw(); });
    run([](Instance& i) { i.on_draw_end(); });
    layers_begin_gui(es().win_w, es().win_h);
    run([](Instance& i) { i.on_draw_gui(); });
    run([](Instance& i) { i.on_post_draw(); });
}
} // namespace

EngineHooks& engine_hooks() { return es().hooks; }
void engine_add_after_step(std::function<void()> fn) { es().after_step.push_back(std::move(fn)); }
void engine_add_room_leave(std::function<void()> fn) { es().room_leave.push_back(std::move(fn)); }

namespace {
long long room_changes = 0;
int leaving_for = -1; // the room a change in progress enters, while the old room ends
} // namespace
long long engine_room_changes() { return room_changes; }
int room_leaving_for() { return leaving_for; }

int window_get_width() { return es().win_w; }
int window_get_height() { return es().win_h; }
void window_set_size(int w, int h) {
    es().win_w = std::max(1, w);
    es().win_h = std::max(1, h);
}
long long engine_frame_count() { return es().frame; }
void engine_set_draw(bool on) { es().cfg.draw = on; }
void engine_async_push(nlohmann::json map) { es().async.push_back(std::move(map)); }

bool engine_init(const EngineConfig& cfg) {
    auto& e = es();
#if defined(__GLIBC__)
    // Decoded pictures are large and live for a room: mapped on their own, so freeing one gives its
    // memory back instead of leaving the heap at its high-water mark.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    e.cfg = cfg;
    e.frame = 0;
    e.async.clear();
    window_set_size(cfg.window_w, cfg.window_h);
    random_set_seed(cfg.seed);
    random_set_fixed(cfg.seed_fixed);
    input_reset();
    clock_set_real(!cfg.headless);
    rooms().ended = false;
    rooms().requested = -1;
    layers_init(cfg);
    e.running = true;
    int start = cfg.start_room >= 0 ? cfg.start_room : room_first;
    room = -1;
    if (room_exists(start)) room_change_now(start);
    return true;
}

void engine_shutdown() {
    for (auto& fn : es().room_leave)
        fn();
    auto& w = world();
    for (int id : w.snapshot())
        w.destroy(w.get(id));
    w.sweep();
    for (auto& r : rooms().entries) {
        r.stash.clear();
        r.kept = false;
        r.visited = false;
        r.persistent = r.def.persistent;
    }
    room = -1;
    // Nothing saved behind is lost: the files are whole once the engine is down.
    io_writes_wait();
    video_close_all();
    video_release_idle();
    layers_shutdown();
    es().running = false;
}

bool engine_frame() {
    auto& e = es();
    if (rooms().ended) return false;
    if (e.hooks.before_frame) e.hooks.before_frame();
    io_writes_report();
    gfx_internal::decode_frame(e.frame);
    sprite_uploads_step();
    clock_frame(1.0 / room_speed);
    video_tick();
    layers_tick();
    platform_tick();
    platform_async_drain([](nlohmann::json m) { engine_async_push(std::move(m)); });
    if (e.hooks.on_async) e.hooks.on_async(e.async);
    while (!e.async.empty()) {
        nlohmann::json m = std::move(e.async.front());
        e.async.pop_front();
        for (int id : world().snapshot())
            if (Instance* i = world().get(id)) i->on_async(m);
    }
    update_input_mapping();
    input_begin_frame();
    each([](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
        i.on_begin_step();
    });
    each(alarms);
    for (int key : std::vector<int>(keyboard_pressed_list()))
        for (int id : world().snapshot())
            if (Instance* i = world().get(id)) i->on_key_press(key);
    each([](Instance& i) { i.on_step(); });
    each(runtime_advance_motion);
    for (auto& fn : e.after_step)
        fn();
    each([](Instance& i) { i.on_end_step(); });
    bool changed = false;
    if (rooms().requested >= 0) {
        int target = rooms().requested;
        rooms().requested = -1;
        room_change_now(target);
        changed = true;
    }
    world().sweep();
    if (e.hooks.before_draw) e.hooks.before_draw();
    if (!changed && e.cfg.draw && !rooms().ended) {
        const RoomDef* def = room_def(room);
        layers_begin_draw(view0().port_w, view0().port_h, def ? def->background_colour : 0);
        layers_set_view(view0());
        draw_phase();
        layers_present(e.win_w, e.win_h);
        if (e.hooks.after_present) e.hooks.after_present();
    }
    world().sweep();
    ++e.frame;
    return !rooms().ended;
}

void room_change_now(int target) {
    auto& w = world();
    auto& reg = rooms();
    if (!room_exists(target)) return;
    ++room_changes;
    if (room >= 0) {
        leaving_for = target;
        for (int id : w.snapshot())
            if (Instance* i = w.get(id)) i->on_room_end();
        leaving_for = -1;
        for (auto& fn : es().room_leave)
            fn();
        RoomEntry& old = reg.entries[room];
        old.view = reg.current_view;
        if (old.persistent && target != room) {
            // A persistent room is kept whole until it is entered again.
            old.stash.clear();
            for (auto& p : w.list)
                if (!p->destroyed() && !p->persistent) old.stash.push_back(std::move(p));
            w.list.erase(std::remove(w.list.begin(), w.list.end(), nullptr), w.list.end());
            old.kept = true;
        } else {
            for (int id : w.snapshot())
                if (Instance* i = w.get(id); i && !i->persistent) w.destroy(i);
            old.kept = false;
            old.stash.clear();
        }
        w.sweep();
        gfx_release_idle();
        video_release_idle();
#if defined(__GLIBC__)
        // What the old room freed (its pictures, the decode workers' buffers) sits in free chunks
        // all over the arenas; without this the process keeps the high-water mark of every room.
        malloc_trim(0);
#endif
    }
    // The new room reads whole files, and the saves of the old one are done before it starts.
    io_writes_wait();
    // Entries may move while creation code names new rooms, so index them afresh each time.
    auto next = [&]() -> RoomEntry& { return reg.entries[target]; };
    room = target;
    room_width = next().def.width;
    room_height = next().def.height;
    if (next().kept) {
        for (auto& p : next().stash)
            w.list.push_back(std::move(p));
        next().stash.clear();
        next().kept = false;
        std::sort(w.list.begin(), w.list.end(), [](auto& a, auto& b) { return a->id < b->id; });
        reg.current_view = next().view;
    } else {
        View v = next().def.view0;
        if (!next().def.views_enabled) {
            v = View{};
            v.w = v.port_w = next().def.width;
            v.h = v.port_h = next().def.height;
        }
        reg.current_view = v;
        // Copies: a create handler may register rooms too.
        std::vector<PlacedInstance> placed = next().def.placed;
        auto code = next().def.creation_code;
        for (auto& pl : placed)
            instance_create_from(pl.make, pl.x, pl.y, pl.depth);
        if (code) code();
    }
    next().visited = true;
    for (int id : w.snapshot())
        if (Instance* i = w.get(id)) i->on_room_start();
}
