/*
 * Reads the JSON data files into a StandinData and refuses bad input with a message that names the
 * file and the item. Parser::file stores the checked entries of one file but sets voices aside;
 * Parser::finish runs after the last file, because pack folders, voice languages and clashing
 * outputs can only be judged with everything known. Each read_ function turns one JSON object into
 * a typed value. The path functions at the end decide where an entry's files go, and the clash
 * check here and the writer both use them. The code counts on fail and data_fail not returning.
 */
#include "tools/standin/standin_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/standin/data_fields.h"

namespace standin {
namespace {

using nlohmann::json;

constexpr int kMaxSide = 8192;
constexpr int kMaxStrip = 16384; // widest texture the renderers take
// The message for a bad animation length spells this limit out as 600, so change both together.
constexpr double kMaxSeconds = 600;

std::string q(const std::string& s) { return "\"" + s + "\""; }

// Why a game path is unusable, or "".
std::string path_fault(const std::string& p) {
    if (p.empty()) return "is empty";
    if (p.find('\\') != std::string::npos) return "must use \"/\" between folders";
    if (p.front() == '/') return "must be relative";
    std::stringstream ss(p);
    std::string seg;
    while (std::getline(ss, seg, '/'))
        if (seg.empty() || seg == "." || seg == "..") return "must not hold empty, \".\" or \"..\" parts";
    // getline yields no empty last part for "ui/", so the loop above lets a trailing slash through
    // and it needs its own test.
    if (p.back() == '/') return "must not end in \"/\"";
    return "";
}

// The slash test keeps "game10/a.png" out of the folder "game1". A folder is not inside itself,
// which check_packs relies on.
bool inside(const std::string& file, const std::string& folder) {
    return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
           file[folder.size()] == '/';
}

std::string game_path(const Fields& f, const char* key, const std::string& ext) {
    std::string p = f.text(key);
    std::string fault = path_fault(p);
    if (!fault.empty()) f.fail(q(key) + " " + fault);
    // A path that is nothing but the extension is refused as well, hence the <= on the sizes.
    if (p.size() <= ext.size() || p.compare(p.size() - ext.size(), ext.size(), ext) != 0)
        f.fail(q(key) + " must end in " + q(ext));
    // The game takes any path holding ".json" for a skeleton.
    if (ext != ".json" && p.find(".json") != std::string::npos)
        f.fail(q(key) + " holds \".json\", so the game would read it as a skeleton");
    return p;
}

// A name that becomes one file or folder name (skins, attachments).
std::string segment(const Fields& f, const char* key, const std::string& fallback) {
    // The fallback goes through the same check: a slot named "a/b" without an "attachment" is
    // refused, because its name would become the file name.
    std::string s = f.text_or(key, fallback);
    if (!path_fault(s).empty() || s.find('/') != std::string::npos)
        f.fail(q(key) + " must be a plain name (it names a file)");
    return s;
}

const json& list_of(const Fields& f, const char* key) {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const json empty = json::array();
    if (!f.has(key)) return empty;
    if (!f.raw(key).is_array()) f.fail(q(key) + " must be a list");
    return f.raw(key);
}

// Gives text such as: a.json: pictures[3] "ui/ok.png". It runs before the item is checked, so it
// looks at the types itself and leaves the name out if there is none.
std::string item_where(const std::string& file, const char* section, size_t i, const json& v) {
    std::string w = file + ": " + section + "[" + std::to_string(i) + "]";
    if (v.is_object() && v.contains("file") && v["file"].is_string())
        w += " " + q(v["file"].get<std::string>());
    return w;
}

Picture read_picture(const Fields& f) {
    Picture p;
    p.w = f.whole("w", 1, kMaxSide);
    p.h = f.whole("h", 1, kMaxSide);
    p.frames = f.whole_or("frames", 1, 256, 1);
    // The limit is on the whole strip: two frames of 8192 just fit, three do not.
    if (static_cast<long>(p.w) * p.frames > kMaxStrip)
        f.fail("a strip of " + std::to_string(p.frames) + " frames " + std::to_string(p.w) +
               " wide exceeds " + std::to_string(kMaxStrip) + " pixels");
    p.colour = f.colour("colour");
    std::string shape = f.text_or("shape", "rect");
    if (shape == "rect")
        p.shape = Shape::Rect;
    else if (shape == "circle")
        p.shape = Shape::Circle;
    else if (shape == "roundrect")
        p.shape = Shape::RoundRect;
    else if (shape == "frame")
        p.shape = Shape::Frame;
    else if (shape == "line")
        p.shape = Shape::Line;
    else
        f.fail("\"shape\" must be \"rect\", \"circle\", \"roundrect\", \"frame\" or \"line\"");
    if (p.shape == Shape::Line) {
        // Missing points become a JSON null, which fails the list test below just as a wrong type
        // does.
        const json& pts = f.has("points") ? f.raw("points") : json();
        if (!pts.is_array() || pts.size() < 2) f.fail("a \"line\" needs \"points\": two or more [x, y]");
        // This q hides the quoting function q inside the loop.
        for (const json& q : pts) {
            if (!q.is_array() || q.size() != 2 || !q[0].is_number() || !q[1].is_number())
                f.fail("each of \"points\" must be [x, y]");
            p.line.emplace_back(q[0].get<double>(), q[1].get<double>());
        }
        p.line_width = f.number("line_width", 1, kMaxSide);
    } else if (f.has("points") || f.has("line_width")) {
        f.fail("\"points\" and \"line_width\" belong to the \"line\" shape");
    }
    // The limits leave something to draw: at least one row, and one or two columns. A width of 9
    // or 10 allows 4 clear columns on each side.
    p.clear_top = f.whole_or("clear_top", 0, p.h - 1, 0);
    p.clear_sides = f.whole_or("clear_sides", 0, (p.w - 1) / 2, 0);
    p.tint_strip = f.flag_or("tint_strip", false);
    p.opacity = f.number_or("opacity", 0.05, 1, 1);
    // paint_picture fills exactly two frames for a tint strip and would write past the row with
    // one.
    if (p.tint_strip && p.frames != 2) f.fail("\"tint_strip\" needs \"frames\": 2");
    return p;
}

// Serves both the "sounds" section and the voices.
Sound read_sound(const Fields& f) {
    Sound s;
    s.length = f.number("length", 0.001, kMaxSeconds);
    std::string kind = f.text_or("kind", "tone");
    if (kind != "tone" && kind != "silence") f.fail("\"kind\" must be \"tone\" or \"silence\"");
    s.tone = kind == "tone";
    return s;
}

Video read_video(const Fields& f) {
    Video v;
    v.w = f.whole("w", 2, 1920);
    v.h = f.whole("h", 2, 1080);
    if (v.w % 2 || v.h % 2) f.fail("a video's \"w\" and \"h\" must be even");
    v.fps = f.whole_or("fps", 1, 60, 30);
    v.length = f.number("length", 0.1, 60);
    return v;
}

// The order of the parts matters: slots look up bones, and events, lifts and moves look up
// animations, so each list must be complete before the next part reads it.
Skeleton read_skeleton(const Fields& f) {
    Skeleton k;
    k.w = f.whole("w", 1, kMaxSide);
    k.h = f.whole("h", 1, kMaxSide);

    const json& bones = list_of(f, "bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        Fields b(bones[i], f.where() + ": bones[" + std::to_string(i) + "]",
                 {"name", "parent", "x", "y", "rotation", "length", "scaleX", "scaleY"});
        Bone bone;
        bone.name = b.text("name");
        bone.parent = b.text_or("parent", "");
        bone.x = b.number_or("x", -1e6, 1e6, 0);
        bone.y = b.number_or("y", -1e6, 1e6, 0);
        bone.rotation = b.number_or("rotation", -3600, 3600, 0);
        bone.length = b.number_or("length", 0, 1e6, 0);
        bone.scale_x = b.number_or("scaleX", -1e3, 1e3, 1);
        bone.scale_y = b.number_or("scaleY", -1e3, 1e3, 1);
        bool known_parent = false;
        // Only bones already accepted are searched, so a parent comes before its children and no
        // cycle can form. The same pass finds repeated names.
        for (const Bone& o : k.bones) {
            if (o.name == bone.name) b.fail("bone " + q(bone.name) + " appears twice");
            known_parent = known_parent || o.name == bone.parent;
        }
        if (i == 0 && !bone.parent.empty()) b.fail("the first bone is the root and has no parent");
        if (i > 0 && !known_parent) b.fail("\"parent\" must name a bone listed before it");
        k.bones.push_back(bone);
    }
    // Later code takes the front of this list as the root, so it must not stay empty.
    if (k.bones.empty()) k.bones.push_back(Bone{.name = "root"});

