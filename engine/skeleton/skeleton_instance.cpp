/*
 * Plays a skeleton's animations on tracks and turns them, together with skins, bone writes and
 * slot overrides, into a pose. advance moves the playheads, collects events and marks the pose
 * dirty; the pose is rebuilt by compute_pose when a query needs it or update_world asks. The
 * shared SkeletonData is read-only here, while base_, writes_, tints_ and the overrides belong to
 * the instance. Playheads and mix times count in frames, while animation keys and durations are in
 * seconds, so skeleton_room_speed converts between them.
 */
#include "engine/skeleton/skeleton_instance.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton_pose.h"

namespace {
constexpr double eps = 1e-6;    // frames: key times are read as decimals of a second
constexpr int max_loops = 1000; // per advance, so a huge rate cannot stall a frame
// Bits of a bone write's mask, one per field, so that writing only an angle leaves position and
// scale to the animation.
constexpr uint8_t w_x = 1, w_y = 2, w_angle = 4, w_xscale = 8, w_yscale = 16;

// Red sits in the lowest byte, so 0x0000FF gives r = 1. An alpha that is not finite becomes 0,
// since clamp would let NaN through.
SkelColour colour_from(int bgr, double alpha) {
    return {(bgr & 0xFF) / 255.0f, ((bgr >> 8) & 0xFF) / 255.0f, ((bgr >> 16) & 0xFF) / 255.0f,
            std::isfinite(alpha) ? (float)std::clamp(alpha, 0.0, 1.0) : 0.0f};
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "a" + "bc"
// and "ab" + "c".
std::string mix_key(const std::string& from, const std::string& to) { return from + '\n' + to; }
} // namespace

SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : skeleton_data_empty()), pose_(std::make_unique<SkelPose>()) {
    // base_ is this instance's own copy of the setup bones, so writes to it leave the shared data
    // alone. It and writes_ share the bone index; the three slot arrays share the slot index.
    base_ = data_->bones;
    writes_.resize(base_.size());
    size_t ns = data_->slots.size();
    tints_.assign(ns, SkelColour{});
    has_override_.assign(ns, 0);
    override_names_.assign(ns, "");
    default_skin_ = data_->find_skin("default");
    bone_in_use_ = data_->bones_in_use(-1);
    if (!data_->animations.empty()) tracks_[0].anim = 0;
}

// Defined here, where SkelPose is a complete type, as destroying the unique_ptr members requires.
SkeletonInstance::~SkeletonInstance() = default;

// ---- animations ----

bool SkeletonInstance::set_animation(const std::string& name, int track) {
    if (track < 0 || track >= track_count) return false;
    int a = data_->find_animation(name);
    // The name is special only when the data has no animation called that. The track then plays
    // nothing, leaving the setup pose.
    if (a < 0 && name == "__setup") {
        clear_track(track);
        tracks_[track].setup = true;
        return true;
    }
    if (a < 0) {
        // The current animation goes on playing; advance reports the end of the remembered name so
        // that code waiting for it is not left hanging.
        unplayable_[track] = name;
        return false;
    }
    unplayable_[track].clear();
    if (track == 0) {
        // The mix length must be looked up before the track changes, since it depends on the
        // animation now playing.
        double secs = mix(animation(0), name);
        if (secs > 0 && tracks_[0].anim >= 0) {
            // Track 0 fades from a frozen copy of the whole pose, so the pose has to be brought up
            // to date before it is copied.
            ensure_pose();
            mix_from_ = std::make_unique<SkelPose>(*pose_);
            mix_elapsed_ = 0;
            mix_frames_ = secs * skeleton_room_speed();
        } else {
            mix_from_.reset();
        }
    } else {
        double secs = mix(animation(track), name);
        // Here the outgoing track is copied with its playhead and keeps moving in advance during
        // the mix, unlike the frozen pose of track 0.
        from1_ = secs > 0 ? tracks_[track] : Track{};
        mix1_elapsed_ = 0;
        mix1_frames_ = secs * skeleton_room_speed();
    }
    Track& t = tracks_[track];
    t.anim = a;
    t.setup = false;
    t.frame = 0;
    t.ended = 0;
    // Nothing has been swept yet, so an event exactly at the start still fires in the first step.
    t.fresh = true;
    dirty_ = true;
    return true;
}

