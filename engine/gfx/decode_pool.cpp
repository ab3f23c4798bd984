#include "engine/gfx/decode_pool.h"

#include <SDL2/SDL_image.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace gfx_internal {
namespace {
constexpr int worker_count = 2;
// Decoded pictures nobody has taken yet; announcements beyond it wait in the queue until takes
// make room. A picture a load waits for goes first, whatever the cache holds, but over the cap only
// one at a time: the loads take them one after another, so one ahead keeps up with them, and a
// room loading many large pictures at once does not hold them all decoded beside their textures.
constexpr size_t default_cap = size_t(8) << 20;
constexpr long long kept_frames = 180;

struct Entry {
    DecodeState state = DecodeState::pending;
    bool decoding = false;
    bool forgotten = false; // the decode runs on, its result is thrown away
    bool wanted = false;    // a load waits for it
    bool again = false;     // announced again while a load waited: another use will follow
    bool ok = false;
    Image img;
    std::string error;
    long long announced = 0; // the frame of the last announcement
};

struct Pool {
    std::mutex m;
    std::condition_variable work, done;
    std::unordered_map<std::string, Entry> entries;
    std::deque<std::string> queue;
    std::deque<std::pair<std::string, std::function<std::vector<std::string>()>>> listings;
    std::unordered_map<std::string, std::vector<std::string>> listed; // key -> files, once known
    std::vector<std::thread> workers;
    bool stop = false, held = false;
    int busy = 0;
    size_t cached = 0, cap = default_cap;
    size_t inflight = 0; // the decodes running now, by their headers' sizes
    long long now = 0, decoded = 0;

    ~Pool() { join(); }

    void join() {
        {
            std::lock_guard<std::mutex> lk(m);
            stop = true;
        }
        work.notify_all();
        for (auto& t : workers)
            t.join();
        workers.clear();
        stop = false;
    }

    void start() {
        if (!workers.empty()) return;
        // The PNG reader sets itself up on first use; done here, before any worker reads one.
        IMG_Init(IMG_INIT_PNG);
        for (int i = 0; i < worker_count; ++i)
            workers.emplace_back([this] { run(); });
    }

    void run() {
        std::unique_lock<std::mutex> lk(m);
        for (;;) {
            work.wait(lk, [&] { return stop || (!held && (!listings.empty() || workable())); });
            if (stop) return;
            if (!listings.empty()) {
                auto [key, list] = std::move(listings.front());
                listings.pop_front();
                ++busy;
                lk.unlock();
                std::vector<std::string> files = list();
                lk.lock();
                --busy;
                for (const std::string& f : files)
                    announce(f);
                listed[key] = std::move(files);
                done.notify_all();
                continue;
            }
            std::string path = next_file();
            auto it = entries.find(path);
            it->second.decoding = true;
            ++busy;
            lk.unlock();
            // Counted against the cap while it decodes, so two workers do not both go past it.
            size_t expect = 0;
            std::string error;
            if (int w = 0, h = 0; image_png_size(path, w, h, error)) expect = size_t(w) * h * 4;
            lk.lock();
            inflight += expect;
            lk.unlock();
            Image img;
            error.clear();
            bool ok = image_load_png(path, img, error);
            lk.lock();
            inflight -= expect;
            --busy;
            ++decoded;
            finish(path, ok, std::move(img), std::move(error));
            done.notify_all();
        }
    }

    // Called with the lock held, by whoever decoded the file.
    void finish(const std::string& path, bool ok, Image img, std::string error) {
        auto it = entries.find(path);
        if (it == entries.end()) return;
        if (it->second.forgotten) {
            entries.erase(it);
            return;
        }
        Entry& e = it->second;
        e.decoding = false;
        e.state = DecodeState::ready;
        e.ok = ok;
        e.img = std::move(img);
        e.error = std::move(error);
        cached += e.img.rgba.size();
    }

    // Called with the lock held: queued files no longer waiting (taken, forgotten, begun) go.
    bool waiting(const std::string& path) const {
        auto it = entries.find(path);
        return it != entries.end() && !it->second.forgotten && it->second.state == DecodeState::pending &&
               !it->second.decoding;
    }
    void prune() {
        std::erase_if(queue, [&](const std::string& f) { return !waiting(f); });
    }
    // A file a worker may begin now: one a load waits for, else the oldest while the cache has room.
    bool workable() {
        prune();
        if (queue.empty()) return false;
        if (cached + inflight < cap) return true;
        for (const auto& [path, e] : entries)
            if (e.wanted && !e.forgotten && (e.decoding || e.state == DecodeState::ready)) return false;
        for (const std::string& f : queue)
            if (entries.at(f).wanted) return true;
        return false;
    }
    // Called after workable(): takes that file off the queue.
    std::string next_file() {
        auto pick = queue.begin();
        for (auto q = queue.begin(); q != queue.end(); ++q)
            if (entries.at(*q).wanted) {
                pick = q;
                break;
            }
        std::string path = std::move(*pick);
        queue.erase(pick);
        return path;
    }

    // Called with the lock held; true when a decode was queued.
    bool announce(const std::string& path) {
        auto it = entries.find(path);
        if (it != entries.end()) {
            // A load already waiting takes these pixels; the announcement is for a later load
            // of the same file (under another name), which then needs a decode of its own.
            if (it->second.wanted && !it->second.forgotten) it->second.again = true;
            it->second.forgotten = false;
            it->second.announced = now;
            return false;
        }
        Entry e;
        e.announced = now;
        entries.emplace(path, std::move(e));
        queue.push_back(path);
        start();
        return true;
    }