    const json& slots = list_of(f, "slots");
    for (size_t i = 0; i < slots.size(); ++i) {
        Fields s(slots[i], f.where() + ": slots[" + std::to_string(i) + "]",
                 {"name", "bone", "attachment", "w", "h", "x", "y", "colour"});
        Slot slot;
        slot.name = s.text("name");
        // A slot hangs on the root and covers the whole skeleton unless told otherwise.
        slot.bone = s.text_or("bone", k.bones.front().name);
        slot.attachment = segment(s, "attachment", slot.name);
        slot.w = s.whole_or("w", 1, kMaxSide, k.w);
        slot.h = s.whole_or("h", 1, kMaxSide, k.h);
        slot.x = s.number_or("x", -1e6, 1e6, 0);
        slot.y = s.number_or("y", -1e6, 1e6, 0);
        slot.colour = s.colour("colour");
        if (std::none_of(k.bones.begin(), k.bones.end(), [&](const Bone& b) { return b.name == slot.bone; }))
            s.fail("\"bone\" " + q(slot.bone) + " is not a bone of this skeleton");
        // Attachment names must differ as well as slot names, because the name alone decides the
        // picture's file within a skin; two slots would write the same one.
        for (const Slot& o : k.slots) {
            if (o.name == slot.name) s.fail("slot " + q(slot.name) + " appears twice");
            if (o.attachment == slot.attachment)
                s.fail("attachment " + q(slot.attachment) + " is used by two slots");
        }
        k.slots.push_back(slot);
    }
    // A skeleton without slots still gets one full-size picture, so there is something to see.
    if (k.slots.empty())
        k.slots.push_back(
            Slot{.name = "body", .bone = k.bones.front().name, .attachment = "body", .w = k.w, .h = k.h});

