/*
 * Tracks the live skeleton data for a memory estimate, releases its pictures, and answers lookups
 * by name and time. Construction and destruction add and remove each object from one set under
 * live_lock, and skeleton_data_bytes sums over that set under the same lock. Bone, slot and
 * animation lookups use the maps made by build_index, so they find nothing before it runs; skins
 * and events are scanned directly.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "engine/gfx/texture.h"

namespace {
int g_room_speed = 60;

// Skeleton files are also read on the decode workers (to find their pictures).
std::mutex live_lock;
// Built on first use, inside the first SkeletonData constructor at the latest, so it also outlives
// the static empty skeleton at exit. Callers hold live_lock.
std::unordered_set<const SkeletonData*>& live() {
    static std::unordered_set<const SkeletonData*> s;
    return s;
}

// Capacity, not size, because reserved room takes memory too.
template <class T> size_t held(const std::vector<T>& v) { return v.capacity() * sizeof(T); }
size_t held(const SkelCurves& c) { return held(c.times) + held(c.values) + held(c.kinds) + held(c.beziers); }

size_t estimate(const SkeletonData& d) {
    size_t n = sizeof(SkeletonData) + held(d.bones) + held(d.slots) + held(d.skins) + held(d.attachments) +
               held(d.images) + held(d.events) + held(d.animations) + held(d.attachment_names);
    // A map entry is counted as key, value and two pointers: 8 + 4 + 16 = 28 bytes on a 64-bit
    // build.
    for (const auto& s : d.skins)
        n += s.attachments.size() * (sizeof(uint64_t) + sizeof(int) + 2 * sizeof(void*));
    for (const auto& a : d.attachments)
        n += held(a.vertices) + held(a.uvs) + held(a.triangles);
    for (const auto& an : d.animations) {
        n += held(an.bones) + held(an.slots) + held(an.draw_order) + held(an.events);
        for (const auto& t : an.bones)
            n += held(t.keys);
        for (const auto& t : an.slots)
            n += held(t.attachment_keys) + held(t.colour);
        for (const auto& k : an.draw_order)
            n += held(k.order);
    }
    n += d.attachment_ids.size() * (sizeof(std::string) + sizeof(int) + 2 * sizeof(void*));
    return n;
}

int lookup(const std::unordered_map<std::string, int>& m, const std::string& name) {
    auto it = m.find(name);
    return it == m.end() ? -1 : it->second;
}
} // namespace

SkeletonData::SkeletonData() {
    std::lock_guard<std::mutex> lk(live_lock);
    live().insert(this);
}

size_t skeleton_data_bytes() {
    std::lock_guard<std::mutex> lk(live_lock);
    size_t n = 0;
    for (const SkeletonData* d : live())
        n += estimate(*d);
    return n;
}

// The object leaves the set before anything is torn down, so the estimate cannot walk a
// half-destroyed one. The inner scope releases the lock before the textures are freed.
SkeletonData::~SkeletonData() {
    {
        std::lock_guard<std::mutex> lk(live_lock);
        live().erase(this);
    }
    // A picture on a shared page gives back only its region; the texture is freed only for one
    // that is not on a page.
    for (auto& img : images)
        if (img.on_page)
            gfx_internal::atlas_free(img.region);
        else if (img.texture >= 0)
            texture_free(img.texture);
}

// emplace keeps the first of duplicate names, matching the scans in find_skin and find_event.
// Indices go stale if the lists are reordered without another call.
void SkeletonData::build_index() {
    bone_ids_.clear();
    slot_ids_.clear();
    animation_ids_.clear();
    for (int i = 0; i < (int)bones.size(); ++i)
        bone_ids_.emplace(bones[i].name, i);
    for (int i = 0; i < (int)slots.size(); ++i)
        slot_ids_.emplace(slots[i].name, i);
    for (int i = 0; i < (int)animations.size(); ++i)
        animation_ids_.emplace(animations[i].name, i);
}

int SkeletonData::find_bone(const std::string& name) const { return lookup(bone_ids_, name); }
int SkeletonData::find_slot(const std::string& name) const { return lookup(slot_ids_, name); }
int SkeletonData::find_animation(const std::string& name) const { return lookup(animation_ids_, name); }
int SkeletonData::attachment_id(const std::string& name) const { return lookup(attachment_ids, name); }

int SkeletonData::find_skin(const std::string& name) const {
    for (int i = 0; i < (int)skins.size(); ++i)
        if (skins[i].name == name) return i;
    return -1;
}

int SkeletonData::find_event(const std::string& name) const {
    for (int i = 0; i < (int)events.size(); ++i)
        if (events[i].name == name) return i;
    return -1;
}

int SkeletonData::skin_attachment(int skin, int slot, int name_id) const {
    if (skin < 0 || skin >= (int)skins.size() || name_id < 0) return -1;
    auto& m = skins[skin].attachments;
    // Slot 2 with name 5 gives the key 2 * 2^32 + 5. The cast to 32 bits first stops a sign from
    // spreading into the other half.
    auto it = m.find((uint64_t)(uint32_t)slot << 32 | (uint32_t)name_id);
    return it == m.end() ? -1 : it->second;
}

// One forward pass is enough because a parent has a smaller index than its child, so its final
// answer is already known.
std::vector<uint8_t> SkeletonData::bones_in_use(int skin) const {
    std::vector<uint8_t> used(bones.size(), 1);
    // An index out of range lists nothing, so skin -1 leaves only the default skin's bones.
    auto listed = [&](int s, int b) {
        if (s < 0 || s >= (int)skins.size()) return false;
        const std::vector<int>& l = skins[s].bones;
        return std::find(l.begin(), l.end(), b) != l.end();
    };
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].skin_required) used[i] = listed(skin, (int)i) || listed(find_skin("default"), (int)i);
        // An unused parent switches off its children, even those that require no skin themselves.
        if (bones[i].parent >= 0 && !used[bones[i].parent]) used[i] = 0;
    }
    return used;
}

std::vector<std::string> SkeletonData::bone_names() const {
    std::vector<std::string> r;
    for (auto& b : bones)
        r.push_back(b.name);
    return r;
}

std::vector<std::string> SkeletonData::slot_names() const {
    std::vector<std::string> r;
    for (auto& s : slots)
        r.push_back(s.name);
    return r;
}

std::vector<std::string> SkeletonData::skin_names() const {
    std::vector<std::string> r;
    for (auto& s : skins)
        r.push_back(s.name);
    return r;
}

std::vector<std::string> SkeletonData::animation_names() const {
    std::vector<std::string> r;
    for (auto& a : animations)
        r.push_back(a.name);
    return r;
}

double SkeletonData::animation_duration(const std::string& name) const {
    int a = find_animation(name);
    return a < 0 ? -1 : animations[a].duration;
}

int SkeletonData::animation_frames(const std::string& name) const {
    int a = find_animation(name);
    return a < 0 ? -1 : skeleton_frames_for(animations[a].duration);
}

// Created once, on the first call, and shared by all callers.
const std::shared_ptr<const SkeletonData>& skeleton_data_empty() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}

// Zero and negative speeds are ignored and the previous one stays.
void skeleton_set_room_speed(int speed) {
    if (speed > 0) g_room_speed = speed;
}
int skeleton_room_speed() { return g_room_speed; }

int skeleton_frames_for(double seconds) {
    // A key time such as 0.1 s x 60 lands a hair above 6; that is still 6 frames.
    double f = seconds * g_room_speed;
    double r = std::round(f);
    // Without the snap, ceil would make that 7. Real fractions still round up: 0.11 s at 60 is 6.6
    // and gives 7.
    if (std::fabs(f - r) < 1e-6) return (int)r;
    return (int)std::ceil(f);
}
