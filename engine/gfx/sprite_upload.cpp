#include "engine/gfx/sprite_upload.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/gfx/decode_pool.h"
#include "engine/gfx/gfx.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/debug.h"

namespace gfx_internal {
namespace {
// Pictures up to this size go in whole at the load: too small to be worth a band.
constexpr size_t whole_at_once = size_t(256) << 10;

struct Job {
    std::weak_ptr<FrameSet> fs;
    std::string path;
    int frames = 1, fw = 0, fh = 0;
    bool have = false;
    // The decoded pixels, out of the cache at the load (a later announcement decodes anew).
    bool taken = false, taken_ok = false;
    std::string taken_error;
    Image img;
    int row = 0; // rows of every frame already in
    bool rest_cleared = false; // the rows to come are cleared (the texture was asked for early)
};

bool spread = false;
std::vector<Job> jobs;

void show_failure(const std::string& path, const std::string& err) {
    show_debug_message("sprite_add: cannot load " + path + ": " + err);
}

// The frames' places are taken when their first band goes in, not at the load: making a texture
// or a page is itself a large part of a frame's budget, so it is spread with the bands.
bool reserved(const FrameSet& fs) { return fs.frames.empty() || fs.frames[0].tex >= 0; }

// Unless `clear`, the places are left as they are inside: the bands fill every row.
void reserve(FrameSet& fs, bool clear = false) {
    if (reserved(fs)) return;
    for (AtlasRegion& r : fs.frames)
        r = atlas_reserve(r.w, r.h, clear);
}

// Takes the decoded pixels and works out the box; false when the decode failed (the picture
// then stays empty).
bool take(Job& j, FrameSet& fs) {
    std::string err = j.taken_error;
    DecodeState was = DecodeState::ready;
    bool ok = j.taken ? j.taken_ok : decode_take(j.path, j.img, err, was);
    if (was == DecodeState::none) ok = image_load_png(j.path, j.img, err);
    if (ok && (j.img.w != j.fw * j.frames || j.img.h != j.fh)) ok = false, err = "the file changed";
    if (!ok) {
        show_failure(j.path, err);
        reserve(fs, true); // an empty picture, as a failed decode always gave
        fs.pending = false;
        return false;
    }
    image_opaque_bbox(j.img, 0, 0, j.fw, j.fh, fs.bbox[0], fs.bbox[1], fs.bbox[2], fs.bbox[3], j.frames);
    fs.has_bbox = true;
    j.have = true;
    return true;
}

// Uploads up to `rows` more rows of every frame; true when the picture is complete.
bool upload_rows(Job& j, FrameSet& fs, int rows) {
    reserve(fs);
    int n = std::min(rows, j.fh - j.row);
    std::vector<uint8_t> band(size_t(j.fw) * n * 4);
    for (int f = 0; f < j.frames; ++f) {
        const AtlasRegion& r = fs.frames[size_t(f)];
        for (int y = 0; y < n; ++y)
            std::memcpy(&band[size_t(y) * j.fw * 4], j.img.px(f * j.fw, j.row + y), size_t(j.fw) * 4);
        texture_upload(r.tex, r.x, r.y + j.row, j.fw, n, band.data());
    }
    j.row += n;
    if (j.row < j.fh) return false;
    fs.pending = false;
    j.img = Image();
    return true;
}
} // namespace

int sprite_add_spread(const std::string& path, int frames, double xorig, double yorig) {
    if (frames < 1) frames = 1;
    int w = 0, h = 0;
    std::string err;
    if (!image_png_size(path, w, h, err)) {
        show_failure(path, err);
        return -1;
    }
    if (w < frames) {
        show_debug_message("sprite_add: " + path + " is too narrow for " + std::to_string(frames) +
                           " frames");
        return -1;
    }
    Job j;
    j.path = path;
    j.frames = frames;
    j.fw = w / frames;
    j.fh = h;
    const size_t bytes = size_t(w) * h * 4;
    if (decode_state(path) == DecodeState::none || bytes <= whole_at_once) {
        // Nobody announced it (decoded here, as ever), or small enough to go in whole.
        Image img;
        if (!decode_or_load(path, img, err)) {
            show_failure(path, err);
            return -1;
        }
        if (bytes <= whole_at_once) return sprite_record_add(sprite_from_image(img, frames, xorig, yorig));
        j.img = std::move(img);
    } else if (decode_state(path) == DecodeState::ready) {
        DecodeState was;
        j.taken_ok = decode_take(path, j.img, j.taken_error, was);
        j.taken = true;
    } else {
        decode_want(path); // ahead of what is only announced
    }
    SpriteData d;
    d.w = j.fw;
    d.h = j.fh;
    d.xoff = xorig;
    d.yoff = yorig;
    d.bbox[2] = j.fw - 1;
    d.bbox[3] = j.fh - 1;
    d.frames = std::make_shared<FrameSet>();
    AtlasRegion later;
    later.w = j.fw;
    later.h = j.fh;
    d.frames->frames.assign(size_t(frames), later);
    d.frames->pending = true;
    j.fs = d.frames;
    if (!j.img.rgba.empty()) {
        image_opaque_bbox(j.img, 0, 0, j.fw, j.fh, d.frames->bbox[0], d.frames->bbox[1], d.frames->bbox[2],
                          d.frames->bbox[3], frames);
        d.frames->has_bbox = true;
        j.have = true;
    }
    jobs.push_back(std::move(j));
    return sprite_record_add(std::move(d));
}

void sprite_frames_touch(FrameSet& fs) {
    fs.used = gfx_frame_number();
    if (!fs.released) return;
    fs.released = fs.pending = false;
    Image img;
    std::string err;
    const int frames = int(fs.frames.size());
    const int fw = frames > 0 ? fs.frames[0].w : 0, fh = frames > 0 ? fs.frames[0].h : 0;
    bool ok = decode_or_load(fs.reload_path, img, err);
    if (ok && (img.w != fw * frames || img.h != fh)) ok = false, err = "the file changed";
    if (!ok) {
        show_failure(fs.reload_path, err);
        reserve(fs, true); // empty, as a picture that failed to load
        return;
    }
    fs.frames = place_frames(img, frames);
}

void sprite_upload_finish(FrameSet& fs) {
    if (fs.released) {
        sprite_frames_touch(fs);
        return;
    }
    for (auto it = jobs.begin(); it != jobs.end(); ++it) {
        if (it->fs.lock().get() != &fs) continue;
        if (it->have || take(*it, fs)) upload_rows(*it, fs, it->fh);
        jobs.erase(it);
        return;
    }
    fs.pending = false;
}

void sprite_upload_reserve(FrameSet& fs) {
    if (!reserved(fs)) {
        reserve(fs, true); // drawn from its texture before its bands: transparent until they come
        return;
    }
    // Bands begun: the rows still to come are cleared, as they would be drawn.
    for (Job& j : jobs) {
        if (j.fs.lock().get() != &fs || j.row >= j.fh || j.rest_cleared) continue;
        j.rest_cleared = true;
        std::vector<uint8_t> zero(size_t(j.fw) * (j.fh - j.row) * 4, 0);
        for (const AtlasRegion& r : fs.frames)
            texture_upload(r.tex, r.x, r.y + j.row, j.fw, j.fh - j.row, zero.data());
    }
}

void sprite_uploads_clear() {
    for (Job& j : jobs)
        if (!j.have && !j.taken) decode_forget(j.path);
    jobs.clear();
}
} // namespace gfx_internal