    // The default skin is always present and first.
    k.skins.push_back("default");
    for (const std::string& skin : f.texts("skins")) {
        if (!path_fault(skin).empty() || skin.find('/') != std::string::npos)
            f.fail("skin " + q(skin) + " must be a plain name (it names a folder)");
        if (std::find(k.skins.begin(), k.skins.end(), skin) != k.skins.end()) {
            // Listing "default" is harmless, since it is already there; any other repeated skin is
            // an error.
            if (skin == "default") continue;
            f.fail("skin " + q(skin) + " appears twice");
        }
        k.skins.push_back(skin);
    }

    if (f.has("animations")) {
        const json& anims = f.raw("animations");
        if (!anims.is_object()) f.fail("\"animations\" must map names to lengths in seconds");
        // The JSON library keeps object keys sorted, so animations come in name order, not in the
        // order of the file.
        for (const auto& [name, len] : anims.items()) {
            // Anything that is not a number becomes -1 and fails the range test, so one message
            // covers both faults.
            double d = len.is_number() ? len.get<double>() : -1;
            if (!(d > 0 && d <= kMaxSeconds))
                f.fail("animation " + q(name) + " must have a length in seconds above 0 and up to 600");
            k.animations.emplace_back(name, d);
        }
    }

    const json& events = list_of(f, "events");
    for (size_t i = 0; i < events.size(); ++i) {
        Fields e(events[i], f.where() + ": events[" + std::to_string(i) + "]", {"anim", "name", "time"});
        AnimEvent ev{e.text("anim"), e.text("name"), 0};
        auto a = std::find_if(k.animations.begin(), k.animations.end(),
                              [&](const auto& p) { return p.first == ev.anim; });
        if (a == k.animations.end())
            e.fail("\"anim\" " + q(ev.anim) + " is not an animation of this skeleton");
        // Read only now because the upper limit is the length of the animation just found.
        ev.time = e.number("time", 0, a->second);
        k.events.push_back(ev);
    }

