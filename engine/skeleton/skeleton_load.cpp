/*
 * Turns the JSON text of a skeleton into a SkeletonData, or into null and an error text. The
 * helpers at the top read one typed value each and throw BadFile when it has the wrong kind or
 * range; parse() catches that at one place, so no half-read skeleton gets out. Its Reader runs
 * through the sections in a fixed order, because slots, constraints and child bones look up by
 * name what was read before them. Loading from a file, parsing a given text and listing a
 * skeleton's pictures all go through parse(), which resolves the pictures only when the caller did
 * not ask for their directory instead.
 */
#include "engine/skeleton/skeleton_load.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "engine/gfx/decode_pool.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/json_util.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_images.h"
#include "engine/skeleton/skeleton_reader.h"

namespace skel_read {

// A missing or null key gives def, which is not checked against limit. A value of another kind is
// an error rather than a silent default.
double number(const Json& j, const char* key, double def, double limit) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) throw BadFile{std::string("\"") + key + "\" is not a number"};
    double v = it->get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
    if (!(std::fabs(v) <= limit)) throw BadFile{std::string("\"") + key + "\" is out of range"};
    return v;
}

// Both limits keep the casts defined: 1e30 fits in a float and 2e9 in a 32-bit int. inum drops a
// fraction, so 2.7 reads as 2.
float num(const Json& j, const char* key, float def) { return (float)number(j, key, def, 1e30); }
int inum(const Json& j, const char* key, int def) { return (int)number(j, key, def, 2e9); }

bool flag(const Json& j, const char* key, bool def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_boolean()) throw BadFile{std::string("\"") + key + "\" is not true or false"};
    return it->get<bool>();
}

// Key times stay doubles so that frame arithmetic (time x room_speed) lands on whole frames.
double time_of(const Json& j) {
    auto it = j.find("time");
    if (it == j.end() || it->is_null()) return 0;
    if (!it->is_number()) throw BadFile{"\"time\" is not a number"};
    double t = it->get<double>();
    if (!std::isfinite(t) || t < 0 || t > 1e7) throw BadFile{"a key time below 0 or past all reason"};
    return t;
}

// A key that is present but empty returns "", not def; callers that need a name test for that
// themselves.
std::string str(const Json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) throw BadFile{std::string("\"") + key + "\" is not a text"};
    return it->get<std::string>();
}

// Returns a reference, into j or to one shared null value, so nothing is copied and j must outlive
// the result. Looping over a null value runs zero times, which lets callers iterate over an
// optional section without testing for it.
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
    // The digits were checked above, so stoi cannot throw here. "FF8000" gives r = 1, g = 128/255
    // (about 0.5), b = 0 and, having no fourth pair, a = 1.
    auto byte = [&](int i) { return std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    c.r = byte(0), c.g = byte(1), c.b = byte(2);
    c.a = hex.size() == 8 ? byte(3) : 1.0f;
    return c;
}

std::vector<float> floats(const Json& j, const char* key, const std::string& what) {
    std::vector<float> v;
    // Checked as a double before it is narrowed to float, so an oversized number is reported and
    // does not become infinity. A missing key gives an empty list.
    for (auto& n : member(j, key, Json::value_t::array)) {
        if (!n.is_number() || !(std::fabs(n.get<double>()) <= 1e30))
            throw BadFile{what + ": \"" + key + "\" holds something that is not a finite number"};
        v.push_back(n.get<float>());
    }
    return v;
}