void SkeletonInstance::clear_track(int track) {
    if (track < 0 || track >= track_count) return;
    // Resets the whole track, its loop setting and playhead included. The mixes are dropped below,
    // so the change shows at once instead of fading.
    tracks_[track] = Track{};
    unplayable_[track].clear();
    if (track == 0) mix_from_.reset();
    if (track == 1) from1_ = Track{};
    dirty_ = true;
}

std::string SkeletonInstance::animation(int track) const {
    if (track < 0 || track >= track_count) return "";
    if (tracks_[track].setup) return "__setup";
    if (tracks_[track].anim < 0) return "";
    return data_->animations[tracks_[track].anim].name;
}

void SkeletonInstance::set_loop(bool loop, int track) {
    if (track >= 0 && track < track_count) tracks_[track].loop = loop;
}

bool SkeletonInstance::loop(int track) const {
    return track >= 0 && track < track_count && tracks_[track].loop;
}

void SkeletonInstance::set_rate(double rate) { rate_ = std::isfinite(rate) ? rate : 0; }

double SkeletonInstance::frame(int track) const {
    if (track < 0 || track >= track_count) return 0;
    return tracks_[track].frame;
}

double SkeletonInstance::duration(int track) const {
    if (track < 0 || track >= track_count || tracks_[track].anim < 0) return 0;
    return data_->animations[tracks_[track].anim].duration;
}

int SkeletonInstance::frame_count(int track) const { return skeleton_frames_for(duration(track)); }

void SkeletonInstance::set_frame(double frame, int track) {
    if (track < 0 || track >= track_count || tracks_[track].anim < 0 || !std::isfinite(frame)) return;
    Track& t = tracks_[track];
    // A duration of 2 seconds at a room speed of 30 allows frames 0 to 60.
    t.frame = std::clamp(frame, 0.0, duration(track) * skeleton_room_speed());
    t.ended = 0;
    // An event exactly at the frame jumped to does not fire; only what the next step sweeps beyond
    // it does.
    t.fresh = false;
    dirty_ = true;
}

void SkeletonInstance::set_mix(const std::string& from, const std::string& to, double seconds) {
    // A negative or NaN length ends up as 0, because max returns its first argument when the
    // comparison fails. The pair is ordered: a mix from A to B says nothing about B to A.
    mixes_[mix_key(from, to)] = std::max(0.0, seconds);
}

void SkeletonInstance::set_default_mix(double seconds) { default_mix_ = std::max(0.0, seconds); }

double SkeletonInstance::mix(const std::string& from, const std::string& to) const {
    auto it = mixes_.find(mix_key(from, to));
    return it == mixes_.end() ? default_mix_ : it->second;
}

// Emits the events between lo and hi, with each end included or not as asked. After a step from 10
// to 12 that includes 12, the next one leaves 12 out, so a key there fires once. Backward sweeps
// walk the keys in reverse, so events come out in the order the playhead meets them.
void SkeletonInstance::fire(int ti, double lo, double hi, bool with_lo, bool with_hi, bool descending) {
    const SkelAnimation& a = data_->animations[tracks_[ti].anim];
    double rs = skeleton_room_speed();
    auto in = [&](const SkelEventKey& k) {
        double te = k.time * rs;
        bool above = with_lo ? te >= lo - eps : te > lo + eps;
        bool below = with_hi ? te <= hi + eps : te < hi - eps;
        return above && below;
    };
    auto emit = [&](const SkelEventKey& k) {
        SkeletonEvent e;
        e.kind = SkeletonEvent::Kind::event;
        e.track = ti;
        e.name = data_->events[k.event].name;
        e.int_value = k.int_value;
        e.float_value = k.float_value;
        e.string_value = k.string_value;
        events_.push_back(std::move(e));
    };
    if (descending) {
        for (auto it = a.events.rbegin(); it != a.events.rend(); ++it)
            if (in(*it)) emit(*it);
    } else {
        for (auto& k : a.events)
            if (in(k)) emit(k);
    }
}