    if (f.has("lifts")) {
        const json& lifts = f.raw("lifts");
        if (!lifts.is_object()) f.fail("\"lifts\" must map animation names to [[time, height], ...]");
        for (const auto& item : lifts.items()) {
            const std::string& name = item.key();
            const json& keys = item.value();
            auto a = std::find_if(k.animations.begin(), k.animations.end(),
                                  [&](const auto& p) { return p.first == name; });
            if (a == k.animations.end()) f.fail("lift " + q(name) + " is not an animation of this skeleton");
            std::vector<std::pair<double, double>> out;
            // Reading stops at the first bad key and the count below exposes it:
            // [[0,0],[0.5,20],[0.4,0]] yields two of three keys and is refused.
            if (keys.is_array())
                for (const json& key : keys) {
                    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                        break;
                    const double t = key[0].get<double>(), h = key[1].get<double>();
                    // Times must rise strictly; two keys at the same time are refused.
                    if (t < 0 || t > a->second || (!out.empty() && t <= out.back().first) ||
                        std::fabs(h) > 1e5)
                        break;
                    out.emplace_back(t, h);
                }
            if (out.empty() || !keys.is_array() || out.size() != keys.size())
                f.fail("lift " + q(name) +
                       " must list [time, height] keys in rising time within the animation");
            k.lifts.emplace_back(name, std::move(out));
        }
    }

    const json& moves = list_of(f, "moves");
    for (size_t i = 0; i < moves.size(); ++i) {
        Fields m(moves[i], f.where() + ": moves[" + std::to_string(i) + "]",
                 {"anim", "bone", "translate", "rotate", "scale"});
        BoneMove mv{m.text("anim"), m.text("bone"), {}, {}, {}};
        auto a = std::find_if(k.animations.begin(), k.animations.end(),
                              [&](const auto& p) { return p.first == mv.anim; });
        if (a == k.animations.end())
            m.fail("\"anim\" " + q(mv.anim) + " is not an animation of this skeleton");
        // The root carries the animation's length and its lift.
        if (mv.bone == k.bones.front().name) m.fail("\"bone\" must not be the root bone");
        if (std::none_of(k.bones.begin(), k.bones.end(), [&](const Bone& b) { return b.name == mv.bone; }))
            m.fail("\"bone\" " + q(mv.bone) + " is not a bone of this skeleton");
        // skeleton_json puts the moves of one bone in one animation into the same object, so a
        // second move would replace timelines of the first.
        for (const BoneMove& o : k.moves)
            if (o.anim == mv.anim && o.bone == mv.bone) m.fail("bone " + q(mv.bone) + " moves twice in one animation");
        // Reads one list of keys, where values is how many numbers follow the time: the rotation
        // key [0.5, 90] becomes {0.5, 90, 0}. A missing list is fine, but one that is present must
        // not be empty.
        auto read = [&](const char* key, size_t values, std::vector<std::array<double, 3>>& out) {
            if (!m.has(key)) return;
            const json& keys = m.raw(key);
            const std::string form = values == 1 ? "[time, degrees]" : "[time, x, y]";
            if (!keys.is_array() || keys.empty())
                m.fail(q(key) + " must list " + form + " keys in rising time within the animation");
            for (const json& key_ : keys) {
                bool ok = key_.is_array() && key_.size() == values + 1;
                // Testing ok first means that elements are read only from a list of the right
                // size, which also keeps j within the three places of v.
                for (size_t j = 0; ok && j < key_.size(); ++j)
                    ok = key_[j].is_number() && std::fabs(key_[j].get<double>()) <= 1e5;
                std::array<double, 3> v{};
                for (size_t j = 0; ok && j < key_.size(); ++j)
                    v[j] = key_[j].get<double>();
                if (!ok || v[0] < 0 || v[0] > a->second || (!out.empty() && v[0] <= out.back()[0]))
                    m.fail(q(key) + " must list " + form + " keys in rising time within the animation");
                out.push_back(v);
            }
        };
        read("translate", 2, mv.translate);
        read("rotate", 1, mv.rotate);
        read("scale", 2, mv.scale);
        // Each list may be left out, but a move without any would do nothing.
        if (mv.translate.empty() && mv.rotate.empty() && mv.scale.empty())
            m.fail("a move needs \"translate\", \"rotate\" or \"scale\" keys");
        k.moves.push_back(std::move(mv));
    }
    return k;
}

Font read_font(const Fields& f) {
    Font t;
    t.face = f.text("face");
    if (t.face.empty()) f.fail("\"face\" must name a font family");
    t.size = f.whole("size", 4, 256);
    t.bold = f.flag_or("bold", false);
    t.italic = f.flag_or("italic", false);
    return t;
}

// A voice waits here until finish, because one without "langs" is made for every language and
// later files may still add some.
struct PendingVoice {
    std::string where;
    json source;
};

// Call file for each data file, then finish once. Results go straight into the StandinData passed
// in, which must outlive the parser.
class Parser {
  public:
    explicit Parser(StandinData& d) : data_(d) {}