namespace {
// An unknown blend mode is drawn as normal, whereas inherit_of() refuses the file over an unknown
// mode.
SkelBlend blend_of(const std::string& s) {
    if (s == "additive") return SkelBlend::additive;
    if (s == "multiply") return SkelBlend::multiply;
    if (s == "screen") return SkelBlend::screen;
    return SkelBlend::normal;
}

SkelInherit inherit_of(const std::string& s, const std::string& bone) {
    if (s == "normal") return SkelInherit::normal;
    if (s == "onlyTranslation") return SkelInherit::only_translation;
    if (s == "noRotationOrReflection") return SkelInherit::no_rotation_or_reflection;
    if (s == "noScale") return SkelInherit::no_scale;
    if (s == "noScaleOrReflection") return SkelInherit::no_scale_or_reflection;
    throw BadFile{"bone \"" + bone + "\" has an unknown inherit mode \"" + s + "\""};
}

// Keeps the order of the file, which matters to a two-bone IK constraint: there the first bone has
// to be the parent of the second. An entry that is not a text counts as a missing bone.
std::vector<int> bone_list(const SkeletonData& d, const Json& c, const std::string& what) {
    std::vector<int> out;
    for (auto& b : member(c, "bones", Json::value_t::array)) {
        int i = b.is_string() ? d.find_bone(b.get<std::string>()) : -1;
        if (i < 0) throw BadFile{what + " names a missing bone"};
        out.push_back(i);
    }
    if (out.empty()) throw BadFile{what + " has no bones"};
    return out;
}

// The name of a new bone or slot: an object with a name not seen before.
template <class Known> std::string new_name(const Json& e, const std::string& kind, Known known) {
    if (!e.is_object()) throw BadFile{"a " + kind + " is not an object"};
    std::string name = str(e, "name", "");
    if (name.empty()) throw BadFile{"a " + kind + " without a name"};
    // known() sees only what has been indexed so far, so the callers rebuild the index after each
    // element they add.
    if (known(name)) throw BadFile{kind + " \"" + name + "\" twice"};
    return name;
}

int target_of(const SkeletonData& d, const Json& c, const std::string& what) {
    std::string t = str(c, "target", "");
    // new_name() refuses empty bone names, so a constraint without a target has no bone to match
    // and ends in the error below.
    int i = d.find_bone(t);
    if (i < 0) throw BadFile{what + " has a missing target bone \"" + t + "\""};
    return i;
}
// What every constraint has: a name, its place in the order, whether a skin carries it, its bones
// and its target. Returns how errors name it.
template <class C>
std::string constraint_common(const SkeletonData& d, const Json& c, const std::string& kind, C& out) {
    if (!c.is_object()) throw BadFile{"a " + kind + " is not an object"};
    out.name = str(c, "name", "");
    std::string what = kind + " \"" + out.name + "\"";
    out.order = inum(c, "order", 0);
    out.skin_required = flag(c, "skin", false);
    out.bones = bone_list(d, c, what);
    out.target = target_of(d, c, what);
    return what;
}
} // namespace

// An id is the name's position in attachment_names, so names may only be appended, never
// reordered. The first name gets 0, the next new one 1, and asking for the first again returns 0.
int Reader::intern(const std::string& name) {
    auto it = d.attachment_ids.find(name);
    if (it != d.attachment_ids.end()) return it->second;
    int id = (int)d.attachment_names.size();
    d.attachment_names.push_back(name);
    d.attachment_ids.emplace(name, id);
    return id;
}

void Reader::note(const std::string& what) {
    if (!quiet) show_debug_message("skeleton " + file + ": " + what);
}

// The editor's version text sits in the skeleton block; older files without one are told apart
// by the name of their rotation values.
void Reader::layout(const Json& root) {
    // Sets v4, which tells the two file layouts apart. A version text settles it and also sets
    // version_known; the search through the rotation keys below is a fallback that leaves
    // version_known alone.
    const Json& sk = member(root, "skeleton", Json::value_t::object);
    if (sk.is_object())
        for (auto& [key, v] : sk.items()) {
            // The version is recognised by its form, not by its key, so the texts that could look
            // like one by chance are left out.
            if (!v.is_string() || key == "images" || key == "audio" || key == "hash") continue;
            const std::string& s = v.get_ref<const std::string&>();
            size_t dot = s.find('.');
            // One to three characters must stand before the first dot, which also keeps stoi below
            // from overflowing. "3.8" gives 3 and so v4 = false; "4.1" gives true.
            if (dot == 0 || dot == std::string::npos || dot > 3) continue;
            if (!std::all_of(s.begin(), s.begin() + dot,
                             [](char c) { return std::isdigit((unsigned char)c); }))
                continue;
            v4 = std::stoi(s.substr(0, dot)) >= 4;
            version_known = true;
            return;
        }
    for (auto& [an, a] : member(root, "animations", Json::value_t::object).items()) {
        if (!a.is_object()) continue;
        for (auto& [bn, tl] : member(a, "bones", Json::value_t::object).items()) {
            auto r = tl.is_object() ? tl.find("rotate") : tl.end();
            // tl is tested again before r is used, because for a tl that is not an object r is
            // only a placeholder.
            if (!tl.is_object() || r == tl.end() || !r->is_array()) continue;
            for (auto& k : *r) {
                if (!k.is_object()) continue;
                // The first key holding either name decides for the whole file. A key with neither
                // says nothing, and the search goes on.
                if (k.contains("angle")) return void(v4 = false);
                if (k.contains("value")) return void(v4 = true);
            }
        }
    }
}