    void drop(std::unordered_map<std::string, Entry>::iterator it) {
        if (it->second.decoding) {
            it->second.forgotten = true;
            return;
        }
        cached -= it->second.img.rgba.size();
        entries.erase(it);
        work.notify_all(); // room for what waits over the cap
    }
};

Pool& pool() {
    static Pool p;
    return p;
}
} // namespace

void decode_ahead(const std::string& path) {
    if (path.empty()) return;
    Pool& p = pool();
    bool queued;
    {
        std::lock_guard<std::mutex> lk(p.m);
        queued = p.announce(path);
    }
    if (queued) p.work.notify_one();
}

void decode_ahead_listed(const std::string& key, std::function<std::vector<std::string>()> list) {
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lk(p.m);
        if (auto it = p.listed.find(key); it != p.listed.end()) {
            for (const std::string& f : it->second)
                p.announce(f);
        } else {
            for (auto& l : p.listings)
                if (l.first == key) return;
            p.listings.emplace_back(key, std::move(list));
            p.start();
        }
    }
    p.work.notify_all();
}

void decode_want(const std::string& path) {
    if (path.empty()) return;
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lk(p.m);
        p.announce(path);
        p.entries.at(path).wanted = true;
    }
    p.work.notify_all();
}

DecodeState decode_state(const std::string& path) {
    Pool& p = pool();
    std::lock_guard<std::mutex> lk(p.m);
    auto it = p.entries.find(path);
    if (it == p.entries.end() || it->second.forgotten) return DecodeState::none;
    return it->second.state;
}

bool decode_take(const std::string& path, Image& out, std::string& error, DecodeState& was) {
    Pool& p = pool();
    std::unique_lock<std::mutex> lk(p.m);
    auto it = p.entries.find(path);
    if (it == p.entries.end() || it->second.forgotten) {
        was = DecodeState::none;
        return false;
    }
    was = it->second.state;
    if (it->second.state == DecodeState::pending && !it->second.decoding) {
        // Still queued: quicker to decode here than to wait behind the others.
        it->second.decoding = true;
        lk.unlock();
        Image img;
        std::string err;
        bool ok = image_load_png(path, img, err);
        lk.lock();
        p.finish(path, ok, std::move(img), std::move(err));
    }
    p.done.wait(lk, [&] {
        auto e = p.entries.find(path);
        return e == p.entries.end() || e->second.forgotten || e->second.state == DecodeState::ready;
    });
    it = p.entries.find(path);
    if (it == p.entries.end() || it->second.forgotten) {
        was = DecodeState::none;
        return false;
    }
    bool ok = it->second.ok;
    const bool again = it->second.again;
    p.cached -= it->second.img.rgba.size();
    out = std::move(it->second.img);
    error = std::move(it->second.error);
    p.entries.erase(it);
    if (again) p.announce(path);
    lk.unlock();
    p.work.notify_all(); // room for what waits over the cap
    return ok;
}

bool decode_or_load(const std::string& path, Image& out, std::string& error) {
    DecodeState was;
    bool ok = decode_take(path, out, error, was);
    if (was != DecodeState::none) return ok;
    return image_load_png(path, out, error);
}

void decode_forget(const std::string& path) {
    Pool& p = pool();
    std::lock_guard<std::mutex> lk(p.m);
    auto it = p.entries.find(path);
    if (it != p.entries.end()) p.drop(it);
}

void decode_forget_unwanted() {
    Pool& p = pool();
    std::lock_guard<std::mutex> lk(p.m);
    for (auto it = p.entries.begin(); it != p.entries.end();) {
        auto next = std::next(it);
        if (!it->second.wanted) p.drop(it);
        it = next;
    }
}

void decode_frame(long long frame) {
    Pool& p = pool();
    std::lock_guard<std::mutex> lk(p.m);
    p.now = frame;
    for (auto it = p.entries.begin(); it != p.entries.end();) {
        auto next = std::next(it);
        // Queued ones too: what waited that long behind the cap was announced for a moment gone.
        const Entry& e = it->second;
        const bool stale = e.state == DecodeState::ready || (!e.decoding && !e.wanted);
        if (stale && e.announced < frame - kept_frames) p.drop(it);
        it = next;
    }
}

void decode_hold(bool held) {
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lk(p.m);
        p.held = held;
    }
    p.work.notify_all();
}

void decode_wait_idle() {
    Pool& p = pool();
    std::unique_lock<std::mutex> lk(p.m);
    if (p.held) return;
    // What waits over the cap waits for takes, not for the workers.
    p.done.wait(lk, [&] { return p.busy == 0 && p.listings.empty() && !p.workable(); });
}

void decode_set_cap(size_t bytes) {
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lk(p.m);
        p.cap = bytes;
    }
    p.work.notify_all();
}

size_t decode_cached_bytes() {
    Pool& p = pool();
    std::lock_guard<std::mutex> lk(p.m);
    return p.cached;
}

long long decode_done_count() {
    Pool& p = pool();
    std::lock_guard<std::mutex> lk(p.m);
    return p.decoded;
}

void decode_shutdown() {
    Pool& p = pool();
    p.join();
    std::lock_guard<std::mutex> lk(p.m);
    p.entries.clear();
    p.queue.clear();
    p.listings.clear();
    p.listed.clear();
    p.cached = 0;
    p.cap = default_cap;
    p.held = false;
}
} // namespace gfx_internal