    void file(const std::string& name, const std::string& text) {
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            data_fail(name, std::string("not valid JSON: ") + e.what());
        }
        Fields top(
            doc, name,
            {"note", "languages", "packs", "pictures", "skeletons", "sounds", "voices", "fonts", "videos"});
        for (const std::string& lang : top.texts("languages"))
            add_language(name, lang);
        for (const std::string& pack : top.texts("packs"))
            add_pack(name + ": packs", pack);
        // The key also selects the reader inside section, where "sounds" is the final else; a new
        // section needs a branch there and a place in the list of keys above.
        section(top, name, "pictures", ".png");
        section(top, name, "skeletons", ".json");
        section(top, name, "sounds", ".ogg");
        section(top, name, "fonts", ".json");
        section(top, name, "videos", ".mp4");
        const json& voices = list_of(top, "voices");
        for (size_t i = 0; i < voices.size(); ++i)
            voices_.push_back({item_where(name, "voices", i, voices[i]), voices[i]});
    }

    void finish() {
        // English is built in and always first.
        std::erase(data_.languages, "en");
        data_.languages.insert(data_.languages.begin(), "en");
        // Each language other than English is a pack of its own, named by its code. They are added
        // before check_packs so that they are checked with the rest.
        for (const std::string& lang : data_.languages)
            if (lang != "en") add_pack("languages", lang);
        check_packs();
        // Only entries from the sections pass through here; voices are added afterwards with their
        // output path already set.
        for (Entry& e : data_.entries)
            place(e);
        for (const PendingVoice& v : voices_)
            expand_voice(v);
        // Comes last so that the expanded voices are compared too.
        check_outputs();
    }

  private:
    void add_language(const std::string& where, const std::string& lang) {
        bool ok = !lang.empty() && lang.size() <= 8;
        // The code becomes a folder name, which is why so few characters are allowed. The cast is
        // needed because isalnum is undefined for negative char values.
        for (char c : lang)
            ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
        if (!ok) data_fail(where, "language " + q(lang) + " must be a short code such as \"fr\"");
        // The language screen never lists the content packs' folder as a language.
        if (lang == "games") data_fail(where, "\"games\" is the content packs' folder, not a language");
        // Several files may name the same language; the first mention sets its place in the list.
        if (std::find(data_.languages.begin(), data_.languages.end(), lang) == data_.languages.end())
            data_.languages.push_back(lang);
    }

