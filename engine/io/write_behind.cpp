#include "engine/io/write_behind.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "engine/io/debug.h"

namespace {
struct Job {
    std::function<bool()> work;
    std::function<void(bool)> done;
};
struct Finished {
    std::vector<std::string> lines;
    std::function<void(bool)> done;
    bool ok = false;
};

// Plain atomics, never destroyed: readers on other threads (the picture decoders) may still ask
// while the process ends.
std::atomic<int> pending{0};
std::atomic<int> unreported{0};
thread_local bool on_writer = false;

struct Writer {
    std::mutex m;
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    std::deque<Finished> finished;
    std::thread thread;
    std::thread::id owner;
    bool stopping = false, closed = false;

    void run() {
        on_writer = true;
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            Finished f;
            f.done = std::move(job.done);
            debug_capture_this_thread(&f.lines);
            try {
                f.ok = job.work();
            } catch (const std::exception& e) {
                f.lines.push_back(std::string("io: background write failed: ") + e.what());
            }
            debug_capture_this_thread(nullptr);
            job.work = nullptr; // its buffers go here, not under the lock
            lock.lock();
            finished.push_back(std::move(f));
            unreported.fetch_add(1, std::memory_order_release);
            // Only after the job's files are in place: a reader that sees 0 may open them.
            if (pending.fetch_sub(1, std::memory_order_acq_rel) == 1) idle.notify_all();
        }
    }
};

// Never destroyed, so a late reader finds it; the thread is joined at exit instead.
Writer& writer() {
    static Writer* w = new Writer;
    return *w;
}

// At exit the jobs still queued are run to their end; their reports can only go to stderr, since
// what would show them may already be gone.
void finish_at_exit() {
    Writer& w = writer();
    {
        std::lock_guard<std::mutex> lock(w.m);
        w.stopping = true;
    }
    w.wake.notify_all();
    if (w.thread.joinable()) w.thread.join();
    std::lock_guard<std::mutex> lock(w.m);
    w.closed = true;
    for (const Finished& f : w.finished)
        for (const std::string& line : f.lines)
            std::fprintf(stderr, "%s\n", line.c_str());
    w.finished.clear();
}
} // namespace

void io_write_behind(std::function<bool()> work, std::function<void(bool ok)> done) {
    Writer& w = writer();
    {
        std::lock_guard<std::mutex> lock(w.m);
        if (!w.closed) {
            if (!w.thread.joinable()) {
                w.owner = std::this_thread::get_id();
                w.thread = std::thread([&w] { w.run(); });
#if defined(__linux__)
                pthread_setname_np(w.thread.native_handle(), "io-writer");
#endif
                std::atexit(finish_at_exit);
            }
            pending.fetch_add(1, std::memory_order_relaxed);
            w.jobs.push_back({std::move(work), std::move(done)});
            w.wake.notify_one();
            return;
        }
    }
    // Past the exit join nothing runs behind any more.
    const bool ok = work();
    if (done) done(ok);
}

void io_writes_wait() {
    if (on_writer) return;
    if (pending.load(std::memory_order_acquire) != 0) {
        Writer& w = writer();
        std::unique_lock<std::mutex> lock(w.m);
        w.idle.wait(lock, [] { return pending.load(std::memory_order_acquire) == 0; });
    }
    io_writes_report();
}

void io_writes_report() {
    if (on_writer || unreported.load(std::memory_order_acquire) == 0) return;
    Writer& w = writer();
    for (;;) {
        Finished f;
        {
            std::lock_guard<std::mutex> lock(w.m);
            if (std::this_thread::get_id() != w.owner || w.finished.empty()) return;
            f = std::move(w.finished.front());
            w.finished.pop_front();
            unreported.fetch_sub(1, std::memory_order_relaxed);
        }
        // One at a time and outside the lock: a report may read files, which reports again.
        for (const std::string& line : f.lines)
            show_debug_message(line);
        if (f.done) f.done(f.ok);
    }
}

int io_writes_pending() { return pending.load(std::memory_order_acquire); }