void Reader::bones(const Json& root) {
    for (auto& b : member(root, "bones", Json::value_t::array)) {
        SkelBoneData bd;
        bd.name = new_name(b, "bone", [&](const std::string& n) { return d.find_bone(n) >= 0; });
        std::string parent = str(b, "parent", "");
        if (!parent.empty()) {
            // Only bones already read can be found, so a parent must stand before its children in
            // the file. Every parent index is therefore lower than the child's own, which rules
            // out cycles and lets a single forward pass meet parents first.
            bd.parent = d.find_bone(parent);
            if (bd.parent < 0)
                throw BadFile{"bone \"" + bd.name + "\" has an unknown parent \"" + parent + "\""};
        }
        bd.length = num(b, "length", 0);
        bd.x = num(b, "x", 0), bd.y = num(b, "y", 0);
        bd.rotation = num(b, "rotation", 0);
        bd.scale_x = num(b, "scaleX", 1), bd.scale_y = num(b, "scaleY", 1);
        bd.shear_x = num(b, "shearX", 0), bd.shear_y = num(b, "shearY", 0);
        // Two key names are accepted for the same setting; "inherit" wins over "transform" when
        // both are there.
        bd.inherit = inherit_of(str(b, "inherit", str(b, "transform", "normal")), bd.name);
        bd.skin_required = flag(b, "skin", false);
        d.bones.push_back(bd);
        // Rebuilt inside the loop so that the next bone can find this one as its parent and a
        // repeated name is noticed.
        d.build_index();
    }
}

void Reader::slots(const Json& root) {
    for (auto& s : member(root, "slots", Json::value_t::array)) {
        SkelSlotData sd;
        sd.name = new_name(s, "slot", [&](const std::string& n) { return d.find_slot(n) >= 0; });
        std::string bone = str(s, "bone", "");
        sd.bone = d.find_bone(bone);
        if (sd.bone < 0) throw BadFile{"slot \"" + sd.name + "\" has an unknown bone \"" + bone + "\""};
        std::string att = str(s, "attachment", "");
        // Only the name is recorded, as skins are read later; -1 means the slot starts empty.
        sd.attachment = att.empty() ? -1 : intern(att);
        sd.colour = colour_of(str(s, "color", "FFFFFFFF"));
        std::string dark = str(s, "dark", "");
        // Any alpha in the dark colour's text is overridden with 1. Without the key, sd.dark keeps
        // its default.
        if (!dark.empty()) sd.dark = colour_of(dark), sd.dark.a = 1;
        sd.blend = blend_of(str(s, "blend", "normal"));
        d.slots.push_back(sd);
        d.build_index();
    }
}

