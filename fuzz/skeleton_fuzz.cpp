// Skeleton files and their atlases as a downloaded pack may bring them, damaged: read, posed
// through every animation and skin, measured and drawn. The input is the skeleton JSON, then
// optionally a line "%%atlas%%" and the atlas text.
#include <filesystem>

#include "engine/gfx/gfx.h"
#include "engine/gfx/image.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"
#include "engine/skeleton/skeleton_load.h"
#include "fuzz/fuzz_support.h"

namespace {
// Builds the folder once per process and returns the same path afterwards. The 4 by 4 picture
// needs 4 * 4 * 4 = 64 bytes of rgba, hence the 64 in assign.
const std::string& skel_dir() {
    static const std::string d = [] {
        std::string p = fuzz_dir() + "/skel";
        std::filesystem::create_directories(p + "/images");
        Image img;
        img.w = img.h = 4;
        img.rgba.assign(64, 200);
        gfx_internal::image_save_png(p + "/page.png", img);
        gfx_internal::image_save_png(p + "/images/a.png", img);
        return p;
    }();
    return d;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = skel_dir();
    const bool drawing = fuzz_gfx();
    std::string text = fuzz_text(data, size), atlas;
    const std::string mark = "\n%%atlas%%\n";
    // The atlas is copied out before the resize cuts it off the text. Without the mark the whole
    // input is the skeleton and the atlas stays empty.
    if (size_t at = text.find(mark); at != std::string::npos) {
        atlas = text.substr(at + mark.size());
        text.resize(at);
    }
    SkelAtlas parsed;
    std::string err;
    // The atlas is parsed by itself too, so its regions are measured even when the skeleton is
    // refused. The 4 by 4 size is that of the pictures made in skel_dir.
    if (skel_atlas_parse(atlas, parsed, &err))
        for (const SkelAtlasRegion& r : parsed.regions) {
            float u, v;
            skel_atlas_uv(r, 4, 4, 0.5f, 0.5f, u, v);
        }
    fuzz_write(dir + "/s.json", text);
    std::error_code ec;
    // The folder is shared by all inputs, so an atlas left by an earlier one must go, or this
    // skeleton would load beside it.
    if (atlas.empty())
        std::filesystem::remove(dir + "/s.atlas", ec);
    else
        fuzz_write(dir + "/s.atlas", atlas);

    std::shared_ptr<SkeletonData> d = skeleton_data_load(dir + "/s.json", &err);
    if (!d) return 0;
    SkeletonInstance inst(d);
    inst.set_default_mix(0.05); // changes on both tracks blend
    const SkelTransform t{100, 80, 1, -1, 30};
    // The frame opens only after the load has succeeded, so the early return above leaves none
    // open.
    if (drawing) gfx_begin_frame(256, 144);
    auto skins = d->skin_names(), anims = d->animation_names(), bones = d->bone_names(),
         slots = d->slot_names();
    // The bound is inclusive so that a skeleton with no skins still gets one pass. With two skins
    // the third pass keeps the last one set; with five, the first four are used.
    for (size_t s = 0; s <= std::min<size_t>(skins.size(), 3); ++s) {
        if (s < skins.size()) inst.set_skin(skins[s]);
        for (size_t a = 0; a < std::min<size_t>(anims.size(), 6); ++a) {
            inst.set_animation(anims[a]);
            // Track 1 plays the next animation, wrapping round: a lone animation gives (0 + 1) % 1
            // = 0 and runs on both tracks. The loop does not start without animations, so the
            // modulo never divides by zero.
            inst.set_animation(anims[(a + 1) % anims.size()], 1);
            for (double step : {1.0, 7.5, 1000.0, -3.0}) {
                inst.advance(step);
                double l, tp, r, b;
                inst.bounds(t, l, tp, r, b);
                inst.hit_test(t, 100, 80);
                if (drawing) inst.draw(t, 0x8080FF, 0.7);
            }
            // A far frame followed by one more step tests the timeline arithmetic with large
            // numbers.
            inst.set_frame(1e12);
            inst.advance(1);
        }
    }
    BoneState bs;
    for (size_t i = 0; i < std::min<size_t>(bones.size(), 16); ++i) {
        inst.bone_room(bones[i], t, bs);
        inst.set_bone_angle(bones[i], 45);
    }
    for (size_t i = 0; i < std::min<size_t>(slots.size(), 16); ++i) {
        inst.set_slot_colour(slots[i], 0xFF00FF, 0.5);
        inst.set_attachment(slots[i], inst.attachment(slots[i]));
    }
    // Angles, colours and attachments were changed after the last advance, so the pose is worked
    // out again before the final draw.
    inst.update_world();
    if (drawing) {
        inst.draw(t);
        gfx_begin_gui(256, 144);
        gfx_present(256, 144);
    }
    return 0;
}
