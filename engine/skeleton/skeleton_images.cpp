/*
 * Finds the picture behind each region and mesh attachment and works out where the attachment
 * samples it and, for a region, where its corners lie. skel_images_resolve first gives attachments
 * plain uvs, then tries the atlas and falls back to one PNG per attachment if the atlas cannot be
 * read or parsed. Either way SkeletonData::images grows and attachments refer to it by index.
 * Region corners come last, because size and trim may be filled in along the way.
 * skel_picture_files makes the same choice but only lists the paths.
 */
#include "engine/skeleton/skeleton_images.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/gfx/atlas.h"
#include "engine/gfx/decode_pool.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace {
// Keeps the trailing slash so a page name can be appended directly: "a/b/c.atlas" gives "a/b/". A
// path without a slash gives an empty prefix.
std::string dir_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool drawn(const SkelAttachment& a) {
    return a.type == SkelAttachmentType::region || a.type == SkelAttachmentType::mesh;
}

// Region uvs: the corners BL, TL, TR, BR of the picture; mesh uvs: each vertex. `box` (left, top,
// right, bottom) is where a picture of its own sits on a shared page.
void place_uvs(SkelAttachment& a, const SkelAtlasRegion* r, int pw, int ph, const float* box = nullptr) {
    // Turns a position within the picture (0 to 1) into one on its texture. The atlas region wins
    // over the box, and with neither the position passes through unchanged.
    auto map = [&](float lu, float lv, float& u, float& v) {
        if (r)
            skel_atlas_uv(*r, pw, ph, lu, lv, u, v);
        else if (box)
            u = box[0] + lu * (box[2] - box[0]), v = box[1] + lv * (box[3] - box[1]);
        else
            u = lu, v = lv;
    };
    if (a.type == SkelAttachmentType::region) {
        const float lc[8] = {0, 1, 0, 0, 1, 0, 1, 1};
        for (int i = 0; i < 4; ++i)
            map(lc[i * 2], lc[i * 2 + 1], a.corner_uvs[i * 2], a.corner_uvs[i * 2 + 1]);
    } else {
        // Mesh uvs cover the original picture; a trimmed one packed only part of it.
        double sx = 1, sy = 1, ox = 0, oy = 0;
        // For an original 100 wide with 50 packed from offset 20, sx is 2 and ox is 0.4, so u 0.2
        // becomes 0 and u 0.7 becomes 1. offset_y counts from the bottom while v runs down, hence
        // the subtraction from the full height for oy.
        if (r && r->w > 0 && r->h > 0) {
            sx = double(r->width()) / r->w, sy = double(r->height()) / r->h;
            ox = double(r->offset_x) / r->w, oy = double(r->height() - r->offset_y - r->h) / r->h;
        }
        // Mesh uvs are overwritten in place, so a mapping that changes them must run only once per
        // mesh.
        for (size_t i = 0; i + 1 < a.uvs.size(); i += 2)
            map(float(a.uvs[i] * sx - ox), float(a.uvs[i + 1] * sy - oy), a.uvs[i], a.uvs[i + 1]);
    }
}

void report_missing(const SkeletonData& d, const std::string& what) {
    show_debug_message("skeleton " + d.file + ": no picture for " + what + "; it draws nothing");
}

// False sends the caller on to single files. Once the atlas has parsed the result is true, even if
// pages fail to load or regions are absent.
bool resolve_atlas(SkeletonData& d, const std::string& atlas_path) {
    std::string text;
    if (atlas_path.empty() || !file_read_all_abs(atlas_path, text)) return false;
    SkelAtlas atlas;
    std::string err;
    if (!skel_atlas_parse(text, atlas, &err)) {
        show_debug_message("skeleton " + d.file + ": " + atlas_path + ": " + err +
                           "; pictures looked up one by one");
        return false;
    }
    std::string dir = dir_of(atlas_path);
    // The pages are appended after images already present, so page p of the atlas is image first +
    // p.
    int first = (int)d.images.size();
    for (auto& page : atlas.pages) {
        SkelImage img;
        img.file = dir + page;
        img.texture = texture_load_png(img.file, &img.w, &img.h);
        img.pma = atlas.pma[&page - atlas.pages.data()] != 0;
        if (img.texture < 0) report_missing(d, "the atlas page " + img.file);
        // A page that failed to load is added too; skipping it would shift the indices of the
        // pages after it.
        d.images.push_back(img);
    }
    std::map<std::string, bool> reported;
    for (auto& a : d.attachments) {
        if (!drawn(a)) continue;
        const SkelAtlasRegion* r = atlas.find(a.path);
        if (!r) {
            if (!reported[a.path]) report_missing(d, "\"" + a.path + "\" (not in the atlas)");
            reported[a.path] = true;
            continue;
        }
        const SkelImage& page = d.images[first + r->page];
        if (a.type == SkelAttachmentType::region) {
            // An attachment with no size of its own takes the untrimmed picture's size.
            if (a.width == 0 && a.height == 0) a.width = r->width(), a.height = r->height();
            float ow = float(r->width()), oh = float(r->height());
            // Trim holds the packed part's edges as fractions of the original: width 100, offset
            // 20 and packed width 50 give 0.2 and 0.7.
            a.trim[0] = r->offset_x / ow, a.trim[1] = r->offset_y / oh;
            a.trim[2] = (r->offset_x + r->w) / ow, a.trim[3] = (r->offset_y + r->h) / oh;
        }
        if (page.texture >= 0) a.image = first + r->page;
        place_uvs(a, r, page.w, page.h);
    }
    return true;
}

