/*
 * Builds the skeleton document in memory, first the resting pose (bones, slots, skins), then the
 * event names and the animations; the caller writes it out. It checks nothing itself and relies on
 * read_skeleton for known names, keys in rising time and at least one bone. In each animation the
 * root bone carries the length and the lift, while the other bones take the moves.
 */
#include "tools/standin/skeleton_writer.h"

#include <algorithm>

namespace standin {

using nlohmann::json;

json skeleton_json(const Entry& e, const Skeleton& k) {
    json doc;
    doc["skeleton"] = {{"images", images_folder(e.file)}, {"width", k.w}, {"height", k.h}};

    json bones = json::array();
    for (const Bone& b : k.bones) {
        json j = {{"name", b.name}};
        // A bone without a parent leaves the key out instead of naming an empty one.
        if (!b.parent.empty()) j["parent"] = b.parent;
        j["length"] = b.length;
        j["x"] = b.x;
        j["y"] = b.y;
        j["rotation"] = b.rotation;
        j["scaleX"] = b.scale_x;
        j["scaleY"] = b.scale_y;
        bones.push_back(j);
    }
    doc["bones"] = bones;

    json slots = json::array();
    for (const Slot& s : k.slots)
        slots.push_back({{"name", s.name},
                         {"bone", s.bone},
                         {"attachment", s.attachment},
                         {"color", "ffffffff"},
                         {"blend", "normal"}});
    doc["slots"] = slots;

    json skins = json::array();
    for (const std::string& skin : k.skins) {
        json attachments = json::object();
        for (const Slot& s : k.slots) {
            json region = {{"type", "region"}, {"x", s.x},     {"y", s.y},
                           {"rotation", 0},    {"width", s.w}, {"height", s.h}};
            // Pictures of the default skin are found by the attachment's own name. Other skins
            // share that name but keep their files in a folder, such as "red/body", so they need a
            // path.
            if (skin != "default") region["path"] = attachment_path(skin, s.attachment);
            attachments[s.name][s.attachment] = region;
        }
        skins.push_back({{"name", skin}, {"attachments", attachments}});
    }
    doc["skins"] = skins;

    json events = json::object();
    // Keyed by name, so an event fired in three animations is declared once.
    for (const AnimEvent& ev : k.events)
        events[ev.name] = json::object();
    doc["events"] = events;

    json anims = json::object();
    // Needs a first bone; read_skeleton adds one named "root" when the data lists none.
    const std::string& root = k.bones.front().name;
    for (const auto& [name, length] : k.animations) {
        json a;
        // The two keys turn nothing; the second only makes the timeline last the full length.
        a["bones"][root]["rotate"] =
            json::array({{{"time", 0}, {"value", 0}}, {{"time", length}, {"value", 0}}});
        for (const auto& [lifted, keys] : k.lifts)
            if (lifted == name) {
                json tr = json::array();
                for (const auto& [t, h] : keys)
                    tr.push_back({{"time", t}, {"x", 0}, {"y", h}});
                a["bones"][root]["translate"] = tr;
            }
        for (const BoneMove& m : k.moves) {
            if (m.anim != name) continue;
            // A reference into the animation, created on first use. Moves of the root are refused
            // on reading, so the timelines set above are not overwritten.
            json& tl = a["bones"][m.bone];
            auto pairs = [](const std::vector<std::array<double, 3>>& keys) {
                json out = json::array();
                for (const auto& v : keys)
                    out.push_back({{"time", v[0]}, {"x", v[1]}, {"y", v[2]}});
                return out;
            };
            if (!m.translate.empty()) tl["translate"] = pairs(m.translate);
            if (!m.scale.empty()) tl["scale"] = pairs(m.scale);
            if (!m.rotate.empty()) {
                tl["rotate"] = json::array();
                // Rotation keys use only the time and the angle; the array's third number is an
                // unused 0.
                for (const auto& v : m.rotate)
                    tl["rotate"].push_back({{"time", v[0]}, {"value", v[1]}});
            }
        }
        std::vector<AnimEvent> mine;
        for (const AnimEvent& ev : k.events)
            if (ev.anim == name) mine.push_back(ev);
        // A stable sort keeps events that share a time in the order the data lists them.
        std::stable_sort(mine.begin(), mine.end(),
                         [](const AnimEvent& x, const AnimEvent& y) { return x.time < y.time; });
        if (!mine.empty()) {
            a["events"] = json::array();
            for (const AnimEvent& ev : mine)
                a["events"].push_back({{"time", ev.time}, {"name", ev.name}});
        }
        anims[name] = a;
    }
    doc["animations"] = anims;
    return doc;
}

} // namespace standin