void SkeletonInstance::end(int ti) { end_named(ti, data_->animations[tracks_[ti].anim].name); }

// Takes the name rather than an animation index, so that names the data does not have can be
// reported too.
void SkeletonInstance::end_named(int ti, const std::string& name) {
    SkeletonEvent e;
    e.kind = SkeletonEvent::Kind::animation_end;
    e.track = ti;
    e.name = name;
    events_.push_back(std::move(e));
}

// The playhead sweeps from its frame by delta; an event fires in the step whose sweep passes or
// lands on it (one at the starting point only when nothing was swept there yet in this pass).
void SkeletonInstance::step_track(int ti, double delta) {
    Track& t = tracks_[ti];
    if (t.anim < 0 || delta == 0) return;
    double d = duration(ti) * skeleton_room_speed();
    // A finished track that does not loop stays put and sends no second end, until time runs the
    // other way.
    if (!t.loop && ((t.ended > 0 && delta > 0) || (t.ended < 0 && delta < 0))) return;
    t.ended = 0;
    double f = t.frame, rest = std::fabs(delta);
    // Each round covers one pass. With length 60, frame 50 and delta 25, the first fires up to 60
    // and ends the animation; the remaining 15 then run from 0, leaving the frame at 15.
    for (int loops = 0;; ++loops) {
        if (delta > 0) {
            if (f + rest < d - eps) {
                fire(ti, f, f + rest, t.fresh, true, false);
                t.frame = f + rest;
                t.fresh = false;
                return;
            }
            fire(ti, f, d, t.fresh, true, false);
            rest -= d - f;
        } else {
            // Going backwards the end of the pass is frame 0, and coming within eps of it counts
            // as reaching it.
            if (f - rest > eps) {
                fire(ti, f - rest, f, true, t.fresh, true);
                t.frame = f - rest;
                t.fresh = false;
                return;
            }
            fire(ti, 0, f, true, t.fresh, true);
            rest -= f;
        }
        end(ti);
        if (!t.loop) {
            t.frame = delta > 0 ? d : 0;
            t.ended = delta > 0 ? 1 : -1;
            t.fresh = false;
            return;
        }
        // The next pass starts at the other end; nothing there has fired in it yet.
        f = delta > 0 ? 0 : d;
        t.fresh = true;
        // Stops when the movement is used up, when the animation has no length to consume it, or
        // at the loop limit, where the rest is dropped. fresh stays set, so an event at the new
        // starting point fires in the next step.
        if (rest <= eps || d <= eps || loops + 1 >= max_loops) {
            t.frame = f;
            return;
        }
    }
}

// The returned list is a member that the next call clears, so copy whatever must last longer. The
// advance is counted even when frames is not finite, because the lifetime of bone writes is
// measured in advances.
const std::vector<SkeletonEvent>& SkeletonInstance::advance(double frames) {
    events_.clear();
    ++advances_;
    if (!std::isfinite(frames)) return events_;
    double delta = rate_ * frames;
    // One that could not be set ends as one of no length would: whenever time moves, for good
    // while the track loops, else once.
    for (int ti = 0; ti < track_count && delta != 0; ++ti) {
        if (unplayable_[ti].empty()) continue;
        end_named(ti, unplayable_[ti]);
        if (!tracks_[ti].loop) unplayable_[ti].clear();
    }
    for (int ti = 0; ti < track_count; ++ti)
        step_track(ti, delta);
    if (mix_from_) {
        // The absolute value lets a mix finish while playing backwards too.
        mix_elapsed_ += std::fabs(delta);
        if (mix_elapsed_ >= mix_frames_) mix_from_.reset();
    }
    if (from1_.anim >= 0) {
        mix1_elapsed_ += std::fabs(delta);
        double d = data_->animations[from1_.anim].duration * skeleton_room_speed();
        // The outgoing animation moves without going through step_track, so it sends no events
        // while it fades.
        from1_.frame += delta;
        if (from1_.loop && d > eps)
            from1_.frame -= d * std::floor(from1_.frame / d);
        else
            from1_.frame = std::clamp(from1_.frame, 0.0, d);
        if (mix1_elapsed_ >= mix1_frames_) from1_ = Track{};
    }
    dirty_ = true;
    return events_;
}

