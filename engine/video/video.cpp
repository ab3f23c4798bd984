/*
 * Plays clips by integer handle, each with its own decoder, the frame on show and one frame
 * decoded ahead. video_open() reads the whole file into memory and stores a player; video_tick()
 * moves the position on and has advance() pull frames until one lies in the future; video_draw()
 * brings the texture up to date and draws it. The player map is shared by all of these calls and
 * has no lock, so they belong on one thread.
 */
#include "engine/video/video.h"

#include "engine/io/json.h"

#include <map>
#include <memory>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_store.h"
#include "engine/io/clock.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/save_area.h"
#include "engine/platform/platform.h"
#include "engine/video/ffmpeg_load.h"
#include "engine/video/video_reader.h"

namespace {
struct Player {
    VideoReader reader;
    // ready is set with the first frame and stays set, so an ended clip can still draw its last
    // picture. failed and ended both take the player out of video_tick().
    bool loop = false, paused = false, failed = false, ended = false, ready = false;
    double position = 0;       // seconds into the current pass
    std::vector<uint8_t> rgba; // the frame on show
    double next_time = 0;      // the decoded frame waiting for its time
    std::vector<uint8_t> next_rgba;
    bool has_next = false;
    bool dirty = false; // the texture is behind the frame
    int tex = -1;
};

std::map<int, std::unique_ptr<Player>>& players() {
    static std::map<int, std::unique_ptr<Player>> p;
    return p;
}
int next_handle = 1;

Player* find(int v) {
    auto it = players().find(v);
    return it == players().end() ? nullptr : it->second.get();
}

const std::vector<uint8_t> no_pixels;

bool pull(Player& p) {
    p.has_next = p.reader.next(p.next_rgba, p.next_time);
    return p.has_next;
}

// Shows every decoded frame whose time has come; once the last one has had its time, the clip
// wraps or ends.
void advance(int handle, Player& p) {
    constexpr double eps = 1e-6; // frame times and the sum of frame periods differ in the last bits
    // Each turn shows a frame or wraps the clip, so one tick does at most 1000 of them; what is
    // left waits for the next tick.
    for (int guard = 0; guard < 1000; ++guard) {
        if (!p.has_next && !pull(p)) {
            if (!p.ready) {
                p.failed = true; // not one frame
                return;
            }
            // With no known length, the position reached when the frames run out counts as the
            // length, so the clip wraps or ends at once.
            const double len = p.reader.length() > 0 ? p.reader.length() : p.position;
            // The last frame keeps its place until the length is reached: in a 10 s clip with its
            // last frame at 9.96, a position of 9.98 returns here and tries again next tick.
            if (p.position + eps < len) return;
            if (p.loop && p.reader.rewind() && pull(p)) {
                // The overshoot carries into the new pass to keep the loop in time: position 10.02
                // with length 10 goes on from 0.02.
                p.position = p.position > len ? p.position - len : 0;
                continue;
            }
            p.ended = true;
            p.position = len;
            platform_async_push({{"id", "video"}, {"event", "end"}, {"video", handle}});
            return;
        }
        // The first frame skips this test and is shown whatever its timestamp.
        if (p.ready && p.next_time > p.position + eps) return;
        // Swapping avoids a copy and hands the old buffer back for the next decode to fill.
        p.rgba.swap(p.next_rgba);
        p.has_next = false;
        p.ready = p.dirty = true;
    }
}
} // namespace

int video_open(const std::string& path, bool loop) {
    const int h = next_handle++;
    auto p = std::make_unique<Player>();
    p->loop = loop;
    std::string bytes;
    if (!file_read_all_abs(asset_path(path), bytes) ||
        !p->reader.open(std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
        show_debug_message("video: cannot play " + path);
        p->failed = true;
    }
    // A failed player is stored too, so the caller gets a handle whose status says failed and
    // which still has to be closed.
    players()[h] = std::move(p);
    return h;
}

void video_close(int v) {
    auto it = players().find(v);
    if (it == players().end()) return;
    // The texture is held by number only, so erasing the player would not free it.
    if (it->second->tex >= 0) texture_free(it->second->tex);
    players().erase(it);
}

void video_close_all() {
    while (!players().empty())
        video_close(players().begin()->first);
}

void video_preload() { ffmpeg_preload(); }
void video_release_idle() { ffmpeg_unload_if_unused(); } // kept while any player's reader is open

bool video_exists(int v) { return find(v) != nullptr; }
int video_count() { return static_cast<int>(players().size()); }

VideoStatus video_status(int v) {
    const Player* p = find(v);
    if (!p || p->failed) return VideoStatus::failed;
    if (p->ended) return VideoStatus::ended;
    return p->ready ? VideoStatus::frame_ready : VideoStatus::not_ready;
}

double video_length(int v) {
    const Player* p = find(v);
    return p && !p->failed ? p->reader.length() : 0;
}

double video_position(int v) {
    const Player* p = find(v);
    return p ? p->position : 0;
}

int video_width(int v) {
    const Player* p = find(v);
    return p ? p->reader.width() : 0;
}

int video_height(int v) {
    const Player* p = find(v);
    return p ? p->reader.height() : 0;
}

void video_pause(int v) {
    if (Player* p = find(v)) p->paused = true;
}
void video_resume(int v) {
    if (Player* p = find(v)) p->paused = false;
}
bool video_is_paused(int v) {
    const Player* p = find(v);
    return p && p->paused;
}

const std::vector<uint8_t>& video_frame_rgba(int v) {
    const Player* p = find(v);
    return p && p->ready ? p->rgba : no_pixels;
}

void video_tick() {
    const double dt = clock_delta_seconds();
    for (auto& [h, p] : players()) {
        if (p->failed || p->ended) continue;
        // Time starts to count after the first frame is shown. advance() runs even while paused,
        // so a clip paused before its first frame still gets one.
        if (p->ready && !p->paused) p->position += dt;
        advance(h, *p);
    }
}

bool video_draw(int v, double x, double y, double w, double h) {
    Player* p = find(v);
    if (!p || !p->ready || p->failed) return false;
    const int pw = p->reader.width(), ph = p->reader.height();
    if (p->tex < 0) {
        p->tex = gfx_internal::texture_create(pw, ph, p->rgba.data());
        p->dirty = false;
    } else if (p->dirty) {
        gfx_internal::texture_upload(p->tex, 0, 0, pw, ph, p->rgba.data());
        p->dirty = false;
    }
    if (p->tex < 0) return false;
    // Alpha is rounded to the nearest byte and put above white: 0.5 gives 128, so c is 0x80FFFFFF.
    const auto a = static_cast<uint32_t>(draw_get_alpha() * 255 + 0.5);
    const uint32_t c = (a << 24) | 0xFFFFFF;
    const float l = static_cast<float>(x), t = static_cast<float>(y), r = static_cast<float>(x + w),
                b = static_cast<float>(y + h);
    const TexVertex q[6] = {{l, t, 0, 0, c}, {r, t, 1, 0, c}, {r, b, 1, 1, c},
                            {l, t, 0, 0, c}, {r, b, 1, 1, c}, {l, b, 0, 1, c}};
    draw_textured_triangles(p->tex, q, 6);
    return true;
}
