#pragma once
// The per-instance state of a skeletal sprite: what it plays, its pose, its own attachments.
//
// Time counts engine frames: frame = seconds x room_speed, and an animation has
// ceil(duration x room_speed) frames. advance() moves every track by rate x frames and returns
// what happened in that step, in order: each named event that the playhead reached or passed
// (once per pass; one on the very frame an animation starts at fires in its first step) and,
// for each completed loop, one animation end naming the animation that ended. An animation
// that does not loop ends once and holds its last pose. Track 1 is laid over track 0 where it
// keys something; a change on track 0 blends from the pose shown over the pair's mix time, and a
// change on track 1 from the animation it played, which runs on (silently) while the mix lasts.
//
// Bone writes change the instance's own pose at once. The animations rewrite the properties
// they key at every advance, but a write made since the previous advance is laid over them in
// the next one, so what the game writes in a step is what that frame draws; a property that no
// playing animation keys keeps a written value until clear_bone_overrides().
// Slot colours set by the game tint the slot's animated colour (white alpha 0 hides it, white
// alpha 1 shows it as animated); slot attachments set by the game hold until set again or reset.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_transform.h"

struct SkelPose;

// Skeletons drawn since start-up, for benchmarks.
long long skeleton_draw_count();

struct SkeletonEvent {
    enum class Kind { animation_end, event };
    Kind kind = Kind::event;
    int track = 0;
    std::string name; // the animation that ended, or the event's name
    int int_value = 0;
    double float_value = 0;
    std::string string_value;
};

// A bone as the pose has it: local values (relative to the parent) and its place in the
// skeleton's own space (y up) or in the room (y down), depending on the call.
struct BoneState {
    std::string parent; // "" for the root
    double length = 0;
    double x = 0, y = 0, angle = 0, xscale = 1, yscale = 1, shear_x = 0, shear_y = 0;
    double world_x = 0, world_y = 0, world_angle = 0, world_xscale = 1, world_yscale = 1;
};

class SkeletonInstance {
  public:
    static constexpr int track_count = 2;

    explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);
    ~SkeletonInstance();
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& data_ptr() const { return data_; }

    // Animations. Starting one (the same one too) begins at frame 0; on track 0 the pose then
    // blends from the pose shown so far over the mix set for the pair. Unknown names (a file that
    // failed to read has none): false and the pose does not change, but the track then reports
    // that animation's end as one of no length would (at every advance that moves time while the
    // track loops, else at the first), so whatever waits for it goes on as after a played one.
    // Track 0 starts on the file's first animation, looping. "__setup" (unless the file has an
    // animation of that name) shows the setup pose and holds it; it never ends.
    bool set_animation(const std::string& name, int track = 0);
    void clear_track(int track);
    std::string animation(int track = 0) const; // "" when the track is empty
    void set_loop(bool loop, int track = 0);
    bool loop(int track = 0) const;
    void set_rate(double rate); // every track; 0 freezes, negative plays backwards
    double rate() const { return rate_; }
    double frame(int track = 0) const;
    void set_frame(double frame, int track = 0); // clamped to [0, duration]; fires nothing
    int frame_count(int track = 0) const;        // of the current animation; 0 when none
    double duration(int track = 0) const;        // seconds

    void set_mix(const std::string& from, const std::string& to, double seconds);
    void set_default_mix(double seconds);
    double mix(const std::string& from, const std::string& to) const;

    const std::vector<SkeletonEvent>& advance(double frames = 1);

    // Skins: the default skin is used for what the current one lacks.
    bool set_skin(const std::string& name);
    std::string skin() const;

    // Bones. The skeleton-space reads have y up; the room reads place the skeleton at t.
    bool bone_state(const std::string& bone, BoneState& out);
    bool bone_room(const std::string& bone, const SkelTransform& t, BoneState& out);
    bool set_bone_state(const std::string& bone, const BoneState& local); // x, y, angle, scales
    bool set_bone_angle(const std::string& bone, double angle);
    bool set_bone_position(const std::string& bone, double x, double y);
    bool set_bone_scale(const std::string& bone, double xscale, double yscale);
    void clear_bone_overrides();
    void update_world(); // recompute the pose now (reads do so too when it is out of date)

    // Slots. Colours are 0xBBGGRR.
    bool set_slot_colour(const std::string& slot, int colour, double alpha);
    bool slot_colour(const std::string& slot, int& colour, double& alpha) const; // the game's tint
    // Shows the named attachment (an own one first, then the skin's); "" empties the slot.
    bool set_attachment(const std::string& slot, const std::string& attachment);
    bool reset_attachment(const std::string& slot);  // back to what setup and animation show
    std::string attachment(const std::string& slot); // the name shown now, "" when empty

    // An own attachment from a sprite frame: a picture the size of the frame, centred at
    // (xoffset, yoffset) in its slot's bone, scaled and turned. It replaces an own attachment of
    // that name. The sprite is checked at each draw; once it is deleted the attachment draws
    // nothing.
    bool add_sprite_attachment(const std::string& name, int sprite, int frame, double xoffset, double yoffset,
                               double xscale, double yscale, double angle);
    bool remove_attachment(const std::string& name);
    bool has_attachment(const std::string& name) const; // own, or in any skin

    // The pose in the room.
    bool bounds(const SkelTransform& t, double& left, double& top, double& right, double& bottom);
    bool hit_test(const SkelTransform& t, double px, double py);
    // Draws with the current shader, blend and target; colour 0xBBGGRR tints every slot.
    void draw(const SkelTransform& t, int colour = 0xFFFFFF, double alpha = 1);
    // An attachment whose picture could not be read draws nothing, unless this is on: then it is
    // a flat shape of its own outline in its slot's colour, for a skeleton whose parts the child
    // must see and tap.
    void set_missing_pictures_flat(bool on) { missing_flat_ = on; }

  private:
    struct Track {
        int anim = -1;
        double frame = 0; // engine frames
        bool loop = true;
        int ended = 0;      // a held animation that does not loop: 1 at its end, -1 at its start
        bool fresh = true;  // events at the playhead have not fired in this pass
        bool setup = false; // "__setup": the empty track named as the setup pose
    };
    struct OwnAttachment {
        int sprite = -1, frame = 0;
        SkelAttachment geom; // corners in bone space; uvs come from the sprite at draw time
    };
    struct BoneWrite {
        uint8_t mask = 0; // 1 x, 2 y, 4 angle, 8 xscale, 16 yscale
        double x = 0, y = 0, angle = 0, xscale = 1, yscale = 1;
        long long until = -1; // laid over the animation while advances_ <= until
    };

    int slot_of(const std::string& name) const;
    void ensure_pose();
    void compute_pose();
    void step_track(int ti, double delta);
    void fire(int ti, double lo, double hi, bool with_lo, bool with_hi, bool descending);
    void end(int ti);
    void end_named(int ti, const std::string& name);
    void write_bone(int bone, uint8_t mask, double x, double y, double angle, double xs, double ys);
    // The attachment a slot shows now: an own one, one of the data, or neither.
    void resolve(int slot, const OwnAttachment*& own, const SkelAttachment*& att);
    friend struct SkelDrawer;

    std::shared_ptr<const SkeletonData> data_;
    Track tracks_[track_count];
    std::string unplayable_[track_count]; // asked for but not in the file: ends when time moves (for good while looping)
    double rate_ = 1;
    int skin_ = -1, default_skin_ = -1;
    std::vector<uint8_t> bone_in_use_; // slots on bones out of use (a skin's own) draw nothing
    double default_mix_ = 0;
    std::unordered_map<std::string, double> mixes_; // "from\nto" -> seconds
    std::vector<SkeletonEvent> events_;
    long long advances_ = 0;

    std::vector<SkelBoneData> base_; // setup pose plus the game's lasting writes
    std::vector<BoneWrite> writes_;
    std::vector<SkelColour> tints_;
    std::vector<uint8_t> has_override_;       // per slot: the game chose its attachment
    std::vector<std::string> override_names_; // that choice, "" for empty
    std::unordered_map<std::string, OwnAttachment> own_;

    std::unique_ptr<SkelPose> pose_;
    std::unique_ptr<SkelPose> mix_from_; // the pose a track 0 change blends from
    double mix_elapsed_ = 0, mix_frames_ = 0;
    Track from1_; // what track 1 played before its change, while mixing
    double mix1_elapsed_ = 0, mix1_frames_ = 0;
    std::unique_ptr<SkelPose> scratch_; // track 1's old animation laid over the same pose
    bool dirty_ = true;
    bool missing_flat_ = false;
};

// One pose with an explicit animation, skin and frame, independent of any instance state.
void skeleton_draw_pose(const std::shared_ptr<const SkeletonData>& data, const std::string& anim,
                        double frame, const std::string& skin, const SkelTransform& t, int colour = 0xFFFFFF,
                        double alpha = 1);