// ---- skins ----

bool SkeletonInstance::set_skin(const std::string& name) {
    // An unknown name leaves the current skin in place.
    int s = data_->find_skin(name);
    if (s < 0) return false;
    skin_ = s;
    bone_in_use_ = data_->bones_in_use(s);
    dirty_ = true; // the skin's own constraints change the pose
    return true;
}

std::string SkeletonInstance::skin() const { return skin_ < 0 ? "" : data_->skins[skin_].name; }

// ---- pose ----

void SkeletonInstance::ensure_pose() {
    if (dirty_) compute_pose();
}

// Recomputes even when the pose is not marked dirty, unlike ensure_pose.
void SkeletonInstance::update_world() { compute_pose(); }

// Builds the pose in layers, and the order matters: base bones, track 0, its mix, track 1 with its
// mix, then bone writes over the result. World transforms come last because they derive from the
// finished local values.
void SkeletonInstance::compute_pose() {
    const SkeletonData& d = *data_;
    SkelPose& p = *pose_;
    skel_pose_reset(d, base_, p);
    double rs = skeleton_room_speed();
    if (tracks_[0].anim >= 0) skel_pose_apply(d, d.animations[tracks_[0].anim], tracks_[0].frame / rs, p);
    // The weight grows with the time mixed: 5 of 20 frames gives 0.25. It is capped at 1.
    if (mix_from_ && mix_frames_ > 0)
        skel_pose_blend(*mix_from_, std::min(1.0, mix_elapsed_ / mix_frames_), p);
    if (tracks_[1].anim >= 0) {
        bool mixing = from1_.anim >= 0 && mix1_frames_ > 0;
        // The outgoing animation needs the same track 0 pose beneath it as the new one, so the
        // copy is made before the new one is applied. scratch_ is kept between calls to reuse its
        // storage.
        if (mixing) {
            if (!scratch_) scratch_ = std::make_unique<SkelPose>();
            *scratch_ = p;
            skel_pose_apply(d, d.animations[from1_.anim], from1_.frame / rs, *scratch_);
        }
        skel_pose_apply(d, d.animations[tracks_[1].anim], tracks_[1].frame / rs, p);
        if (mixing) skel_pose_blend(*scratch_, std::min(1.0, mix1_elapsed_ / mix1_frames_), p);
    }
    for (size_t i = 0; i < writes_.size(); ++i) {
        BoneWrite& w = writes_[i];
        if (!w.mask) continue;
        // A write made after advance 4 has until 5, so it overrides the animation through advance
        // 5 and lapses at 6. Its value remains in base_, where an animation may replace it.
        if (advances_ > w.until) {
            w.mask = 0;
            continue;
        }
        SkelPose::Bone& b = p.bones[i];
        if (w.mask & w_x) b.x = w.x;
        if (w.mask & w_y) b.y = w.y;
        if (w.mask & w_angle) b.rotation = w.angle;
        if (w.mask & w_xscale) b.scale_x = w.xscale;
        if (w.mask & w_yscale) b.scale_y = w.yscale;
    }
    // The skin is passed on because its constraints can change the result.
    skel_pose_world(d, p, skin_);
    dirty_ = false;
}

// ---- bones ----

namespace {
void fill_local(const SkeletonData& d, int i, const SkelPose::Bone& b, BoneState& out) {
    const SkelBoneData& bd = d.bones[i];
    out.parent = bd.parent < 0 ? "" : d.bones[bd.parent].name;
    out.length = bd.length;
    out.x = b.x, out.y = b.y, out.angle = b.rotation, out.xscale = b.scale_x, out.yscale = b.scale_y;
    out.shear_x = b.shear_x, out.shear_y = b.shear_y;
}
} // namespace