void resolve_files(SkeletonData& d, const std::string& images_dir) {
    // Maps each path to its image index. Failures are entered as well, so a shared missing file is
    // tried and reported once.
    std::map<std::string, int> by_file;
    for (auto& a : d.attachments) {
        if (!drawn(a)) continue;
        std::string file = images_dir + a.path + ".png";
        auto it = by_file.find(file);
        if (it == by_file.end()) {
            SkelImage img;
            img.file = file;
            Image pic;
            std::string err;
            if (gfx_internal::decode_or_load(file, pic, err)) {
                img.region = gfx_internal::atlas_place(pic.rgba.data(), pic.w, pic.h);
                img.on_page = img.region.tex >= 0;
                img.texture = img.region.tex;
                img.w = pic.w;
                img.h = pic.h;
            }
            if (img.texture < 0)
                report_missing(d, "\"" + a.path + "\" (" + file + (err.empty() ? "" : ": " + err) + ")");
            d.images.push_back(img);
            it = by_file.emplace(file, (int)d.images.size() - 1).first;
        }
        const SkelImage& img = d.images[it->second];
        if (img.texture < 0) continue;
        if (a.type == SkelAttachmentType::region && a.width == 0 && a.height == 0)
            a.width = img.w, a.height = img.h;
        a.image = it->second;
        // A picture placed on a shared page is sampled only inside its own box there.
        place_uvs(a, nullptr, img.w, img.h, img.on_page ? img.region.uv : nullptr);
    }
}
} // namespace

std::vector<std::string> skel_picture_files(const SkeletonData& d, const std::string& images_dir,
                                            const std::string& atlas_path) {
    std::vector<std::string> out;
    std::string text;
    SkelAtlas atlas;
    // The parse error is dropped here; the list just falls back to single files, as resolving
    // does.
    if (!atlas_path.empty() && file_read_all_abs(atlas_path, text) &&
        skel_atlas_parse(text, atlas, nullptr)) {
        for (auto& page : atlas.pages)
            out.push_back(dir_of(atlas_path) + page);
        return out;
    }
    // Removes duplicates while keeping the order in which attachments first use each file.
    std::set<std::string> seen;
    for (auto& a : d.attachments)
        if (drawn(a) && seen.insert(images_dir + a.path + ".png").second)
            out.push_back(images_dir + a.path + ".png");
    return out;
}

void skel_region_corners(SkelAttachment& a) {
    double rad = a.rotation * M_PI / 180.0, c = std::cos(rad), s = std::sin(rad);
    // A trimmed picture covers only part of the attachment's rectangle.
    double w = a.width * a.scale_x, h = a.height * a.scale_y;
    // Edges are measured from the rectangle's centre: width 100 at scale 1 with trim 0.2 to 0.7
    // gives l = -30 and r = 20.
    double l = w * (a.trim[0] - 0.5), b = h * (a.trim[1] - 0.5), r = w * (a.trim[2] - 0.5),
           t = h * (a.trim[3] - 0.5);
    const double lc[8] = {l, b, l, t, r, t, r, b};
    for (int i = 0; i < 4; ++i) {
        double x = lc[i * 2], y = lc[i * 2 + 1];
        a.corners[i * 2] = float(a.x + x * c - y * s);
        a.corners[i * 2 + 1] = float(a.y + x * s + y * c);
    }
}

void skel_images_resolve(SkeletonData& d, const std::string& images_dir, const std::string& atlas_path) {
    // With size 1 and no region or box, mesh uvs keep their values here, so the real mapping below
    // still starts from the originals.
    for (auto& a : d.attachments)
        place_uvs(a, nullptr, 1, 1); // defaults while no picture is found
    if (!resolve_atlas(d, atlas_path)) resolve_files(d, images_dir);
    for (auto& a : d.attachments)
        if (a.type == SkelAttachmentType::region) skel_region_corners(a);
}
