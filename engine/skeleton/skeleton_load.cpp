#include "engine/skeleton/skeleton_load.h"
#include "engine/gfx/decode_pool.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_images.h"

namespace {
// File order matters: the first animation is the default one.
using Json = nlohmann::ordered_json;

struct BadFile {
    std::string why;
};

double number(const Json& j, const char* key, double def, double limit) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) throw BadFile{std::string("\"") + key + "\" is not a number"};
    double v = it->get<double>();
    if (!(std::fabs(v) <= limit)) throw BadFile{std::string("\"") + key + "\" is out of range"};
    return v;
}

float num(const Json& j, const char* key, float def) { return (float)number(j, key, def, 1e30); }
int inum(const Json& j, const char* key, int def) { return (int)number(j, key, def, 2e9); }

// Key times stay doubles so that frame arithmetic (time x room_speed) lands on whole frames.
double time_of(const Json& j) {
    auto it = j.find("time");
    if (it == j.end() || it->is_null()) return 0;
    if (!it->is_number()) throw BadFile{"\"time\" is not a number"};
    double t = it->get<double>();
    if (!std::isfinite(t) || t < 0) throw BadFile{"a key time below 0"};
    return t;
}

std::string str(const Json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) throw BadFile{std::string("\"") + key + "\" is not a text"};
    return it->get<std::string>();
}

const Json& member(const Json& j, const char* key, Json::value_t kind) {
    static const Json none;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return none;
    if (it->type() != kind) throw BadFile{std::string("\"") + key + "\" has the wrong kind"};
    return *it;
}