    void add_pack(const std::string& where, const std::string& pack) {
        std::string fault = path_fault(pack);
        if (!fault.empty()) data_fail(where, "pack " + q(pack) + " " + fault);
        // Pack files are written under "packs/" in the out dir, so a pack of that name would mix
        // with the folder itself.
        if (pack == "packs" || inside(pack, "packs"))
            data_fail(where, "pack " + q(pack) + " uses a reserved name");
        data_.packs.insert(pack);
    }

    void section(const Fields& top, const std::string& name, const char* key, const char* ext) {
        const json& list = list_of(top, key);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = item_where(name, key, i, list[i]);
            Entry e;
            e.where = where;
            // The raw object is kept because the build hashes it to notice changes, and sounds
            // take their name from it.
            e.source = list[i];
            std::string sec = key;
            if (sec == "pictures") {
                Fields f(list[i], where,
                         {"file", "pack", "note", "w", "h", "frames", "colour", "shape", "clear_top",
                          "tint_strip", "points", "line_width", "opacity", "clear_sides"});
                e.file = game_path(f, "file", ext);
                e.what = read_picture(f);
                e.pack = f.text_or("pack", "");
            } else if (sec == "skeletons") {
                Fields f(list[i], where,
                         {"file", "pack", "note", "w", "h", "bones", "slots", "skins", "animations", "events",
                          "lifts", "moves"});
                e.file = game_path(f, "file", ext);
                e.what = read_skeleton(f);
                e.pack = f.text_or("pack", "");
            } else if (sec == "fonts") {
                // Fonts have no "pack" field, so they always go outside the packs.
                Fields f(list[i], where, {"file", "note", "face", "size", "bold", "italic"});
                e.file = game_path(f, "file", ext);
                e.what = read_font(f);
            } else if (sec == "videos") {
                Fields f(list[i], where, {"file", "pack", "note", "w", "h", "fps", "length"});
                e.file = game_path(f, "file", ext);
                e.what = read_video(f);
                e.pack = f.text_or("pack", "");
            } else {
                Fields f(list[i], where, {"file", "pack", "note", "length", "kind"});
                e.file = game_path(f, "file", ext);
                e.what = read_sound(f);
                e.pack = f.text_or("pack", "");
            }
            // An entry may name a pack that no "packs" list mentions; it is registered here, in
            // time for the checks in finish.
            if (!e.pack.empty()) add_pack(where, e.pack);
            data_.entries.push_back(std::move(e));
        }
    }

    // Packs are folders copied whole on download: one inside another would be fetched twice.
    void check_packs() {
        for (const std::string& a : data_.packs)
            for (const std::string& b : data_.packs)
                if (inside(b, a)) data_fail("packs", "pack " + q(b) + " lies inside pack " + q(a));
    }

    // Sets the output path. "games/a/x.png" in pack "games/a" goes to "packs/games/a/x.png"; a
    // file without a pack keeps its own path. Needs the full set of packs, since a file lying in a
    // pack's folder must say so even if that pack is named in another data file.
    void place(Entry& e) {
        if (!e.pack.empty()) {
            if (!inside(e.file, e.pack))
                data_fail(e.where,
                          "a file of pack " + q(e.pack) + " must lie in its folder \"" + e.pack + "/\"");
            e.out = "packs/" + e.file;
            return;
        }
        if (e.file.compare(0, 6, "packs/") == 0)
            data_fail(e.where, "\"packs/\" holds the downloadable packs; choose another folder");
        for (const std::string& p : data_.packs)
            if (inside(e.file, p))
                data_fail(e.where, "lies in the folder of pack " + q(p) + "; add \"pack\": " + q(p));
        e.out = e.file;
    }

    void expand_voice(const PendingVoice& v) {
        Fields f(v.source, v.where, {"file", "note", "length", "kind", "langs"});
        // Voices are Ogg, or WAV for the readers that take both.
        const bool wav = f.text("file").ends_with(".wav");
        std::string file = game_path(f, "file", wav ? ".wav" : ".ogg");
        Sound s = read_sound(f);
        std::vector<std::string> langs = f.texts("langs");
        // Leaving "langs" out means all languages, whereas an empty list is an error.
        if (!f.has("langs")) langs = data_.languages;
        if (langs.empty()) f.fail("\"langs\" lists no language");
        for (const std::string& lang : langs) {
            if (std::find(data_.languages.begin(), data_.languages.end(), lang) == data_.languages.end())
                f.fail("language " + q(lang) + " is not in any file's \"languages\"");
            Entry e;
            e.where = v.where + " (" + lang + ")";
            e.file = lang + "/" + file;
            // English goes outside the packs. For "hi.ogg", English writes "en/hi.ogg" and French
            // writes "packs/fr/hi.ogg".
            e.pack = lang == "en" ? "" : lang;
            e.out = e.pack.empty() ? e.file : "packs/" + e.file;
            e.source = v.source;
            // The source's "file" stays without its language folder; the writer uses it to give
            // all languages the same tone.
            e.source["lang"] = lang;
            e.what = s;
            data_.entries.push_back(std::move(e));
        }
    }

    void check_outputs() {
        // Maps each output to the entry that claimed it first, so the message can name both.
        // Skeleton pictures count too: a picture "hero_img/body.png" clashes with a skeleton
        // "hero.json" that has a "body" attachment.
        std::map<std::string, std::string> owner;
        for (const Entry& e : data_.entries)
            for (const std::string& out : entry_outputs(e)) {
                auto [it, fresh] = owner.emplace(out, e.where);
                if (!fresh) data_fail(e.where, "writes " + q(out) + ", which " + it->second + " writes too");
            }
    }

    StandinData& data_;
    std::vector<PendingVoice> voices_;
};

