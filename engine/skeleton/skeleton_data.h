#pragma once
// What a skeleton file holds, shared read-only by every instance that shows it.
// Coordinates are the file's: y grows upwards, angles in degrees counterclockwise.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/skeleton/skeleton_curves.h"

struct SkelColour {
    float r = 1, g = 1, b = 1, a = 1;
};

enum class SkelBlend { normal, additive, multiply, screen };

// What a bone takes from its parent besides its position.
enum class SkelInherit : uint8_t {
    normal,
    only_translation,
    no_rotation_or_reflection,
    no_scale,
    no_scale_or_reflection
};

struct SkelBoneData {
    std::string name;
    int parent = -1; // always an earlier bone
    float length = 0, x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, shear_x = 0, shear_y = 0;
    SkelInherit inherit = SkelInherit::normal;
    bool skin_required = false; // only while a skin that lists it is on (with what hangs from it)
};

struct SkelSlotData {
    std::string name;
    int bone = 0;
    int attachment = -1; // interned attachment name, -1 empty
    SkelColour colour;
    SkelColour dark{0, 0, 0, 0}; // two-colour tint: a = 1 when the slot has a dark colour
    SkelBlend blend = SkelBlend::normal;
};

// One picture: an atlas page, or the PNG of one attachment.
struct SkelImage {
    std::string file;
    int texture = -1; // -1 while not loaded (or missing)
    int w = 0, h = 0;
    // One picture per attachment goes onto a shared page, so a skeleton draws in one batch.
    bool on_page = false;
    bool pma = false; // colours premultiplied by alpha
    gfx_internal::AtlasRegion region;
};

enum class SkelAttachmentType { region, mesh, boundingbox, point, clipping };

struct SkelAttachment {
    std::string name;
    SkelAttachmentType type = SkelAttachmentType::region;
    std::string path; // image name (the attachment name when the file gives none)
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, width = 0, height = 0;
    SkelColour colour;
    int image = -1;               // index into SkeletonData::images; -1 draws nothing
    float corners[8] = {};        // region: bone-space corners BL, TL, TR, BR
    float corner_uvs[8] = {};     // region: texture uv of those corners
    float trim[4] = {0, 0, 1, 1}; // region: the packed picture's left, bottom, right, top in its original
    // Mesh / bounding box / clipping: bone-space x, y pairs, or for a weighted one an x, y pair per
    // bone of each vertex in that bone's space.
    std::vector<float> vertices;
    std::vector<int> bones;     // weighted: per vertex its bone count, then those bones
    std::vector<float> weights; // weighted: one per x, y pair
    std::vector<float> uvs;     // mesh: texture uv per vertex
    std::vector<uint16_t> triangles;
    int vertex_count = 0;    // mesh / bounding box / clipping
    int deform_from = -1;    // whose deform keys move it: itself, or a linked mesh's parent
    int clip_end = -1;       // clipping: the last slot it clips
    std::vector<int> frames; // a picture sequence: the attachment of each of its frames
    bool weighted() const { return !bones.empty(); }
};

struct SkelSkin {
    std::string name;
    std::vector<int> bones, iks, transforms; // what runs only while this skin is on
    // key: slot index << 32 | interned attachment name
    std::unordered_map<uint64_t, int> attachments; // -> index into SkeletonData::attachments
};