bool SkeletonInstance::bone_state(const std::string& bone, BoneState& out) {
    int i = data_->find_bone(bone);
    if (i < 0) return false;
    ensure_pose();
    const SkelPose::Bone& b = pose_->bones[i];
    fill_local(*data_, i, b, out);
    out.world_x = b.wx, out.world_y = b.wy;
    // (a, c) is the bone's x axis in skeleton space and (b, d) its y axis: a = 0 and c = 2 read as
    // 90 degrees and x scale 2. Scales taken as lengths are never negative, so a mirrored bone
    // reports positive ones.
    out.world_angle = std::atan2(b.c, b.a) * 180.0 / M_PI;
    out.world_xscale = std::hypot(b.a, b.c), out.world_yscale = std::hypot(b.b, b.d);
    return true;
}

bool SkeletonInstance::bone_room(const std::string& bone, const SkelTransform& t, BoneState& out) {
    int i = data_->find_bone(bone);
    if (i < 0) return false;
    ensure_pose();
    const SkelPose::Bone& b = pose_->bones[i];
    fill_local(*data_, i, b, out);
    // Same reading as in bone_state, but with the origin and both axes first taken through the
    // room transform. The local fields stay untransformed.
    SkelRoomMap m(t);
    m.point(b.wx, b.wy, out.world_x, out.world_y);
    double ax, ay, bx, by;
    m.vec(b.a, b.c, ax, ay); // the bone's own x axis
    m.vec(b.b, b.d, bx, by);
    // ay is negated so that an axis pointing towards negative room y reads as 90 degrees.
    out.world_angle = std::atan2(-ay, ax) * 180.0 / M_PI;
    out.world_xscale = std::hypot(ax, ay), out.world_yscale = std::hypot(bx, by);
    return true;
}

// Stores the chosen fields twice: in base_, from which each later pose starts, and in writes_,
// which beats the animation for a while. Arguments whose bit is not in mask are ignored.
void SkeletonInstance::write_bone(int i, uint8_t mask, double x, double y, double angle, double xs,
                                  double ys) {
    SkelBoneData& b = base_[i];
    BoneWrite& w = writes_[i];
    // A lapsed mask must be cleared before merging, or extending until below would bring its old
    // fields back to life.
    if (advances_ > w.until) w.mask = 0;
    if (mask & w_x) b.x = float(w.x = x);
    if (mask & w_y) b.y = float(w.y = y);
    if (mask & w_angle) b.rotation = float(w.angle = angle);
    if (mask & w_xscale) b.scale_x = float(w.xscale = xs);
    if (mask & w_yscale) b.scale_y = float(w.yscale = ys);
    w.mask |= mask;
    w.until = advances_ + 1;
    dirty_ = true;
}

bool SkeletonInstance::set_bone_state(const std::string& bone, const BoneState& s) {
    int i = data_->find_bone(bone);
    if (i < 0) return false;
    write_bone(i, w_x | w_y | w_angle | w_xscale | w_yscale, s.x, s.y, s.angle, s.xscale, s.yscale);
    return true;
}

bool SkeletonInstance::set_bone_angle(const std::string& bone, double angle) {
    int i = data_->find_bone(bone);
    if (i < 0) return false;
    // The values outside the mask are mere fillers.
    write_bone(i, w_angle, 0, 0, angle, 1, 1);
    return true;
}

bool SkeletonInstance::set_bone_position(const std::string& bone, double x, double y) {
    int i = data_->find_bone(bone);
    if (i < 0) return false;
    write_bone(i, w_x | w_y, x, y, 0, 1, 1);
    return true;
}

bool SkeletonInstance::set_bone_scale(const std::string& bone, double xscale, double yscale) {
    int i = data_->find_bone(bone);
    if (i < 0) return false;
    write_bone(i, w_xscale | w_yscale, 0, 0, 0, xscale, yscale);
    return true;
}

void SkeletonInstance::clear_bone_overrides() {
    // Both copies of a write have to go; values left in base_ would keep shifting the bones.
    base_ = data_->bones;
    for (auto& w : writes_)
        w = BoneWrite{};
    dirty_ = true;
}

// ---- slots ----