using namespace gfx_internal;

void sprite_decode_ahead(const std::string& path) { decode_ahead(path); }
void sprite_decode_ahead_drop() { decode_forget_unwanted(); }
void sprite_loads_set_spread(bool on) { spread = on; }
bool sprite_loads_spread() { return spread; }

void sprite_uploads_step(size_t budget) {
    for (size_t i = 0; i < jobs.size();) {
        Job& j = jobs[i];
        if (!j.fs.lock()) {
            // Freed before its pixels came: nothing is uploaded, the decode is thrown away.
            if (!j.have && !j.taken) decode_forget(j.path);
            jobs.erase(jobs.begin() + long(i));
            continue;
        }
        if (!j.have && !j.taken && decode_state(j.path) == DecodeState::none) {
            // Its decode was dropped (it waited too long): asked again, first in line.
            decode_want(j.path);
        }
        ++i;
    }
    // A picture whose bands have begun holds its pixels beside its whole texture until its last
    // band, so those go on first and another begins only once none is left unfinished: picked in
    // turn as their decodes came, the ride's first seconds had three begun at once, each waiting
    // behind the newest, 13 MB of pixels and their textures held for a dozen frames.
    size_t left = budget;
    bool begun = false; // one picture a frame gets its texture places
    while (left > 0) {
        auto can_place = [&](const Job& j) { return !begun || reserved(*j.fs.lock()); };
        auto it = std::find_if(jobs.begin(), jobs.end(), [](const Job& j) { return j.have; });
        if (it != jobs.end() && !can_place(*it)) break;
        if (it == jobs.end()) {
            it = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) {
                return (j.taken || decode_state(j.path) != DecodeState::pending) && can_place(j);
            });
            if (it == jobs.end()) break;
        }
        std::shared_ptr<FrameSet> fs = it->fs.lock();
        if (!reserved(*fs)) begun = true;
        if (!it->have && !take(*it, *fs)) {
            jobs.erase(it);
            continue;
        }
        const size_t row_bytes = size_t(it->fw) * it->frames * 4;
        const int rows = int(std::max<size_t>(1, left / row_bytes));
        left -= std::min(left, size_t(std::min(rows, it->fh - it->row)) * row_bytes);
        if (upload_rows(*it, *fs, rows)) jobs.erase(it);
    }
}

int sprite_uploads_pending() { return int(jobs.size()); }
