/*
 * Reads a skeleton's text atlas into pages and named regions, and maps points of a region's
 * picture to texture coordinates. The parser goes line by line: a line with a colon is a setting
 * for the current page or region, any other is a name, and a blank line makes the next name a
 * page. After the last line it checks that each region fits its original size.
 */
#include "engine/skeleton/skeleton_atlas.h"

#include <cstdlib>
#include <sstream>

namespace {
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// "a, b, c" -> numbers; false when any part is not a number.
bool numbers(const std::string& v, std::vector<int>& out) {
    out.clear();
    std::stringstream ss(v);
    std::string part;
    while (std::getline(ss, part, ',')) {
        part = trim(part);
        if (part.empty()) return false;
        char* end = nullptr;
        long n = std::strtol(part.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so anything left over, as in "12px",
        // makes the list invalid.
        if (*end != '\0') return false;
        out.push_back((int)n);
    }
    return !out.empty();
}
} // namespace

// A linear search in which the first of several equal names wins. The pointer leads into regions
// and does not outlast a change to that list.
const SkelAtlasRegion* SkelAtlas::find(const std::string& name) const {
    for (auto& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

bool skel_atlas_parse(const std::string& text, SkelAtlas& out, std::string* error) {
    // Clears earlier contents first; on failure out keeps whatever was read up to then.
    out = SkelAtlas{};
    std::stringstream ss(text);
    std::string raw;
    bool expect_page = true; // the first name line and every one after a blank line
    SkelAtlasRegion* region = nullptr;
    int line_no = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "atlas line " + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (std::getline(ss, raw)) {
        ++line_no;
        std::string line = trim(raw);
        if (line.empty()) {
            expect_page = true;
            region = nullptr;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (expect_page) {
                out.pages.push_back(line);
                // Grows together with pages, so both share an index, and the pma setting below can
                // write to the last entry.
                out.pma.push_back(0);
                expect_page = false;
                region = nullptr;
            } else {
                out.regions.push_back({});
                // This pointer is replaced at each push, so a vector that moves its elements never
                // leaves it stale.
                region = &out.regions.back();
                region->name = line;
                region->page = (int)out.pages.size() - 1;
            }
            continue;
        }
        if (out.pages.empty()) return fail("a setting before any page");
        // Once a setting has been read, the next name is a region until another blank line comes.
        expect_page = false;
        std::string key = trim(line.substr(0, colon)), val = trim(line.substr(colon + 1));
        // With no region named yet, the setting belongs to the page.
        if (!region) {
            // Of the page settings only premultiplied alpha changes how it draws.
            if (key == "pma") out.pma.back() = val == "true";
            continue;
        }
        std::vector<int> n;
        if (key == "bounds") {
            if (!numbers(val, n) || n.size() != 4) return fail("bad bounds \"" + val + "\"");
            region->x = n[0], region->y = n[1], region->w = n[2], region->h = n[3];
        } else if (key == "xy") {
            if (!numbers(val, n) || n.size() != 2) return fail("bad xy \"" + val + "\"");
            region->x = n[0], region->y = n[1];
        } else if (key == "size") {
            if (!numbers(val, n) || n.size() != 2) return fail("bad size \"" + val + "\"");
            region->w = n[0], region->h = n[1];
        } else if (key == "offsets") {
            if (!numbers(val, n) || n.size() != 4) return fail("bad offsets \"" + val + "\"");
            region->offset_x = n[0], region->offset_y = n[1], region->orig_w = n[2], region->orig_h = n[3];
        } else if (key == "offset") {
            if (!numbers(val, n) || n.size() != 2) return fail("bad offset \"" + val + "\"");
            region->offset_x = n[0], region->offset_y = n[1];
        } else if (key == "orig") {
            if (!numbers(val, n) || n.size() != 2) return fail("bad orig \"" + val + "\"");
            region->orig_w = n[0], region->orig_h = n[1];
        } else if (key == "rotate") {
            int deg = val == "true" ? 90 : val == "false" ? 0 : std::atoi(val.c_str());
            // Brings any angle into 0 to 359: -90 becomes 270 and 450 becomes 90. Only quarter
            // turns pass the next check.
            deg = ((deg % 360) + 360) % 360;
            if (deg % 90) return fail("bad rotate \"" + val + "\"");
            region->degrees = deg;
            region->rotated = deg == 90 || deg == 270;
        }
    }
    if (out.pages.empty()) return fail("no page");
    for (auto& r : out.regions) {
        if (r.w == 0 && r.h == 0 && r.orig_w < 0) continue; // an empty picture draws nothing
        // The sums are made in long long, so large values from the file cannot overflow int and
        // slip through the check.
        if (r.w < 0 || r.h < 0 || r.offset_x < 0 || r.offset_y < 0 ||
            (long long)r.offset_x + r.w > r.width() || (long long)r.offset_y + r.h > r.height()) {
            if (error) *error = "atlas region \"" + r.name + "\" does not fit its original size";
            return false;
        }
    }
    return true;
}

void skel_atlas_uv(const SkelAtlasRegion& r, int pw, int ph, float lu, float lv, float& u, float& v) {
    // A page without a size would mean a division by zero below.
    if (pw <= 0 || ph <= 0) {
        u = v = 0;
        return;
    }
    float px, py;
    switch (r.degrees) {
    case 90: // turned clockwise: the picture's left column is the packed rectangle's top row
        px = r.x + (1 - lv) * r.h, py = r.y + lu * r.w;
        break;
    case 180:
        px = r.x + (1 - lu) * r.w, py = r.y + (1 - lv) * r.h;
        break;
    case 270:
        px = r.x + lv * r.h, py = r.y + (1 - lu) * r.w;
        break;
    default:
        px = r.x + lu * r.w, py = r.y + lv * r.h;
    }
    u = px / pw;
    v = py / ph;
}