struct SkelEventData {
    std::string name;
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

enum class SkelBoneProp { rotate, translate, scale, shear };

struct SkelBoneTimeline {
    int bone = 0;
    SkelBoneProp prop = SkelBoneProp::rotate;
    uint8_t mask = 3; // translate / scale / shear: 1 x, 2 y (a key then holds one value)
    SkelCurves keys;  // rotate: degrees the short way between keys
};

struct SkelSlotTimeline {
    int slot = 0;
    std::vector<std::pair<double, int>> attachment_keys; // time, interned name (-1 empty)
    // Colour keys: rgba (4), rgb (3) or alpha (1), and the dark rgb of two-colour keys after them.
    SkelCurves colour;
    int colour_kind = 0; // 0 none, 4 rgba, 3 rgb, 1 alpha
    bool dark = false;
};

// Vertex offsets of one attachment; keys[i] holds offsets for every vertex number.
struct SkelDeformTimeline {
    int slot = 0, attachment = 0;
    SkelCurves at; // one value per key: its own index, so the curve gives key and fraction
    std::vector<std::vector<float>> offsets;
};

// Which frame of a picture sequence a slot shows: from a key's index on, a frame every `delay`
// seconds, in the key's mode.
enum class SkelSequenceMode : uint8_t {
    hold,
    once,
    loop,
    pingpong,
    once_reverse,
    loop_reverse,
    pingpong_reverse
};

struct SkelSequenceTimeline {
    int slot = 0, attachment = 0;
    struct Key {
        double time;
        SkelSequenceMode mode;
        int index;
        float delay;
    };
    std::vector<Key> keys; // sorted by time
    // The frame shown at t (seconds) of `count`; -1 before the first key.
    int frame_at(double t, int count) const;
};

struct SkelIkData {
    std::string name;
    int order = 0;
    bool skin_required = false;
    std::vector<int> bones; // one, or a parent and its child
    int target = 0;
    float mix = 1, softness = 0;
    int bend = 1;
    bool compress = false, stretch = false, uniform = false;
};

struct SkelTransformData {
    std::string name;
    int order = 0;
    bool skin_required = false;
    std::vector<int> bones;
    int target = 0;
    bool local = false, relative = false;
    float offset_rotation = 0, offset_x = 0, offset_y = 0, offset_scale_x = 0, offset_scale_y = 0,
          offset_shear_y = 0;
    float mix[6] = {1, 1, 1, 1, 1, 1}; // rotate, x, y, scale x, scale y, shear y
};

struct SkelIkTimeline {
    int ik = 0;
    SkelCurves keys;            // mix, softness
    std::vector<int8_t> bend;   // per key
    std::vector<uint8_t> flags; // per key: 1 compress, 2 stretch
};

struct SkelTransformTimeline {
    int constraint = 0;
    SkelCurves keys; // the six mixes
};

struct SkelDrawOrderKey {
    double time = 0;
    std::vector<int> order; // slot indices back to front; empty: the setup order
};

struct SkelEventKey {
    double time = 0;
    int event = 0; // index into SkeletonData::events
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

struct SkelAnimation {
    std::string name;
    double duration = 0; // seconds: the largest key time, events included
    std::vector<SkelBoneTimeline> bones;
    std::vector<SkelSlotTimeline> slots;
    std::vector<SkelDeformTimeline> deforms;
    std::vector<SkelSequenceTimeline> sequences;
    std::vector<SkelIkTimeline> iks;
    std::vector<SkelTransformTimeline> transforms;
    std::vector<SkelDrawOrderKey> draw_order;
    std::vector<SkelEventKey> events; // sorted by time
};

struct SkeletonData {
    SkeletonData();
    ~SkeletonData(); // frees the textures it loaded
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::string file;
    float width = 0, height = 0;
    std::vector<SkelBoneData> bones;
    std::vector<SkelSlotData> slots;
    std::vector<SkelIkData> iks;
    std::vector<SkelTransformData> transforms;
    std::vector<std::pair<bool, int>> constraint_order; // (is ik, index) in the order they run
    std::vector<SkelSkin> skins;                        // "default" first when the file has one
    std::vector<SkelAttachment> attachments;
    std::vector<SkelImage> images;
    std::vector<SkelEventData> events;
    std::vector<SkelAnimation> animations; // in file order
    std::vector<std::string> attachment_names;
    std::unordered_map<std::string, int> attachment_ids;

    int find_bone(const std::string& name) const;
    int find_slot(const std::string& name) const;
    int find_skin(const std::string& name) const;
    int find_animation(const std::string& name) const;
    int find_event(const std::string& name) const;
    int attachment_id(const std::string& name) const; // -1 unknown
    // Per bone: whether it is in use with that skin on (bones a skin carries are not otherwise).
    std::vector<uint8_t> bones_in_use(int skin) const;
    // The attachment a skin shows under that name in that slot; -1 none.
    int skin_attachment(int skin, int slot, int name_id) const;

    std::vector<std::string> bone_names() const;
    std::vector<std::string> slot_names() const;
    std::vector<std::string> skin_names() const;
    std::vector<std::string> animation_names() const;
    double animation_duration(const std::string& name) const; // seconds, -1 unknown
    int animation_frames(const std::string& name) const;      // ceil(duration x room_speed), -1 unknown

    // Rebuilds the by-name lookups; the loader calls it once the lists are filled.
    void build_index();

  private:
    std::unordered_map<std::string, int> bone_ids_, slot_ids_, animation_ids_;
};

// A skeleton without bones or animations (the template skeletal sprite shows this).
const std::shared_ptr<const SkeletonData>& skeleton_data_empty();
// Memory held by the live skeleton data, their textures apart (an estimate from the containers).
size_t skeleton_data_bytes();

// Engine frames per second; skeleton frames count engine frames.
void skeleton_set_room_speed(int speed);
int skeleton_room_speed();
int skeleton_frames_for(double seconds); // ceil(seconds x room_speed)
