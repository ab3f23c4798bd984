#include "engine/video/ffmpeg_api.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/io/debug.h"

FfmpegNames ffmpeg_default_names() {
    auto so = [](const char* lib, int major) { return std::string(lib) + ".so." + std::to_string(major); };
    return {so("libavutil", LIBAVUTIL_VERSION_MAJOR), so("libswscale", LIBSWSCALE_VERSION_MAJOR),
            so("libavcodec", LIBAVCODEC_VERSION_MAJOR), so("libavformat", LIBAVFORMAT_VERSION_MAJOR)};
}

namespace {
// Opens the libraries and looks up every function; on failure closes what it opened and says in
// error which library or function is missing.
class FfmpegLibraries {
  public:
    ~FfmpegLibraries() { close(); }
    bool open(const FfmpegNames& names, std::string& error);
    void close();
    bool is_open() const { return avutil_ != nullptr; }
    const FfmpegApi& api() const { return api_; }

  private:
    void *avutil_ = nullptr, *swscale_ = nullptr, *avcodec_ = nullptr, *avformat_ = nullptr;
    FfmpegApi api_;
};

bool FfmpegLibraries::open(const FfmpegNames& names, std::string& error) {
    close();
    // Bound now and kept to themselves: a missing symbol fails here, not in the middle of a clip,
    // and nothing else in the process resolves against them.
    for (auto [handle, name] :
         {std::pair{&avutil_, &names.avutil}, std::pair{&swscale_, &names.swscale},
          std::pair{&avcodec_, &names.avcodec}, std::pair{&avformat_, &names.avformat}}) {
        *handle = dlopen(name->c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!*handle) {
            // dlerror() names the file that is missing, which may be one the library needs.
            const char* e = dlerror();
            const std::string why = e ? e : "cannot be opened";
            error = why.rfind(*name, 0) == 0 ? why : *name + ": " + why;
            close();
            return false;
        }
        // Libraries among FFmpeg's dependencies that allocate when loaded and do not free it when
        // unloaded (pixman's implementation tables, libgcrypt's and libgomp's set-up) would lose
        // that at every close: once loaded they stay for the process (some 1.5 MB).
        for (const char* keep : {"libpixman-1.so.0", "libgcrypt.so.20", "libgomp.so.1"})
            if (void* h = dlopen(keep, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(h);
    }
    bool found = true;
    auto look_up = [&](void* handle, const std::string& lib, const char* fn, auto& slot) {
        void* p = found ? dlsym(handle, fn) : nullptr;
        if (!p && found) {
            error = lib + " has no " + fn;
            found = false;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(p);
    };
#define FFMPEG_API_LOOK_UP(lib, fn) look_up(lib##_, names.lib, #fn, api_.fn);
    FFMPEG_API_FUNCTIONS(FFMPEG_API_LOOK_UP)
#undef FFMPEG_API_LOOK_UP
    if (!found) {
        close();
        return false;
    }
    return true;
}

void FfmpegLibraries::close() {
    api_ = {};
    // The reverse of the opening order: each goes before those it needs.
    for (void** handle : {&avformat_, &avcodec_, &swscale_, &avutil_}) {
        if (*handle) dlclose(*handle);
        *handle = nullptr;
    }
}

struct Shared {
    std::mutex lock;
    FfmpegLibraries libs;
    FfmpegNames names = ffmpeg_default_names();
    int users = 0;
    bool failed = false;
    std::string failure; // said on the thread that next asks, not on the loading one
};

// Never destroyed: a reader freed by another static's destructor at exit still has its functions.
Shared& shared() {
    static Shared& s = *new Shared;
    return s;
}
} // namespace

namespace {
// Called with the lock held.
void load(Shared& s) {
    if (s.failed || s.libs.is_open()) return;
    std::string error;
    if (!s.libs.open(s.names, error)) {
        s.failed = true;
        s.failure = "video: cannot load " + error;
        return;
    }
    // The libraries' own log would go to stderr for every damaged clip.
    s.libs.api().av_log_set_level(AV_LOG_QUIET);
}
} // namespace

const FfmpegApi* ffmpeg_acquire() {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    load(s);
    if (s.failed) {
        if (!s.failure.empty()) show_debug_message(s.failure);
        s.failure.clear();
        return nullptr;
    }
    ++s.users;
    return &s.libs.api();
}

void ffmpeg_preload() {
    Shared& s = shared();
    {
        std::lock_guard guard(s.lock);
        if (s.failed || s.libs.is_open()) return;
    }
    // Opening them costs some 50 ms; a reader that asks meanwhile waits on the lock for the rest.
    std::thread([&s] {
        std::lock_guard guard(s.lock);
        load(s);
    }).detach();
}

void ffmpeg_release() {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    if (s.users > 0) --s.users;
}

void ffmpeg_unload_if_unused() {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    if (s.users == 0) s.libs.close();
}

void ffmpeg_set_names(const FfmpegNames& names) {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    s.names = names;
    s.failed = false;
}