// "RRGGBBAA" (or "RRGGBB"); anything else is white.
SkelColour colour_of(const std::string& hex) {
    SkelColour c;
    if (hex.size() != 8 && hex.size() != 6) return c;
    for (char ch : hex)
        if (!std::isxdigit((unsigned char)ch)) return c;
    auto byte = [&](int i) { return std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    c.r = byte(0), c.g = byte(1), c.b = byte(2);
    c.a = hex.size() == 8 ? byte(3) : 1.0f;
    return c;
}

SkelBlend blend_of(const std::string& s) {
    if (s == "additive") return SkelBlend::additive;
    if (s == "multiply") return SkelBlend::multiply;
    if (s == "screen") return SkelBlend::screen;
    return SkelBlend::normal;
}

bool stepped(const Json& key) {
    auto it = key.find("curve");
    return it != key.end() && it->is_string() && it->get<std::string>() == "stepped";
}

struct Reader {
    SkeletonData& d;
    std::string file;
    bool quiet = false; // on a decode worker, where the debug log is not to be touched

    int intern(const std::string& name) {
        auto it = d.attachment_ids.find(name);
        if (it != d.attachment_ids.end()) return it->second;
        int id = (int)d.attachment_names.size();
        d.attachment_names.push_back(name);
        d.attachment_ids.emplace(name, id);
        return id;
    }

    void note(const std::string& what) {
        if (!quiet) show_debug_message("skeleton " + file + ": " + what);
    }

    void bones(const Json& root) {
        for (auto& b : member(root, "bones", Json::value_t::array)) {
            if (!b.is_object()) throw BadFile{"a bone is not an object"};
            SkelBoneData bd;
            bd.name = str(b, "name", "");
            if (bd.name.empty()) throw BadFile{"a bone without a name"};
            if (d.find_bone(bd.name) >= 0) throw BadFile{"bone \"" + bd.name + "\" twice"};
            std::string parent = str(b, "parent", "");
            if (!parent.empty()) {
                bd.parent = d.find_bone(parent);
                if (bd.parent < 0)
                    throw BadFile{"bone \"" + bd.name + "\" has an unknown parent \"" + parent + "\""};
            }
            bd.length = num(b, "length", 0);
            bd.x = num(b, "x", 0), bd.y = num(b, "y", 0);
            bd.rotation = num(b, "rotation", 0);
            bd.scale_x = num(b, "scaleX", 1), bd.scale_y = num(b, "scaleY", 1);
            bd.shear_x = num(b, "shearX", 0), bd.shear_y = num(b, "shearY", 0);
            d.bones.push_back(bd);
            d.build_index();
        }
    }

    void slots(const Json& root) {
        for (auto& s : member(root, "slots", Json::value_t::array)) {
            if (!s.is_object()) throw BadFile{"a slot is not an object"};
            SkelSlotData sd;
            sd.name = str(s, "name", "");
            if (sd.name.empty()) throw BadFile{"a slot without a name"};
            if (d.find_slot(sd.name) >= 0) throw BadFile{"slot \"" + sd.name + "\" twice"};
            std::string bone = str(s, "bone", "");
            sd.bone = d.find_bone(bone);
            if (sd.bone < 0) throw BadFile{"slot \"" + sd.name + "\" has an unknown bone \"" + bone + "\""};
            std::string att = str(s, "attachment", "");
            sd.attachment = att.empty() ? -1 : intern(att);
            sd.colour = colour_of(str(s, "color", "FFFFFFFF"));
            sd.blend = blend_of(str(s, "blend", "normal"));
            d.slots.push_back(sd);
            d.build_index();
        }
    }

    // False for kinds this runtime does not draw (they are left out with a note).
    bool attachment(const std::string& name, const Json& a, SkelAttachment& at) {
        at.name = name;
        std::string type = str(a, "type", "region");
        if (type == "region")
            at.type = SkelAttachmentType::region;
        else if (type == "mesh")
            at.type = SkelAttachmentType::mesh;
        else if (type == "boundingbox")
            at.type = SkelAttachmentType::boundingbox;
        else if (type == "point")
            at.type = SkelAttachmentType::point;
        else {
            note("attachment \"" + name + "\" of the kind \"" + type + "\" is not supported; left out");
            return false;
        }
        at.path = str(a, "path", name);
        at.x = num(a, "x", 0), at.y = num(a, "y", 0);
        at.rotation = num(a, "rotation", 0);
        at.scale_x = num(a, "scaleX", 1), at.scale_y = num(a, "scaleY", 1);
        at.width = num(a, "width", 0), at.height = num(a, "height", 0);
        at.colour = colour_of(str(a, "color", "FFFFFFFF"));
        auto floats = [&](const char* key) {
            std::vector<float> v;
            for (auto& n : member(a, key, Json::value_t::array)) {
                if (!n.is_number())
                    throw BadFile{"attachment \"" + name + "\": \"" + key + "\" holds a non-number"};
                v.push_back(n.get<float>());
            }
            return v;
        };
        if (at.type == SkelAttachmentType::mesh) {
            std::vector<float> uvs = floats("uvs");
            at.vertices = floats("vertices");
            if (uvs.size() % 2) throw BadFile{"mesh \"" + name + "\" has an odd uv list"};
            if (at.vertices.size() != uvs.size()) {
                // More numbers than uvs: vertices weighted to several bones, which this runtime
                // does not pose.
                note("mesh \"" + name + "\" is weighted (not supported); left out");
                return false;
            }
            at.uvs = uvs; // region-relative until the pictures are placed
            int count = (int)uvs.size() / 2;
            if (count > 65536) throw BadFile{"mesh \"" + name + "\" has too many vertices"};
            for (auto& t : member(a, "triangles", Json::value_t::array)) {
                if (!t.is_number_integer() || t.get<double>() < 0 || t.get<double>() >= count)
                    throw BadFile{"mesh \"" + name + "\" has a bad triangle index"};
                at.triangles.push_back((uint16_t)t.get<int>());
            }
            if (at.triangles.size() % 3) throw BadFile{"mesh \"" + name + "\" has a partial triangle"};
        } else if (at.type == SkelAttachmentType::boundingbox) {
            at.vertices = floats("vertices");
            if (at.vertices.size() % 2) throw BadFile{"bounding box \"" + name + "\" has an odd vertex list"};
        }
        return true;
    }

    void skin(const std::string& name, const Json& slots_json) {
        SkelSkin sk;
        sk.name = name;
        for (auto& [slot_name, atts] : slots_json.items()) {
            int slot = d.find_slot(slot_name);
            if (slot < 0) throw BadFile{"skin \"" + name + "\" names an unknown slot \"" + slot_name + "\""};
            if (!atts.is_object())
                throw BadFile{"skin \"" + name + "\": slot \"" + slot_name + "\" is not an object"};
            for (auto& [att_name, a] : atts.items()) {
                if (!a.is_object()) throw BadFile{"attachment \"" + att_name + "\" is not an object"};
                SkelAttachment at;
                if (!attachment(att_name, a, at)) continue;
                d.attachments.push_back(std::move(at));
                uint64_t key = (uint64_t)(uint32_t)slot << 32 | (uint32_t)intern(att_name);
                sk.attachments[key] = (int)d.attachments.size() - 1;
            }
        }
        d.skins.push_back(std::move(sk));
    }

    void skins(const Json& root) {
        auto it = root.find("skins");
        if (it == root.end() || it->is_null()) return;
        if (it->is_array()) {
            for (auto& s : *it) {
                if (!s.is_object()) throw BadFile{"a skin is not an object"};
                skin(str(s, "name", "default"), member(s, "attachments", Json::value_t::object));
            }
        } else if (it->is_object()) {
            for (auto& [name, s] : it->items()) {
                if (!s.is_object()) throw BadFile{"skin \"" + name + "\" is not an object"};
                skin(name, s);
            }
        } else {
            throw BadFile{"\"skins\" has the wrong kind"};
        }
        // The default skin first, so lookups fall back to index 0.
        auto def = std::find_if(d.skins.begin(), d.skins.end(), [](auto& s) { return s.name == "default"; });
        if (def != d.skins.end() && def != d.skins.begin()) std::rotate(d.skins.begin(), def, def + 1);
    }

    void events(const Json& root) {
        for (auto& [name, e] : member(root, "events", Json::value_t::object).items()) {
            if (!e.is_object()) throw BadFile{"event \"" + name + "\" is not an object"};
            SkelEventData ed;
            ed.name = name;
            ed.int_value = inum(e, "int", 0);
            ed.float_value = num(e, "float", 0);
            ed.string_value = str(e, "string", "");
            d.events.push_back(ed);
        }
    }

    std::vector<SkelKey> keys(const Json& arr, const char* a, const char* b, float def) {
        if (!arr.is_array()) throw BadFile{"a timeline is not a list"};
        std::vector<SkelKey> out;
        for (auto& k : arr) {
            if (!k.is_object()) throw BadFile{"a key is not an object"};
            SkelKey key;
            key.time = time_of(k);
            key.v[0] = num(k, a, def);
            if (!k.contains(a) && std::string(a) == "value") key.v[0] = num(k, "angle", def);
            key.v[1] = b ? num(k, b, def) : 0;
            key.stepped = stepped(k);
            out.push_back(key);
        }
        std::stable_sort(out.begin(), out.end(), [](auto& l, auto& r) { return l.time < r.time; });
        return out;
    }

    std::vector<int> draw_order(const Json& offsets) {
        int n = (int)d.slots.size();
        std::vector<int> order(n, -1), unchanged;
        int original = 0;
        for (auto& o : offsets) {
            if (!o.is_object()) throw BadFile{"a draw order offset is not an object"};
            int slot = d.find_slot(str(o, "slot", ""));
            if (slot < 0 || slot < original)
                throw BadFile{"draw order key names an unknown or unsorted slot"};
            while (original != slot)
                unchanged.push_back(original++);
            int to = original + inum(o, "offset", 0);
            if (to < 0 || to >= n || order[to] != -1) throw BadFile{"draw order offset out of range"};
            order[to] = original++;
        }
        while (original < n)
            unchanged.push_back(original++);
        for (int i = n - 1; i >= 0; --i)
            if (order[i] == -1) {
                if (unchanged.empty()) throw BadFile{"draw order offsets collide"};
                order[i] = unchanged.back();
                unchanged.pop_back();
            }
        return order;
    }

    void animation(const std::string& name, const Json& a) {
        if (!a.is_object()) throw BadFile{"animation \"" + name + "\" is not an object"};
        SkelAnimation an;
        an.name = name;
        double end = 0;
        auto last = [&](auto& ks) {
            for (auto& k : ks)
                end = std::max(end, k.time);
        };
        for (auto& [bone_name, tl] : member(a, "bones", Json::value_t::object).items()) {
            int bone = d.find_bone(bone_name);
            if (bone < 0) {
                note("animation \"" + name + "\" keys the unknown bone \"" + bone_name + "\"; ignored");
                continue;
            }
            if (!tl.is_object())
                throw BadFile{"animation \"" + name + "\": bone timelines are not an object"};
            for (auto& [prop, arr] : tl.items()) {
                SkelBoneTimeline t;
                t.bone = bone;
                if (prop == "rotate")
                    t.prop = SkelBoneProp::rotate, t.keys = keys(arr, "value", nullptr, 0);
                else if (prop == "translate")
                    t.prop = SkelBoneProp::translate, t.keys = keys(arr, "x", "y", 0);
                else if (prop == "scale")
                    t.prop = SkelBoneProp::scale, t.keys = keys(arr, "x", "y", 1);
                else if (prop == "shear")
                    t.prop = SkelBoneProp::shear, t.keys = keys(arr, "x", "y", 0);
                else {
                    note("animation \"" + name + "\": bone timeline \"" + prop +
                         "\" is not supported; ignored");
                    continue;
                }
                last(t.keys);
                if (!t.keys.empty()) an.bones.push_back(std::move(t));
            }
        }
        for (auto& [slot_name, tl] : member(a, "slots", Json::value_t::object).items()) {
            int slot = d.find_slot(slot_name);
            if (slot < 0) {
                note("animation \"" + name + "\" keys the unknown slot \"" + slot_name + "\"; ignored");
                continue;
            }
            if (!tl.is_object())
                throw BadFile{"animation \"" + name + "\": slot timelines are not an object"};
            SkelSlotTimeline t;
            t.slot = slot;
            for (auto& [prop, arr] : tl.items()) {
                if (!arr.is_array()) throw BadFile{"a timeline is not a list"};
                if (prop == "attachment") {
                    for (auto& k : arr) {
                        if (!k.is_object()) throw BadFile{"a key is not an object"};
                        std::string att = str(k, "name", "");
                        t.attachment_keys.push_back({time_of(k), att.empty() ? -1 : intern(att)});
                        end = std::max(end, t.attachment_keys.back().first);
                    }
                } else if (prop == "rgba" || prop == "color") {
                    for (auto& k : arr) {
                        if (!k.is_object()) throw BadFile{"a key is not an object"};
                        SkelColourKey ck{time_of(k), colour_of(str(k, "color", "FFFFFFFF")), stepped(k)};
                        t.colour_keys.push_back(ck);
                        end = std::max(end, ck.time);
                    }
                } else {
                    note("animation \"" + name + "\": slot timeline \"" + prop +
                         "\" is not supported; ignored");
                }
            }
            std::stable_sort(t.attachment_keys.begin(), t.attachment_keys.end(),
                             [](auto& l, auto& r) { return l.first < r.first; });
            std::stable_sort(t.colour_keys.begin(), t.colour_keys.end(),
                             [](auto& l, auto& r) { return l.time < r.time; });
            if (!t.attachment_keys.empty() || !t.colour_keys.empty()) an.slots.push_back(std::move(t));
        }
        for (auto& k : member(a, "drawOrder", Json::value_t::array)) {
            if (!k.is_object()) throw BadFile{"a draw order key is not an object"};
            SkelDrawOrderKey dk;
            dk.time = time_of(k);
            dk.order = draw_order(member(k, "offsets", Json::value_t::array));
            end = std::max(end, dk.time);
            an.draw_order.push_back(std::move(dk));
        }
        std::stable_sort(an.draw_order.begin(), an.draw_order.end(),
                         [](auto& l, auto& r) { return l.time < r.time; });
        for (auto& k : member(a, "events", Json::value_t::array)) {
            if (!k.is_object()) throw BadFile{"an event key is not an object"};
            SkelEventKey ek;
            std::string ename = str(k, "name", "");
            ek.event = d.find_event(ename);
            if (ek.event < 0) {
                // Undeclared events still fire, with their own values only.
                d.events.push_back({ename, 0, 0, ""});
                ek.event = (int)d.events.size() - 1;
            }
            const SkelEventData& ed = d.events[ek.event];
            ek.time = time_of(k);
            ek.int_value = inum(k, "int", ed.int_value);
            ek.float_value = num(k, "float", ed.float_value);
            ek.string_value = str(k, "string", ed.string_value);
            end = std::max(end, ek.time);
            an.events.push_back(ek);
        }
        std::stable_sort(an.events.begin(), an.events.end(),
                         [](auto& l, auto& r) { return l.time < r.time; });
        an.duration = end;
        d.animations.push_back(std::move(an));
    }

    void animations(const Json& root) {
        for (auto& [name, a] : member(root, "animations", Json::value_t::object).items())
            animation(name, a);
    }
};

std::string dir_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Without `images_out` the pictures are loaded; with it, only where they would be looked for.
std::shared_ptr<SkeletonData> parse(const std::string& text, const std::string& file,
                                    const std::string& base_dir, const std::string& atlas_path,
                                    std::string* error, std::string* images_out = nullptr) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<SkeletonData> {
        if (error) *error = file + ": " + why;
        return nullptr;
    };
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("not a skeleton (no top-level object)");
    auto d = std::make_shared<SkeletonData>();
    d->file = file;
    std::string images = base_dir;
    try {
        Reader r{*d, file, images_out != nullptr};
        const Json& sk = member(root, "skeleton", Json::value_t::object);
        if (!sk.is_null()) {
            d->width = num(sk, "width", 0), d->height = num(sk, "height", 0);
            std::string img = str(sk, "images", "./");
            images = (!img.empty() && img[0] == '/') ? img : base_dir + img;
            if (!images.empty() && images.back() != '/') images += '/';
        }
        r.bones(root);
        if (d->bones.empty()) return fail("not a skeleton (no bones)");
        r.slots(root);
        r.skins(root);
        r.events(root);
        r.animations(root);
    } catch (const BadFile& e) {
        return fail(e.why);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    d->build_index();
    if (images_out)
        *images_out = images;
    else
        skel_images_resolve(*d, images, atlas_path);
    return d;
}

std::string atlas_beside(const std::string& json_path) {
    std::string atlas = json_path;
    size_t dot = atlas.find_last_of('.');
    if (dot != std::string::npos && atlas.find('/', dot) == std::string::npos) atlas.resize(dot);
    return atlas + ".atlas";
}
} // namespace

std::shared_ptr<SkeletonData> skeleton_data_load(const std::string& json_path, std::string* error) {
    std::string text;
    if (!file_read_all_abs(json_path, text)) {
        if (error) *error = json_path + ": cannot be read";
        return nullptr;
    }
    return parse(text, json_path, dir_of(json_path), atlas_beside(json_path), error);
}

std::vector<std::string> skeleton_picture_files(const std::string& json_path) {
    std::string text, images;
    if (!file_read_all_abs(json_path, text)) return {};
    const std::string atlas = atlas_beside(json_path);
    auto d = parse(text, json_path, dir_of(json_path), atlas, nullptr, &images);
    return d ? skel_picture_files(*d, images, atlas) : std::vector<std::string>{};
}

void skeleton_decode_ahead(const std::string& json_path) {
    gfx_internal::decode_ahead_listed(json_path, [json_path] { return skeleton_picture_files(json_path); });
}

std::shared_ptr<SkeletonData> skeleton_data_parse(const std::string& json_text, const std::string& base_dir,
                                                  std::string* error) {
    std::string dir = base_dir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return parse(json_text, "(text)", dir, "", error);
}
