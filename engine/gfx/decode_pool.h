#pragma once
// Pictures decoded on a few worker threads before a load asks for them. Keys are file paths as
// the loaders open them. Only decoding runs on the workers; GL stays on the main thread.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/image.h"

namespace gfx_internal {
enum class DecodeState { none, pending, ready };

// Queues the file unless it is already queued, decoding or decoded. Over the memory cap it waits
// in the queue until takes make room.
void decode_ahead(const std::string& path);
// As decode_ahead, for a file a load already waits for: decoded next, over the cap too.
void decode_want(const std::string& path);
// Announces the files `list` names, run on a worker the first time for the key (a file whose
// reading tells which pictures it needs); later announcements of the key reuse that list.
void decode_ahead_listed(const std::string& key, std::function<std::vector<std::string>()> list);
// Where the file stands without waiting: none (never announced, or dropped), pending, ready.
DecodeState decode_state(const std::string& path);
// Takes the decoded picture out of the cache. A queued file is decoded here, one being decoded
// is waited for. False with none when nobody announced it; false with the reason when it failed.
bool decode_take(const std::string& path, Image& out, std::string& error, DecodeState& was);
// Forgets the file: a result still to come is thrown away when it arrives.
void decode_forget(const std::string& path);
// Forgets every file no load waits for: announcements made for a room being left.
void decode_forget_unwanted();
// Once a frame: results nobody took within three seconds of their announcement are dropped, and
// so are announcements still queued then (unless a load waits for them).
void decode_frame(long long frame);
// The picture from the cache when it was announced, else read from the file here.
bool decode_or_load(const std::string& path, Image& out, std::string& error);

// Tests: workers stop before decoding while held, so a decode can be made slow on purpose.
void decode_hold(bool held);
// Waits until nothing is decoding and nothing queued could begin (not while held).
void decode_wait_idle();
// Tests: the cache's cap in bytes (reset by decode_shutdown).
void decode_set_cap(size_t bytes);
size_t decode_cached_bytes();
// Files decoded by the workers since start-up.
long long decode_done_count();
void decode_shutdown(); // joins the workers, drops everything
} // namespace gfx_internal