void Reader::constraints(const Json& root) {
    // Each entry is (order value, (is it IK, index in its own list)), so two separate lists can be
    // merged into one sequence.
    std::vector<std::pair<int, std::pair<bool, int>>> order;
    for (auto& c : member(root, "ik", Json::value_t::array)) {
        SkelIkData k;
        std::string what = constraint_common(d, c, "IK constraint", k);
        if (k.bones.size() > 2) throw BadFile{what + " has more than two bones"};
        // Looks at the direct parent only; a grandchild is refused as well.
        if (k.bones.size() == 2 && d.bones[k.bones[1]].parent != k.bones[0])
            throw BadFile{what + ": its second bone is not a child of its first"};
        k.mix = num(c, "mix", 1), k.softness = num(c, "softness", 0);
        k.bend = flag(c, "bendPositive", true) ? 1 : -1;
        k.compress = flag(c, "compress", false), k.stretch = flag(c, "stretch", false);
        k.uniform = flag(c, "uniform", false);
        // The index is taken before the push_back, when the list's size equals the place k is
        // about to get.
        order.push_back({k.order, {true, (int)d.iks.size()}});
        d.iks.push_back(std::move(k));
    }
    for (auto& c : member(root, "transform", Json::value_t::array)) {
        SkelTransformData t;
        constraint_common(d, c, "transform constraint", t);
        t.local = flag(c, "local", false), t.relative = flag(c, "relative", false);
        t.offset_rotation = num(c, "rotation", 0), t.offset_x = num(c, "x", 0), t.offset_y = num(c, "y", 0);
        t.offset_scale_x = num(c, "scaleX", 0), t.offset_scale_y = num(c, "scaleY", 0);
        t.offset_shear_y = num(c, "shearY", 0);
        // Both layouts' names: one mix for x and y (and for both scales) in the older one.
        float translate = num(c, "translateMix", 1), scale = num(c, "scaleMix", 1);
        // The newer name wins, then the older one, then 1. mixY and mixScaleY fall back on the x
        // value just read: translateMix 0.3 with mixX 0.5 gives 0.5 for both x and y.
        t.mix[0] = num(c, "mixRotate", num(c, "rotateMix", 1));
        t.mix[1] = num(c, "mixX", translate);
        t.mix[2] = num(c, "mixY", t.mix[1]);
        t.mix[3] = num(c, "mixScaleX", scale);
        t.mix[4] = num(c, "mixScaleY", t.mix[3]);
        t.mix[5] = num(c, "mixShearY", num(c, "shearMix", 1));
        order.push_back({t.order, {false, (int)d.transforms.size()}});
        d.transforms.push_back(std::move(t));
    }
    // Compares the order value only, and being stable keeps ties as they were added, IK first. IK
    // orders 1 and 0 with a transform of order 0 give IK 1, transform 0, IK 0 by index.
    std::stable_sort(order.begin(), order.end(), [](auto& l, auto& r) { return l.first < r.first; });
    for (auto& o : order)
        d.constraint_order.push_back(o.second);
    if (!member(root, "path", Json::value_t::array).empty()) unplayed.insert("path constraints");
    if (!member(root, "physics", Json::value_t::array).empty()) unplayed.insert("physics constraints");
}

void Reader::skins(const Json& root) {
    auto it = root.find("skins");
    if (it == root.end() || it->is_null()) return;
    // Two layouts: a list of skin objects with their attachments inside, or an object whose keys
    // are skin names and whose values are the attachments themselves. The second has no further
    // skin settings, so skin() gets an empty object for them.
    if (it->is_array()) {
        for (auto& s : *it) {
            if (!s.is_object()) throw BadFile{"a skin is not an object"};
            skin(str(s, "name", "default"), s, member(s, "attachments", Json::value_t::object));
        }
    } else if (it->is_object()) {
        for (auto& [name, s] : it->items()) {
            if (!s.is_object()) throw BadFile{"skin \"" + name + "\" is not an object"};
            skin(name, Json::object(), s);
        }
    } else {
        throw BadFile{"\"skins\" has the wrong kind"};
    }
    // Both steps wait until every skin is read, and run before the rotate below changes skin
    // indices.
    link_meshes();
    make_sequences();
    // The default skin first, so lookups fall back to index 0.
    auto def = std::find_if(d.skins.begin(), d.skins.end(), [](auto& s) { return s.name == "default"; });
    // A rotate rather than a swap, so the other skins keep their order: a, b, default becomes
    // default, a, b.
    if (def != d.skins.end() && def != d.skins.begin()) std::rotate(d.skins.begin(), def, def + 1);
}

