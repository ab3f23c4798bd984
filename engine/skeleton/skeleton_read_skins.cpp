// Skins and their attachments: regions, plain and weighted meshes, linked meshes, bounding
// boxes, clipping polygons and points.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/json.h"

#include "engine/skeleton/skeleton_reader.h"

namespace skel_read {

namespace {
// Pads the number with zeros to at least `digits` places and never cuts a longer one: "run" with 7
// and 3 gives "run007", with 1234 and 3 it gives "run1234". A `digits` of 0 adds no padding.
std::string frame_path(const std::string& path, int number, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", digits, number);
    return path + buf;
}
} // namespace

// Plain vertices are x, y pairs; weighted ones list, per vertex, a bone count and then a bone
// index, x, y and weight for each bone.
void Reader::vertices(const Json& a, SkelAttachment& at, int count, const std::string& name) {
    // The two layouts are told apart by length alone. A weighted vertex takes at least five
    // numbers (a count and one bone's four), so a valid weighted list can't be mistaken for a
    // plain one of two per vertex.
    std::vector<float> v = floats(a, "vertices", "attachment \"" + name + "\"");
    at.vertex_count = count;
    if (v.size() == (size_t)count * 2) {
        at.vertices = std::move(v);
        return;
    }
    size_t i = 0;
    for (int n = 0; n < count; ++n) {
        if (i >= v.size()) throw BadFile{"attachment \"" + name + "\" has fewer weighted vertices than uvs"};
        float bc = v[i++];
        // The range is tested before the cast and the multiplication, so those only see whole
        // counts from 1 to 64, and the last test makes sure the inner loop can't read past the
        // end.
        if (bc < 1 || bc > 64 || bc != std::floor(bc) || i + (size_t)bc * 4 > v.size())
            throw BadFile{"attachment \"" + name + "\" has a bad bone count in its weights"};
        // Counts and indices share one list: a vertex on bones 3 and 5 adds 2, 3, 5 to `bones`,
        // four numbers to `vertices` and two to `weights`. For weighted shapes `vertices` is
        // therefore longer than twice `vertex_count`, and a reader has to walk `bones` to stay in
        // step.
        at.bones.push_back((int)bc);
        for (int b = 0; b < (int)bc; ++b, i += 4) {
            float bone = v[i];
            if (bone < 0 || bone >= (float)d.bones.size() || bone != std::floor(bone))
                throw BadFile{"attachment \"" + name + "\" weights a missing bone"};
            at.bones.push_back((int)bone);
            at.vertices.push_back(v[i + 1]);
            at.vertices.push_back(v[i + 2]);
            at.weights.push_back(v[i + 3]);
        }
    }
    if (i != v.size()) throw BadFile{"attachment \"" + name + "\" has more weighted vertices than uvs"};
}

// False for kinds this runtime does not draw (they are left out with a note).
bool Reader::attachment(const std::string& name, int slot, const Json& a, SkelAttachment& at) {
    at.name = name;
    std::string type = str(a, "type", "region");
    bool linked = false;
    if (type == "region")
        at.type = SkelAttachmentType::region;
    else if (type == "mesh")
        at.type = SkelAttachmentType::mesh;
    else if (type == "linkedmesh")
        at.type = SkelAttachmentType::mesh, linked = true;
    else if (type == "boundingbox")
        at.type = SkelAttachmentType::boundingbox;
    else if (type == "point")
        at.type = SkelAttachmentType::point;
    else if (type == "clipping")
        at.type = SkelAttachmentType::clipping;
    else {
        if (type == "path") unplayed.insert("path attachments");
        note("attachment \"" + name + "\" of the kind \"" + type + "\" is not supported; left out");
        // Returning here leaves no sequence or link record behind. Those records hold an index
        // that is only right if the attachment is then appended; the later failures throw instead.
        return false;
    }
    at.path = str(a, "path", name);
    // A picture sequence: each frame's picture is the path with the frame's number after it.
    const Json& seq = member(a, "sequence", Json::value_t::object);
    if (seq.is_object()) {
        // The present list size is the index this attachment will get, because skin() appends it
        // straight after this call. Nothing may be appended to the list in between. The unnumbered
        // path is kept here, as `at.path` is overwritten below.
        Sequence sq{(int)d.attachments.size(), inum(seq, "count", 0), inum(seq, "start", 1),
                    std::clamp(inum(seq, "digits", 0), 0, 9), at.path};
        int setup = inum(seq, "setup", 0);
        if (sq.count < 1 || sq.count > 1000 || setup < 0 || setup >= sq.count || std::abs(sq.start) > 1000000)
            throw BadFile{"attachment \"" + name + "\" has a bad picture sequence"};
        // The attachment itself shows the setup frame, counted from 0: path "run", start 1, setup
        // 2 and two digits give "run03".
        at.path = frame_path(sq.path, sq.start + setup, sq.digits);
        sequences_.push_back(std::move(sq));
    }
    at.x = num(a, "x", 0), at.y = num(a, "y", 0);
    at.rotation = num(a, "rotation", 0);
    at.scale_x = num(a, "scaleX", 1), at.scale_y = num(a, "scaleY", 1);
    at.width = num(a, "width", 0), at.height = num(a, "height", 0);
    at.colour = colour_of(str(a, "color", "FFFFFFFF"));
    if (linked) {
        // "timelines" decides whether deform keys are shared; "deform" is the fallback when it is
        // absent, and sharing is the default. The shape stays empty until link_meshes() runs, as
        // the parent may come later in the file.
        linked_.push_back({(int)d.attachments.size(), slot, str(a, "parent", ""), str(a, "skin", "default"),
                           flag(a, "timelines", flag(a, "deform", true))});
        return true;
    }
    if (at.type == SkelAttachmentType::mesh) {
        std::vector<float> uvs = floats(a, "uvs", "mesh \"" + name + "\"");
        if (uvs.size() % 2) throw BadFile{"mesh \"" + name + "\" has an odd uv list"};
        int count = (int)uvs.size() / 2;
        // With at most 65536 vertices the highest index is 65535, which still fits the 16-bit
        // triangle indices.
        if (count > 65536) throw BadFile{"mesh \"" + name + "\" has too many vertices"};
        vertices(a, at, count, name);
        at.uvs = std::move(uvs); // region-relative until the pictures are placed
        for (auto& t : member(a, "triangles", Json::value_t::array)) {
            // Compared as a double, so that a huge integer is refused before it is narrowed to int
            // and then to 16 bits.
            if (!t.is_number_integer() || t.get<double>() < 0 || t.get<double>() >= count)
                throw BadFile{"mesh \"" + name + "\" has a bad triangle index"};
            at.triangles.push_back((uint16_t)t.get<int>());
        }
        if (at.triangles.size() % 3) throw BadFile{"mesh \"" + name + "\" has a partial triangle"};
    } else if (at.type == SkelAttachmentType::boundingbox || at.type == SkelAttachmentType::clipping) {
        int count = inum(a, "vertexCount", -1);
        // Without a count the list is taken as plain: ten numbers make five corners, and
        // vertices() then finds exactly two per corner. A weighted polygon has to state its count.
        if (count < 0) {
            // Older files leave the count out of plain polygons.
            count = (int)member(a, "vertices", Json::value_t::array).size() / 2;
            if (member(a, "vertices", Json::value_t::array).size() % 2)
                throw BadFile{"attachment \"" + name + "\" has an odd vertex list"};
        }
        if (count > 65536) throw BadFile{"attachment \"" + name + "\" has too many vertices"};
        vertices(a, at, count, name);
        if (at.type == SkelAttachmentType::clipping) {
            // Cutting the polygon into triangles takes time by the cube of its corners.
            if (count > 512) throw BadFile{"clipping \"" + name + "\" has more than 512 corners"};
            std::string end = str(a, "end", "");
            at.clip_end = d.find_slot(end);
            if (at.clip_end < 0)
                throw BadFile{"clipping \"" + name + "\" ends at a missing slot \"" + end + "\""};
        }
    }
    return true;
}

void Reader::skin(const std::string& name, const Json& s, const Json& slots_json) {
    SkelSkin sk;
    sk.name = name;
    for (auto& b : member(s, "bones", Json::value_t::array)) {
        // An entry that is not a string gets -1 and fails with the same message as an unknown
        // name.
        int i = b.is_string() ? d.find_bone(b.get<std::string>()) : -1;
        if (i < 0) throw BadFile{"skin \"" + name + "\" names a missing bone"};
        sk.bones.push_back(i);
    }
    auto names = [&](const char* key, auto find, std::vector<int>& out) {
        for (auto& c : member(s, key, Json::value_t::array)) {
            int i = c.is_string() ? find(c.get<std::string>()) : -1;
            if (i < 0) throw BadFile{"skin \"" + name + "\" names a missing " + key + " constraint"};
            out.push_back(i);
        }
    };
    // Makes a name lookup for either constraint list. If a name occurs twice, the first one wins.
    auto find_in = [](const auto& list) {
        return [&list](const std::string& n) {
            for (int i = 0; i < (int)list.size(); ++i)
                if (list[i].name == n) return i;
            return -1;
        };
    };
    names("ik", find_in(d.iks), sk.iks);
    names("transform", find_in(d.transforms), sk.transforms);
    for (auto& [slot_name, atts] : slots_json.items()) {
        int slot = d.find_slot(slot_name);
        if (slot < 0) throw BadFile{"skin \"" + name + "\" names an unknown slot \"" + slot_name + "\""};
        if (!atts.is_object())
            throw BadFile{"skin \"" + name + "\": slot \"" + slot_name + "\" is not an object"};
        for (auto& [att_name, a] : atts.items()) {
            if (!a.is_object()) throw BadFile{"attachment \"" + att_name + "\" is not an object"};
            SkelAttachment at;
            // A kind that is left out takes no index, so the stored indices stay without gaps.
            if (!attachment(att_name, slot, a, at)) continue;
            // At first each attachment answers to its own deform keys; link_meshes() may point
            // this at another mesh.
            at.deform_from = (int)d.attachments.size();
            d.attachments.push_back(std::move(at));
            // The slot fills the high 32 bits and the name's id the low 32: slot 2 with id 7 gives
            // 0x200000007. Going through uint32_t keeps a sign bit from spreading into the other
            // half.
            uint64_t key = (uint64_t)(uint32_t)slot << 32 | (uint32_t)intern(att_name);
            sk.attachments[key] = (int)d.attachments.size() - 1;
        }
    }
    d.skins.push_back(std::move(sk));
}

// A linked mesh takes its parent's shape (and, when it says so, the parent's deform keys) but
// keeps its own picture and colour. Parents may be linked themselves, in any order.
void Reader::link_meshes() {
    // Works in rounds, each settling the meshes whose parent was not waiting when the round began.
    // If C takes from B and B from the plain mesh A, the first round fills B and the second fills
    // C. Parents are looked up by skin name, so the skins they name must have been read before.
    std::vector<Linked> todo = std::move(linked_);
    while (!todo.empty()) {
        std::vector<Linked> later;
        for (auto& l : todo) {
            int skin = d.find_skin(l.skin);
            int parent = skin < 0 ? -1 : d.skin_attachment(skin, l.slot, d.attachment_id(l.parent));
            SkelAttachment& at = d.attachments[l.attachment];
            if (parent < 0 || d.attachments[parent].type != SkelAttachmentType::mesh)
                throw BadFile{"linked mesh \"" + at.name + "\" has a missing parent \"" + l.parent + "\""};
            bool parent_pending = false;
            for (auto& o : todo)
                parent_pending |= o.attachment == parent;
            if (parent_pending) {
                later.push_back(l);
                continue;
            }
            const SkelAttachment& p = d.attachments[parent];
            at.vertices = p.vertices, at.bones = p.bones, at.weights = p.weights, at.uvs = p.uvs;
            at.triangles = p.triangles, at.vertex_count = p.vertex_count;
            // Taking the parent's own `deform_from`, not its index, carries sharing along a chain:
            // if B shares with A and C with B, C points at A.
            if (l.deform) at.deform_from = p.deform_from;
        }
        // A round that settles nothing would repeat forever. A mesh that names itself ends here
        // too.
        if (later.size() == todo.size()) throw BadFile{"linked meshes name each other in a ring"};
        todo = std::move(later);
    }
}

// Every frame of a sequence becomes an attachment of its own (not in any skin), so each finds
// its own picture; the sequence's attachment lists them.
void Reader::make_sequences() {
    // Has to run after link_meshes(): the frames copy the shape as it is now, and a linked mesh
    // has none before that.
    for (const Sequence& sq : sequences_) {
        std::vector<int> frames;
        for (int i = 0; i < sq.count; ++i) {
            // A separate copy, since push_back may move the list. It also copies `deform_from`, so
            // the frames follow the same deform keys as the attachment.
            SkelAttachment frame = d.attachments[sq.attachment];
            frame.path = frame_path(sq.path, sq.start + i, sq.digits);
            d.attachments.push_back(std::move(frame));
            frames.push_back((int)d.attachments.size() - 1);
        }
        d.attachments[sq.attachment].frames = std::move(frames);
    }
}
} // namespace skel_read
