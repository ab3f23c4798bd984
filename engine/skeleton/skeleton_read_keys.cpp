// Animations: key curves in both layouts, bone, slot, deform and constraint timelines, draw
// order and events.
#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

#include "engine/skeleton/skeleton_reader.h"

namespace skel_read {

namespace {
// The result lies from -180 up to but not including 180: 190 becomes -170, and 180 becomes -180.
float wrap180(float a) { return a - 360.0f * std::floor((a + 180.0f) / 360.0f); }
} // namespace

// The older layout gives one curve for every value as fractions of the segment (an array, or
// "curve" with "c2".."c4" beside it); the newer gives four numbers per value in seconds and
// the value's own units (deform keys: fractions of the way).
void Reader::curve(const Json& key, SkelCurves& c, int i, const std::vector<float>& raw, bool percent) {
    // With no curve, or with a text other than "stepped", the segment keeps the kind it got when
    // the key was added.
    auto it = key.find("curve");
    if (it == key.end() || it->is_null()) return;
    if (it->is_string()) {
        if (it->get<std::string>() == "stepped") c.kinds[i] = SkelCurveKind::stepped;
        return;
    }
    std::vector<float> n;
    bool fractions = !v4;
    if (it->is_number()) {
        // A bare number is the first of four separate fields and can only be the older layout,
        // whatever the version says. Absent fields fall back to 0, 0, 1, 1, so "curve": 0.25 alone
        // reads as 0.25, 0, 1, 1.
        n = {num(key, "curve", 0), num(key, "c2", 0), num(key, "c3", 1), num(key, "c4", 1)};
        fractions = true;
    } else if (it->is_array()) {
        n = floats(key, "curve", "a key's curve");
    } else {
        throw BadFile{"a key's curve has the wrong kind"};
    }
    // With a single value both layouts hold four numbers, so the length can't tell them apart and
    // v4 decides.
    const int vn = c.n;
    // Without a version a curve of several values tells the layout by its length.
    if (!version_known && vn > 1 && it->is_array()) fractions = n.size() == 4;
    // Fractions are four numbers shared by all values; the newer layout needs four for each, so a
    // key of two values must hold eight.
    if (fractions ? n.size() != 4 : n.size() != (size_t)vn * 4)
        throw BadFile{"a key's curve holds " + std::to_string(n.size()) + " numbers for " +
                      std::to_string(vn) + " values"};
    // Reads key i + 1 as well, so this may only be called for a key that has a successor.
    double t0 = c.times[i], t1 = c.times[i + 1], span = t1 - t0;
    for (int k = 0; k < vn; ++k) {
        // The four floats are two control points: time, value, time, value.
        float* b = c.bezier(i, k);
        double v0 = c.values[(size_t)i * vn + k], v1 = c.values[(size_t)(i + 1) * vn + k];
        const float* m = fractions ? n.data() : &n[(size_t)k * 4];
        if (fractions) {
            // A segment from time 1 to 3 with values 10 to 20 and fractions 0.25, 0, 0.75, 1 gets
            // the control points (1.5, 10) and (2.5, 20).
            b[0] = float(t0 + m[0] * span), b[2] = float(t0 + m[2] * span);
            b[1] = float(v0 + m[1] * (v1 - v0)), b[3] = float(v0 + m[3] * (v1 - v0));
        } else if (percent) {
            // Here the values are key indices one apart, so adding the fraction to v0 is enough:
            // 0.5 after key 2 gives 2.5.
            b[0] = m[0], b[2] = m[2];
            b[1] = float(v0 + m[1]), b[3] = float(v0 + m[3]);
        } else {
            // Keyed values may have been turned the short way: the control values keep their
            // place between the two keys.
            double r0 = raw[(size_t)i * vn + k], r1 = raw[(size_t)(i + 1) * vn + k];
            auto place = [&](float cy) {
                // Equal keyed values leave no range to measure a place in, so the control value is
                // shifted by as much as the key was.
                if (r1 == r0) return float(cy + (v0 - r0));
                // Keys 170 and -170 were turned into 170 and 190. A control value of 0 lies half
                // way between the keyed ones, so it becomes 180.
                return float(v0 + (cy - r0) / (r1 - r0) * (v1 - v0));
            };
            b[0] = m[0], b[2] = m[2];
            b[1] = place(m[1]), b[3] = place(m[3]);
        }
    }
    c.kinds[i] = SkelCurveKind::bezier;
}

SkelCurves Reader::keys(const Json& arr, int n, const char* const* names, const float* defs, Values kind,
                        std::vector<const Json*>* sorted) {
    if (!arr.is_array()) throw BadFile{"a timeline is not a list"};
    // The pointers lead into arr, and so do those handed out through sorted: arr has to outlive
    // them.
    std::vector<std::pair<double, const Json*>> raw;
    for (auto& k : arr) {
        if (!k.is_object()) throw BadFile{"a key is not an object"};
        raw.push_back({time_of(k), &k});
    }
    // The sort is stable so that keys at the same time stay in file order. From here on position i
    // means the same key in raw, in the curves and in sorted.
    std::stable_sort(raw.begin(), raw.end(), [](auto& l, auto& r) { return l.first < r.first; });
    SkelCurves c;
    c.n = n;
    // Eight is the limit for n; two-colour slots need the most here, with seven.
    float v[8] = {};
    for (size_t i = 0; i < raw.size(); ++i) {
        const Json& k = *raw[i].second;
        // For Values::index the value is the key's place after sorting, not its place in the file.
        // For angles the older "angle" field stands in when the named one is absent.
        for (int j = 0; j < n; ++j) {
            if (kind == Values::index)
                v[j] = (float)i;
            else if (kind == Values::angle && !k.contains(names[j]))
                v[j] = num(k, "angle", defs[j]);
            else
                v[j] = num(k, names[j], defs[j]);
        }
        c.add(raw[i].first, v);
        if (sorted) sorted->push_back(&k);
    }
    // Kept because curve() needs the angles as the file gives them to place control values written
    // in the same terms.
    std::vector<float> as_keyed = c.values;
    // Each angle is moved by whole turns to lie within half a turn of the one before: 170, -170,
    // -150 becomes 170, 190, 210. Neighbours in the list are taken as neighbouring keys, which
    // holds only with one value per key.
    if (kind == Values::angle)
        for (size_t i = 1; i < c.values.size(); ++i)
            c.values[i] = c.values[i - 1] + wrap180(as_keyed[i] - as_keyed[i - 1]);
    // Runs after all keys are added because a curve needs the next key's time and value. The last
    // key has no segment, so its curve is ignored.
    for (int i = 0; i + 1 < c.size(); ++i)
        curve(*raw[i].second, c, i, as_keyed, kind == Values::index);
    return c;
}

std::vector<int> Reader::draw_order(const Json& offsets) {
    // Returns the slot drawn at each position. The offsets name only the slots that move; the
    // others fill the gaps in their setup order. With four slots and slot 1 moved by 2, order[3]
    // is 1, the unmoved slots are 0, 2, 3, and the result is 0, 2, 3, 1.
    int n = (int)d.slots.size();
    std::vector<int> order(n, -1), unchanged;
    int original = 0;
    for (auto& o : offsets) {
        if (!o.is_object()) throw BadFile{"a draw order offset is not an object"};
        int slot = d.find_slot(str(o, "slot", ""));
        // The walk only goes forward through the setup order, so the moved slots must come in
        // ascending order and none may be named twice.
        if (slot < 0 || slot < original) throw BadFile{"draw order key names an unknown or unsorted slot"};
        while (original != slot)
            unchanged.push_back(original++);
        // The offset counts from the slot's setup position, not from where earlier moves have left
        // it.
        int to = original + inum(o, "offset", 0);
        // A position that is already taken means two moved slots claim the same place.
        if (to < 0 || to >= n || order[to] != -1) throw BadFile{"draw order offset out of range"};
        order[to] = original++;
    }
    while (original < n)
        unchanged.push_back(original++);
    // Filled from the back because the unmoved slots are taken off the end of their list; that
    // keeps their order among themselves.
    for (int i = n - 1; i >= 0; --i)
        if (order[i] == -1) {
            if (unchanged.empty()) throw BadFile{"draw order offsets collide"};
            order[i] = unchanged.back();
            unchanged.pop_back();
        }
    return order;
}

namespace {
const char* const xy[] = {"x", "y"};
const char* const value[] = {"value"};
// Zeros are the neutral default for values that are added, ones for scales, colours and mixes.
const float zeros[8] = {}, ones[8] = {1, 1, 1, 1, 1, 1, 1, 1}; // enough for any timeline's values

int find_named(const auto& list, const std::string& name) {
    for (int i = 0; i < (int)list.size(); ++i)
        if (list[i].name == name) return i;
    return -1;
}

// The last key is the latest because keys() has sorted them.
double last_time(const SkelCurves& c) { return c.empty() ? 0 : c.times.back(); }
} // namespace

// Turns names into indices, so the bones, slots, skins and constraints must already be in d.
// Unknown names are noted and skipped, while malformed data throws BadFile. The animation is built
// in a local and appended at the very end, so a throw leaves no half-read one in d, though events
// and interned names added on the way remain.
void Reader::animation(const std::string& name, const Json& a) {
    if (!a.is_object()) throw BadFile{"animation \"" + name + "\" is not an object"};
    SkelAnimation an;
    an.name = name;
    // Grows to the latest key time of the timelines read and becomes the duration.
    double end = 0;
    auto unknown = [&](const std::string& what) {
        note("animation \"" + name + "\" keys " + what + "; ignored");
    };
    auto timelines = [&](const Json& tl, const std::string& what) -> const Json& {
        if (!tl.is_object())
            throw BadFile{"animation \"" + name + "\": " + what + " timelines are not an object"};
        return tl;
    };

    for (auto& [bone_name, tl] : member(a, "bones", Json::value_t::object).items()) {
        int bone = d.find_bone(bone_name);
        if (bone < 0) {
            unknown("the unknown bone \"" + bone_name + "\"");
            continue;
        }
        for (auto& [prop, arr] : timelines(tl, "bone").items()) {
            SkelBoneTimeline t;
            t.bone = bone;
            // The newer layout also keys x and y apart ("translatex", "scaley", ...).
            std::string base = prop;
            uint8_t mask = 3;
            // "translatex" splits into "translate" with mask 1 and "scaley" into "scale" with mask
            // 2; the mask tells apply_bone which axis to write.
            if (prop.size() > 1 && (prop.back() == 'x' || prop.back() == 'y') && prop != "x" && prop != "y") {
                base = prop.substr(0, prop.size() - 1);
                mask = prop.back() == 'x' ? 1 : 2;
            }
            // A split timeline stores a single number under "value" instead of the x and y pair.
            bool one = mask != 3;
            // Rotation has no axes, so a name like "rotatex" is not accepted here and ends up
            // among the unsupported ones.
            if (base == "rotate" && mask == 3)
                t.prop = SkelBoneProp::rotate, t.keys = keys(arr, 1, value, zeros, Values::angle);
            else if (base == "translate")
                t.prop = SkelBoneProp::translate, t.keys = keys(arr, one ? 1 : 2, one ? value : xy, zeros);
            else if (base == "scale")
                t.prop = SkelBoneProp::scale, t.keys = keys(arr, one ? 1 : 2, one ? value : xy, ones);
            else if (base == "shear")
                t.prop = SkelBoneProp::shear, t.keys = keys(arr, one ? 1 : 2, one ? value : xy, zeros);
            else {
                if (prop == "inherit")
                    unplayed.insert("inherit keys");
                else
                    unknown("the unsupported bone timeline \"" + prop + "\"");
                continue;
            }
            t.mask = mask;
            end = std::max(end, last_time(t.keys));
            // Timelines without keys are dropped, though only after their time has been taken: the
            // move empties t.
            if (!t.keys.empty()) an.bones.push_back(std::move(t));
        }
    }

    for (auto& [slot_name, tl] : member(a, "slots", Json::value_t::object).items()) {
        int slot = d.find_slot(slot_name);
        if (slot < 0) {
            unknown("the unknown slot \"" + slot_name + "\"");
            continue;
        }
        for (auto& [prop, arr] : timelines(tl, "slot").items()) {
            if (!arr.is_array()) throw BadFile{"a timeline is not a list"};
            SkelSlotTimeline t;
            t.slot = slot;
            if (prop == "attachment") {
                for (auto& k : arr) {
                    if (!k.is_object()) throw BadFile{"a key is not an object"};
                    std::string att = str(k, "name", "");
                    // -1 is a key that empties the slot. It differs from having no key yet, where
                    // the pose takes the setup attachment.
                    t.attachment_keys.push_back({time_of(k), att.empty() ? -1 : intern(att)});
                    end = std::max(end, t.attachment_keys.back().first);
                }
                // skel_pose_apply finds the current key by binary search and needs them in time
                // order.
                std::stable_sort(t.attachment_keys.begin(), t.attachment_keys.end(),
                                 [](auto& l, auto& r) { return l.first < r.first; });
                if (!t.attachment_keys.empty()) an.slots.push_back(std::move(t));
                continue;
            }
            // Colours: the older layout's "color" and "twoColor", the newer's "rgba", "rgb",
            // "alpha", "rgba2" and "rgb2". Keyed as text, read into numbers here.
            int kind = prop == "rgba" || prop == "color" || prop == "twoColor" || prop == "rgba2" ? 4
                       : prop == "rgb" || prop == "rgb2"                                          ? 3
                       : prop == "alpha"                                                          ? 1
                                                                                                  : 0;
            // The dark colour adds three values to the light ones: seven for "rgba2" and
            // "twoColor", six for "rgb2".
            bool dark = prop == "twoColor" || prop == "rgba2" || prop == "rgb2";
            if (!kind) {
                if (prop == "sequence")
                    unplayed.insert("picture sequence keys");
                else
                    unknown("the unsupported slot timeline \"" + prop + "\"");
                continue;
            }
            // Each key is copied with its colours as numbered fields, so that keys() can sort and
            // curve them like any other values; the copy carries the time and the curve along.
            Json numbers = Json::array();
            for (auto& k : arr) {
                if (!k.is_object()) throw BadFile{"a key is not an object"};
                Json nk = k;
                if (kind == 1) {
                    nk["c0"] = num(k, "value", 1);
                } else {
                    SkelColour c = colour_of(str(k, dark ? "light" : "color", "FFFFFFFF"));
                    SkelColour dc = colour_of(str(k, "dark", "000000"));
                    float v[7] = {c.r, c.g, c.b, kind == 4 ? c.a : 1, dc.r, dc.g, dc.b};
                    // The fields are packed without gaps: with kind 3 the light alpha is left out
                    // and the dark colour takes c3 to c5, which is where apply_colour looks for
                    // it.
                    int at = 0;
                    for (int j = 0; j < 4; ++j)
                        if (j < kind) nk["c" + std::to_string(at++)] = v[j];
                    if (dark)
                        for (int j = 4; j < 7; ++j)
                            nk["c" + std::to_string(at++)] = v[j];
                }
                numbers.push_back(std::move(nk));
            }
            static const char* const cn[] = {"c0", "c1", "c2", "c3", "c4", "c5", "c6"};
            t.colour_kind = kind;
            t.dark = dark;
            t.colour = keys(numbers, kind + (dark ? 3 : 0), cn, ones);
            end = std::max(end, last_time(t.colour));
            if (!t.colour.empty()) an.slots.push_back(std::move(t));
        }
    }

    // Deform keys: under "deform" by skin, slot and attachment in the older layout, under
    // "attachments" (then "deform") in the newer.
    auto deform = [&](const std::string& skin_name, const std::string& slot_name, const std::string& att_name,
                      const Json& arr) {
        int skin = d.find_skin(skin_name), slot = d.find_slot(slot_name);
        // The attachment is looked up only when both skin and slot exist, since the search needs
        // valid indices.
        int att = skin < 0 || slot < 0 ? -1 : d.skin_attachment(skin, slot, d.attachment_id(att_name));
        if (att < 0 || (d.attachments[att].type != SkelAttachmentType::mesh &&
                        d.attachments[att].type != SkelAttachmentType::boundingbox &&
                        d.attachments[att].type != SkelAttachmentType::clipping)) {
            unknown("the deform of a missing mesh \"" + att_name + "\"");
            return;
        }
        SkelDeformTimeline t;
        t.slot = slot, t.attachment = att;
        std::vector<const Json*> sorted;
        // The keyed value is the key's own index, which apply_deform uses to choose two
        // neighbouring offset lists. They are built from sorted, so offsets[i] belongs to key i.
        t.at = keys(arr, 1, value, zeros, Values::index, &sorted);
        size_t count = d.attachments[att].vertices.size();
        for (const Json* k : sorted) {
            // A key stores only the run of numbers that starts at "offset"; the rest stay zero.
            // With 8 vertex numbers, offset 2 and 3 values, places 2 to 4 are filled. Lists of
            // equal length let the pose mix them element by element.
            std::vector<float> off(count, 0.0f);
            std::vector<float> v = floats(*k, "vertices", "deform of \"" + att_name + "\"");
            int offset = inum(*k, "offset", 0);
            // The sign is tested before the cast, as a negative offset would turn into a huge
            // unsigned number.
            if (offset < 0 || (size_t)offset + v.size() > count)
                throw BadFile{"deform of \"" + att_name + "\" reaches past its vertices"};
            std::copy(v.begin(), v.end(), off.begin() + offset);
            t.offsets.push_back(std::move(off));
        }
        end = std::max(end, last_time(t.at));
        // apply_deform clamps to the last list and so relies on there being at least one.
        if (!t.offsets.empty()) an.deforms.push_back(std::move(t));
    };
    auto sequence = [&](const std::string& skin_name, const std::string& slot_name,
                        const std::string& att_name, const Json& arr) {
        int skin = d.find_skin(skin_name), slot = d.find_slot(slot_name);
        int att = skin < 0 || slot < 0 ? -1 : d.skin_attachment(skin, slot, d.attachment_id(att_name));
        if (att < 0 || d.attachments[att].frames.empty()) {
            unknown("frames of \"" + att_name + "\", which is no picture sequence");
            return;
        }
        if (!arr.is_array()) throw BadFile{"a timeline is not a list"};
        // The position in this list is cast to SkelSequenceMode, so the names must stay in the
        // order of that enum.
        static const char* const modes[] = {"hold",        "once",        "loop",           "pingpong",
                                            "onceReverse", "loopReverse", "pingpongReverse"};
        SkelSequenceTimeline t;
        t.slot = slot, t.attachment = att;
        for (auto& k : arr) {
            if (!k.is_object()) throw BadFile{"a key is not an object"};
            std::string mode = str(k, "mode", "hold");
            auto m = std::find(std::begin(modes), std::end(modes), mode);
            if (m == std::end(modes))
                throw BadFile{"a picture sequence key has an unknown mode \"" + mode + "\""};
            float delay = num(k, "delay", 0);
            // Zero is allowed: frame_at then stays on the key's index.
            if (delay < 0) throw BadFile{"a picture sequence key has a negative delay"};
            t.keys.push_back(
                {time_of(k), SkelSequenceMode(m - std::begin(modes)), inum(k, "index", 0), delay});
            end = std::max(end, t.keys.back().time);
        }
        // frame_at searches these by time and needs them sorted.
        std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& l, auto& r) { return l.time < r.time; });
        if (!t.keys.empty()) an.sequences.push_back(std::move(t));
    };
    // Both layouts nest by skin, slot and attachment and differ only in what lies below: the older
    // has the key list itself, the newer an object of timelines. The walk is shared and f handles
    // the rest.
    auto each_attachment = [&](const Json& by_skin, auto f) {
        for (auto& [skin_name, slots] : by_skin.items()) {
            if (!slots.is_object())
                throw BadFile{"animation \"" + name + "\": deform keys are not an object"};
            for (auto& [slot_name, atts] : slots.items()) {
                if (!atts.is_object())
                    throw BadFile{"animation \"" + name + "\": deform keys are not an object"};
                for (auto& [att_name, v] : atts.items())
                    f(skin_name, slot_name, att_name, v);
            }
        }
    };
    each_attachment(member(a, "deform", Json::value_t::object), deform);
    each_attachment(member(a, "attachments", Json::value_t::object),
                    [&](const std::string& sk, const std::string& sl, const std::string& at, const Json& v) {
                        if (!v.is_object())
                            throw BadFile{"animation \"" + name + "\": attachment keys are not an object"};
                        // Timelines of other names are passed over without a note.
                        for (auto& [prop, arr] : v.items()) {
                            if (prop == "deform")
                                deform(sk, sl, at, arr);
                            else if (prop == "sequence")
                                sequence(sk, sl, at, arr);
                        }
                    });

    for (auto& [ik_name, arr] : member(a, "ik", Json::value_t::object).items()) {
        int ik = find_named(d.iks, ik_name);
        if (ik < 0) {
            unknown("the missing IK constraint \"" + ik_name + "\"");
            continue;
        }
        static const char* const names[] = {"mix", "softness"};
        const float defs[] = {1, 0};
        SkelIkTimeline t;
        t.ik = ik;
        std::vector<const Json*> sorted;
        t.keys = keys(arr, 2, names, defs, Values::plain, &sorted);
        // Bend and flags are kept beside the curves because they step instead of being
        // interpolated. Taking them from sorted keeps them in line with the key index that
        // skel_pose_apply uses to read them.
        for (const Json* k : sorted) {
            t.bend.push_back(flag(*k, "bendPositive", true) ? 1 : -1);
            // Bit 0 is compress and bit 1 is stretch, as skel_pose_apply tests them.
            t.flags.push_back(
                uint8_t((flag(*k, "compress", false) ? 1 : 0) | (flag(*k, "stretch", false) ? 2 : 0)));
        }
        end = std::max(end, last_time(t.keys));
        if (!t.keys.empty()) an.iks.push_back(std::move(t));
    }

    for (auto& [tc_name, arr] : member(a, "transform", Json::value_t::object).items()) {
        int tc = find_named(d.transforms, tc_name);
        if (tc < 0) {
            unknown("the missing transform constraint \"" + tc_name + "\"");
            continue;
        }
        if (!arr.is_array()) throw BadFile{"a timeline is not a list"};
        // The older layout has one mix for x and y and one for both scales.
        Json mixes = Json::array();
        for (auto& k : arr) {
            if (!k.is_object()) throw BadFile{"a key is not an object"};
            Json nk = k;
            float translate = num(k, "translateMix", 1), scale = num(k, "scaleMix", 1);
            // The newer name is tried first, then the older, then 1.
            nk["m0"] = num(k, "mixRotate", num(k, "rotateMix", 1));
            nk["m1"] = num(k, "mixX", translate);
            // A missing y follows x and not the default: "mixX" of 0.5 alone gives 0.5 for both.
            // The y scale follows the x scale in the same way.
            nk["m2"] = num(k, "mixY", nk["m1"].get<float>());
            nk["m3"] = num(k, "mixScaleX", scale);
            nk["m4"] = num(k, "mixScaleY", nk["m3"].get<float>());
            nk["m5"] = num(k, "mixShearY", num(k, "shearMix", 1));
            mixes.push_back(std::move(nk));
        }
        static const char* const names[] = {"m0", "m1", "m2", "m3", "m4", "m5"};
        SkelTransformTimeline t;
        t.constraint = tc;
        // The six fields go straight into the pose's mix array, so m0 to m5 must keep the order of
        // the constraint's setup mixes.
        t.keys = keys(mixes, 6, names, ones);
        end = std::max(end, last_time(t.keys));
        if (!t.keys.empty()) an.transforms.push_back(std::move(t));
    }
    // These two are not played; only their presence is recorded.
    if (!member(a, "path", Json::value_t::object).empty()) unplayed.insert("path constraints");
    if (!member(a, "physics", Json::value_t::object).empty()) unplayed.insert("physics constraints");

    auto order_it = a.find("drawOrder");
    // Both spellings are accepted, and "drawOrder" wins when a file has both.
    if (order_it == a.end()) order_it = a.find("draworder");
    if (order_it != a.end() && !order_it->is_null()) {
        if (!order_it->is_array()) throw BadFile{"\"drawOrder\" has the wrong kind"};
        for (auto& k : *order_it) {
            if (!k.is_object()) throw BadFile{"a draw order key is not an object"};
            SkelDrawOrderKey dk;
            dk.time = time_of(k);
            // A key without offsets yields the setup order, which is how an animation puts the
            // slots back.
            dk.order = draw_order(member(k, "offsets", Json::value_t::array));
            end = std::max(end, dk.time);
            an.draw_order.push_back(std::move(dk));
        }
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
        // Taken only after the list may have grown, since push_back can move the events and leave
        // an earlier reference dangling.
        const SkelEventData& ed = d.events[ek.event];
        ek.time = time_of(k);
        // Fields the key leaves out take the values of the event's declaration.
        ek.int_value = inum(k, "int", ed.int_value);
        ek.float_value = num(k, "float", ed.float_value);
        ek.string_value = str(k, "string", ed.string_value);
        end = std::max(end, ek.time);
        an.events.push_back(ek);
    }
    std::stable_sort(an.events.begin(), an.events.end(), [](auto& l, auto& r) { return l.time < r.time; });
    // Skipped timelines don't count, so keys on an unknown bone can't lengthen the animation.
    an.duration = end;
    d.animations.push_back(std::move(an));
}
} // namespace skel_read