void Reader::events(const Json& root) {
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

void Reader::animations(const Json& root) {
    for (auto& [name, a] : member(root, "animations", Json::value_t::object).items())
        animation(name, a);
}

void Reader::report_unplayed() {
    if (unplayed.empty()) return;
    std::string list;
    for (auto& f : unplayed)
        list += (list.empty() ? "" : ", ") + f;
    note("holds what this runtime does not play (" + list + "); ignored");
}
} // namespace skel_read

namespace {
using skel_read::BadFile;
using skel_read::Json;
using skel_read::member;
using skel_read::num;
using skel_read::str;

// Keeps the slash, so a file name can be appended directly: "a/b.json" gives "a/", and a bare name
// gives "".
std::string dir_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::shared_ptr<SkeletonData> parse(const std::string& text, const std::string& file,
                                    const std::string& base_dir, const std::string& atlas_path,
                                    std::string* error, std::string* images_out = nullptr) {
    // Every failure goes through here, and error may be null. images_out is not written on this
    // path.
    auto fail = [&](const std::string& why) -> std::shared_ptr<SkeletonData> {
        if (error) *error = file + ": " + why;
        return nullptr;
    };
    // Has to come before the parse, so that text nested too deep is refused before a tree is built
    // from it.
    if (!json_depth_within(text)) return fail("not JSON (nested too deep)");
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("not a skeleton (no top-level object)");
    auto d = std::make_shared<SkeletonData>();
    d->file = file;
    std::string images = base_dir;
    try {
        skel_read::Reader r{*d, file};
        // A caller that only wants the picture directory gets no debug messages from the reader.
        r.quiet = images_out != nullptr;
        const Json& sk = member(root, "skeleton", Json::value_t::object);
        if (!sk.is_null()) {
            d->width = num(sk, "width", 0), d->height = num(sk, "height", 0);
            std::string img = str(sk, "images", "./");
            // A path from the root is taken as it is; others are appended to base_dir, which must
            // be empty or end in a slash. With base "a/", "pics" becomes "a/pics/".
            images = (!img.empty() && img[0] == '/') ? img : base_dir + img;
            // An empty path stays empty, since a lone slash would turn it into the root directory.
            if (!images.empty() && images.back() != '/') images += '/';
        }
        // The order matters: layout() settles v4 before any keys are read, slots need the bones,
        // and constraints check their bones against d.bones.
        r.layout(root);
        r.bones(root);
        if (d->bones.empty()) return fail("not a skeleton (no bones)");
        r.slots(root);
        r.constraints(root);
        r.skins(root);
        r.events(root);
        r.animations(root);
        r.report_unplayed();
    } catch (const BadFile& e) {
        return fail(e.why);
    } catch (const std::exception& e) {
        // Catches what the JSON and standard libraries throw themselves, so a bad file ends in
        // null rather than an exception for the caller.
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
    // Cuts the extension only if no slash follows the dot: "a/hero.json" gives "a/hero.atlas",
    // while "a.b/hero" keeps its directory and gives "a.b/hero.atlas".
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

// Parses the whole skeleton but resolves no pictures. A file that cannot be read or parsed gives
// an empty list, with no error reported.
std::vector<std::string> skeleton_picture_files(const std::string& json_path) {
    std::string text, images;
    if (!file_read_all_abs(json_path, text)) return {};
    const std::string atlas = atlas_beside(json_path);
    auto d = parse(text, json_path, dir_of(json_path), atlas, nullptr, &images);
    return d ? skel_picture_files(*d, images, atlas) : std::vector<std::string>{};
}

void skeleton_decode_ahead(const std::string& json_path) {
    // The path is captured by copy, so the job has its own even if it runs after this call has
    // returned.
    gfx_internal::decode_ahead_listed(json_path, [json_path] { return skeleton_picture_files(json_path); });
}

std::shared_ptr<SkeletonData> skeleton_data_parse(const std::string& json_text, const std::string& base_dir,
                                                  std::string* error) {
    // Adds the trailing slash that parse() relies on when it joins paths. With no file behind the
    // text, errors name it "(text)".
    std::string dir = base_dir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return parse(json_text, "(text)", dir, "", error);
}