std::string stem_of(const std::string& file) {
    std::string name = file.substr(file.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

} // namespace

// "units/hero.json" gives "./hero_img/", relative to the folder of the skeleton file.
std::string images_folder(const std::string& skeleton_file) {
    return "./" + stem_of(skeleton_file) + "_img/";
}

std::string attachment_path(const std::string& skin, const std::string& attachment) {
    return skin == "default" ? attachment : skin + "/" + attachment;
}

// Needs e.out to be set. For the output "packs/x/hero.json", skin "red" and attachment "body" it
// gives "packs/x/hero_img/red/body.png"; substr(2) drops the leading "./".
std::string attachment_out(const Entry& e, const std::string& skin, const std::string& attachment) {
    std::string dir = e.out.substr(0, e.out.rfind('/') + 1); // "" at the top
    return dir + images_folder(e.file).substr(2) + attachment_path(skin, attachment) + ".png";
}

// The entry's own file first, then a picture for each skin and slot. The stamp, the clean-up and
// the clash check all trust this list, so it must name exactly what the writer writes.
std::vector<std::string> entry_outputs(const Entry& e) {
    std::vector<std::string> out{e.out};
    if (const auto* k = std::get_if<Skeleton>(&e.what))
        for (const std::string& skin : k->skins)
            for (const Slot& s : k->slots)
                out.push_back(attachment_out(e, skin, s.attachment));
    return out;
}

// The order of the files matters: it sets the order of the languages and entries, and which of two
// clashing entries is blamed.
StandinData parse_standin_data(const std::vector<std::pair<std::string, std::string>>& files) {
    StandinData data;
    Parser p(data);
    for (const auto& [name, text] : files)
        p.file(name, text);
    p.finish();
    return data;
}

StandinData load_standin_data(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) data_fail(dir.string(), "is not a folder");
    std::vector<fs::path> paths;
    for (const auto& de : fs::directory_iterator(dir, ec))
        if (de.path().extension() == ".json") paths.push_back(de.path());
    if (ec) data_fail(dir.string(), "cannot be listed: " + ec.message());
    // A folder is listed in no particular order; sorting makes the result and the error messages
    // the same on each run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::path& p : paths) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // Catches a file that did not open. An empty file passes and is then refused as invalid
        // JSON.
        if (!in) data_fail(p.filename().string(), "cannot be read");
        files.emplace_back(p.filename().string(), ss.str());
    }
    return parse_standin_data(files);
}

} // namespace standin
