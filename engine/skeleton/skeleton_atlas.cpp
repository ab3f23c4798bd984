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
        if (*end != '\0') return false;
        out.push_back((int)n);
    }
    return !out.empty();
}
} // namespace

const SkelAtlasRegion* SkelAtlas::find(const std::string& name) const {
    for (auto& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

bool skel_atlas_parse(const std::string& text, SkelAtlas& out, std::string* error) {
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
                expect_page = false;
                region = nullptr;
            } else {
                out.regions.push_back({});
                region = &out.regions.back();
                region->name = line;
                region->page = (int)out.pages.size() - 1;
            }
            continue;
        }
        if (out.pages.empty()) return fail("a setting before any page");
        expect_page = false;
        if (!region) continue; // page settings (size, format, filter, repeat) need nothing here
        std::string key = trim(line.substr(0, colon)), val = trim(line.substr(colon + 1));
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
        } else if (key == "rotate") {
            region->rotated = val == "true" || val == "90";
        }
    }
    if (out.pages.empty()) return fail("no page");
    return true;
}

void skel_atlas_uv(const SkelAtlasRegion& r, int pw, int ph, float lu, float lv, float& u, float& v) {
    if (pw <= 0 || ph <= 0) {
        u = v = 0;
        return;
    }
    float px, py;
    if (r.rotated) {
        // Turned clockwise: the picture's left column is the packed rectangle's top row.
        px = r.x + (1 - lv) * r.h;
        py = r.y + lu * r.w;
    } else {
        px = r.x + lu * r.w;
        py = r.y + lv * r.h;
    }
    u = px / pw;
    v = py / ph;
}
