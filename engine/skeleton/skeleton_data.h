#pragma once
// What a skeleton file holds, shared read-only by every instance that shows it.
// Coordinates are the file's: y grows upwards, angles in degrees counterclockwise.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/atlas.h"

struct SkelColour {
    float r = 1, g = 1, b = 1, a = 1;
};

enum class SkelBlend { normal, additive, multiply, screen };

struct SkelBoneData {
    std::string name;
    int parent = -1; // always an earlier bone
    float length = 0, x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, shear_x = 0, shear_y = 0;
};

struct SkelSlotData {
    std::string name;
    int bone = 0;
    int attachment = -1; // interned attachment name, -1 empty
    SkelColour colour;
    SkelBlend blend = SkelBlend::normal;
};

// One picture: an atlas page, or the PNG of one attachment.
struct SkelImage {
    std::string file;
    int texture = -1; // -1 while not loaded (or missing)
    int w = 0, h = 0;
    // One picture per attachment goes onto a shared page, so a skeleton draws in one batch.
    bool on_page = false;
    gfx_internal::AtlasRegion region;
};

enum class SkelAttachmentType { region, mesh, boundingbox, point };

struct SkelAttachment {
    std::string name;
    SkelAttachmentType type = SkelAttachmentType::region;
    std::string path; // image name (the attachment name when the file gives none)
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, width = 0, height = 0;
    SkelColour colour;
    int image = -1;              // index into SkeletonData::images; -1 draws nothing
    float corners[8] = {};       // region: bone-space corners BL, TL, TR, BR
    float corner_uvs[8] = {};    // region: texture uv of those corners
    std::vector<float> vertices; // mesh / bounding box: bone-space x, y pairs
    std::vector<float> uvs;      // mesh: texture uv per vertex
    std::vector<uint16_t> triangles;
};

struct SkelSkin {
    std::string name;
    // key: slot index << 32 | interned attachment name
    std::unordered_map<uint64_t, int> attachments; // -> index into SkeletonData::attachments
};

struct SkelEventData {
    std::string name;
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

// Keys hold seconds; a stepped key holds its values until the next key.
struct SkelKey {
    double time = 0;
    float v[2] = {0, 0};
    bool stepped = false;
};

enum class SkelBoneProp { rotate, translate, scale, shear };

struct SkelBoneTimeline {
    int bone = 0;
    SkelBoneProp prop = SkelBoneProp::rotate;
    std::vector<SkelKey> keys;
};

struct SkelColourKey {
    double time = 0;
    SkelColour colour;
    bool stepped = false;
};

struct SkelSlotTimeline {
    int slot = 0;
    std::vector<std::pair<double, int>> attachment_keys; // time, interned name (-1 empty)
    std::vector<SkelColourKey> colour_keys;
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
    std::vector<SkelSkin> skins; // "default" first when the file has one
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