int SkeletonInstance::slot_of(const std::string& name) const { return data_->find_slot(name); }

bool SkeletonInstance::set_slot_colour(const std::string& slot, int colour, double alpha) {
    int s = slot_of(slot);
    if (s < 0) return false;
    // compute_pose does not read tints, so the pose need not be marked dirty.
    tints_[s] = colour_from(colour, alpha);
    return true;
}

bool SkeletonInstance::slot_colour(const std::string& slot, int& colour, double& alpha) const {
    int s = slot_of(slot);
    if (s < 0) return false;
    const SkelColour& c = tints_[s];
    // Rounds to the nearest step, so 0.5 gives 128. The packing below is the reverse of
    // colour_from, with red lowest.
    auto byte = [](float v) { return (int)std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    colour = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16;
    alpha = c.a;
    return true;
}

bool SkeletonInstance::set_attachment(const std::string& slot, const std::string& attachment) {
    int s = slot_of(slot);
    if (s < 0) return false;
    // An empty name is accepted and means the slot shows nothing. Others must be one of the
    // instance's own attachments or exist for this slot in the current or default skin; otherwise
    // the old state stays.
    if (!attachment.empty() && !own_.count(attachment)) {
        int id = data_->attachment_id(attachment);
        if (data_->skin_attachment(skin_, s, id) < 0 && data_->skin_attachment(default_skin_, s, id) < 0)
            return false;
    }
    // The flag is separate from the name because an empty name is itself an override.
    has_override_[s] = 1;
    override_names_[s] = attachment;
    return true;
}

bool SkeletonInstance::reset_attachment(const std::string& slot) {
    int s = slot_of(slot);
    if (s < 0) return false;
    has_override_[s] = 0;
    override_names_[s].clear();
    return true;
}

std::string SkeletonInstance::attachment(const std::string& slot) {
    int s = slot_of(slot);
    if (s < 0) return "";
    // An override answers without computing the pose; only the animated choice needs it.
    if (has_override_[s]) return override_names_[s];
    ensure_pose();
    int id = pose_->attachments[s];
    return id < 0 ? "" : data_->attachment_names[id];
}

// Sets at most one of own and att; both stay null when the slot shows nothing. An override goes
// before the pose, own attachments before those of the skins. It reads pose_ as it stands, so the
// pose must be brought up to date beforehand.
void SkeletonInstance::resolve(int s, const OwnAttachment*& own, const SkelAttachment*& att) {
    own = nullptr;
    att = nullptr;
    int id;
    if (has_override_[s]) {
        const std::string& name = override_names_[s];
        if (name.empty()) return;
        auto it = own_.find(name);
        if (it != own_.end()) {
            own = &it->second;
            return;
        }
        id = data_->attachment_id(name);
    } else {
        id = pose_->attachments[s];
        // An own attachment also replaces one the animation picks by the same name, with no
        // override set.
        if (id >= 0 && !own_.empty()) {
            auto it = own_.find(data_->attachment_names[id]);
            if (it != own_.end()) {
                own = &it->second;
                return;
            }
        }
    }
    if (id < 0) return;
    // The default skin fills in whatever the current one lacks for this slot.
    int a = data_->skin_attachment(skin_, s, id);
    if (a < 0) a = data_->skin_attachment(default_skin_, s, id);
    if (a >= 0) att = &data_->attachments[a];
}

// Pointers that resolve returned for this attachment dangle afterwards. An override with its name
// stays, and is then looked up in the skins.
bool SkeletonInstance::remove_attachment(const std::string& name) { return own_.erase(name) > 0; }

bool SkeletonInstance::has_attachment(const std::string& name) const {
    if (own_.count(name)) return true;
    int id = data_->attachment_id(name);
    if (id < 0) return false;
    // Searches every skin and slot, not just the current skin, so true does not mean that
    // set_attachment would accept the name for a given slot.
    for (int sk = 0; sk < (int)data_->skins.size(); ++sk)
        for (int s = 0; s < (int)data_->slots.size(); ++s)
            if (data_->skin_attachment(sk, s, id) >= 0) return true;
    return false;
}
