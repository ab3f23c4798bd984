#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sprite_store.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_store.h"

#include "engine/io/debug.h"
#include "gfx_fixture.h"

using namespace gfxtest;

namespace {
// Three frames of 4 x 3; frame f has one opaque pixel at (f + 1, f) and the rest transparent.
std::string strip_png() {
    return write_png("strip.png", 12, 3, [](int x, int y) {
        int f = x / 4, lx = x % 4;
        return lx == f + 1 && y == f ? rgba(255, 0, 0, 255) : 0u;
    });
}

void expect_box(int spr, int l, int t, int r, int b) {
    EXPECT_EQ(sprite_get_bbox_left(spr), l);
    EXPECT_EQ(sprite_get_bbox_top(spr), t);
    EXPECT_EQ(sprite_get_bbox_right(spr), r);
    EXPECT_EQ(sprite_get_bbox_bottom(spr), b);
}

// A new transparent surface of w x h with only frame `frame` of the sprite drawn on it at (x, y).
int drawn_alone(int spr, int w, int h, double x, double y, double frame = 0) {
    const int out = surface_create(w, h);
    surface_set_target(out);
    draw_clear_alpha(0, 0);
    draw_sprite(spr, frame, x, y);
    surface_reset_target();
    return out;
}
} // namespace

using SpriteLoad = Gfx;

TEST_F(SpriteLoad, StripHasItsFramesAndUnionBoundingBox) {
    int s = sprite_add(strip_png(), 3, 1.5, 0.25);
    ASSERT_GE(s, 0);
    EXPECT_EQ(sprite_get_number(s), 3);
    EXPECT_EQ(sprite_get_width(s), 4);
    EXPECT_EQ(sprite_get_height(s), 3);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 1.5);
    EXPECT_DOUBLE_EQ(sprite_get_yoffset(s), 0.25);
    // Opaque pixels at (1,0), (2,1), (3,2) over the three frames.
    EXPECT_EQ(sprite_get_bbox_left(s), 1);
    EXPECT_EQ(sprite_get_bbox_top(s), 0);
    EXPECT_EQ(sprite_get_bbox_right(s), 3);
    EXPECT_EQ(sprite_get_bbox_bottom(s), 2);

    // Each frame draws its own pixels; frame numbers wrap round the count.
    target(4, 3);
    draw_sprite_ext(s, 4, 1.5, 0.25, 1, 1, 0, 0xFFFFFF, 1); // frame 1
    EXPECT_TRUE(near(px(2, 1), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(px(1, 0), 0));
    sprite_delete(s);
}

TEST_F(SpriteLoad, FullyTransparentPictureBoxesItsWholeArea) {
    int s = sprite_add(write_png("clear.png", 5, 2, [](int, int) { return 0u; }));
    ASSERT_GE(s, 0);
    EXPECT_EQ(sprite_get_bbox_left(s), 0);
    EXPECT_EQ(sprite_get_bbox_right(s), 4);
    EXPECT_EQ(sprite_get_bbox_bottom(s), 1);
    sprite_delete(s);
}

// The box scan skips what cannot widen the box; each case puts the deciding pixel where a scan
// that stops too early would miss it.
TEST(OpaqueBox, EveryExtremeCountsWhereverItLies) {
    struct Case {
        const char* what;
        int frames;
        std::vector<std::pair<int, int>> opaque; // picture coordinates, frames side by side
        int l, t, r, b;
    };
    const Case cases[] = {
        {"one pixel", 1, {{3, 2}}, 3, 2, 3, 2},
        {"leftmost below the rightmost", 1, {{5, 0}, {1, 4}}, 1, 0, 5, 4},
        {"widest in a middle row", 1, {{3, 0}, {0, 2}, {6, 2}, {3, 4}}, 0, 0, 6, 4},
        {"corners only", 1, {{0, 0}, {6, 4}}, 0, 0, 6, 4},
        {"a later frame widens it", 2, {{2, 1}, {7 + 1, 3}, {7 + 5, 1}}, 1, 1, 5, 3},
        {"an empty frame between", 3, {{3, 1}, {14 + 4, 2}}, 3, 1, 4, 2},
    };
    for (const Case& c : cases) {
        Image img;
        img.w = 7 * c.frames;
        img.h = 5;
        img.rgba.assign(size_t(img.w) * img.h * 4, 0);
        for (auto [x, y] : c.opaque)
            img.px(x, y)[3] = 1;
        int l, t, r, b;
        EXPECT_TRUE(gfx_internal::image_opaque_bbox(img, 0, 0, 7, 5, l, t, r, b, c.frames)) << c.what;
        EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({c.l, c.t, c.r, c.b})) << c.what;
    }
}

TEST_F(SpriteLoad, FailuresAnswerMinusOneWithADebugLine) {
    debug_lines_clear();
    EXPECT_EQ(sprite_add((temp_dir() / "missing.png").string()), -1);
    std::string junk = (temp_dir() / "junk.png").string();
    FILE* f = fopen(junk.c_str(), "wb");
    fputs("not a png", f);
    fclose(f);
    EXPECT_EQ(sprite_add(junk), -1);
    EXPECT_EQ(sprite_add(write_png("narrow.png", 2, 2, [](int, int) { return 0xFFFFFFFFu; }), 3), -1);
    ASSERT_EQ(debug_lines().size(), 3u);
    EXPECT_NE(debug_lines()[0].find("missing.png"), std::string::npos);
}

// Damaged files: another format's under a picture's name, a PNG claiming a size nothing could
// hold, one with no pixels, one whose chunk claims more bytes than the file has (which the decoder
// would read through for seconds), a folder. Each is refused before anything is decoded.
TEST_F(SpriteLoad, DamagedFilesAreRefusedBeforeDecoding) {
    const std::string good = write_png("good.png", 3, 2, [](int, int) { return 0xFFFFFFFFu; });
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto with_size = [&](uint32_t w, uint32_t h) {
        std::string b = bytes;
        for (int i = 0; i < 4; ++i) {
            b[16 + i] = char(w >> (24 - 8 * i));
            b[20 + i] = char(h >> (24 - 8 * i));
        }
        return b;
    };
    const struct {
        const char* name;
        std::string data;
        const char* error;
    } cases[] = {
        {"xcf", std::string("gimp xcf S\0\0\0\0\0\1\0\0\0\1\x8d\xf1\x1b", 23), "not a PNG picture"},
        {"huge", with_size(60000, 60000), "picture too large: 60000x60000"},
        {"wide", with_size(100000, 1), "picture too large"},
        {"empty", with_size(0, 5), "picture has no pixels"},
        {"short", bytes.substr(0, 20), "not a PNG picture"},
        {"long_chunk", bytes.substr(0, 33) + std::string("\x7e\x6e\x69\x6c#ucd", 8) + std::string(40, 'x'),
         "a chunk runs past the end of the file"},
    };
    for (const auto& c : cases) {
        const std::string path = (temp_dir() / (std::string(c.name) + ".png")).string();
        std::ofstream(path, std::ios::binary) << c.data;
        Image img;
        std::string err;
        EXPECT_FALSE(gfx_internal::image_load_png(path, img, err)) << c.name;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(sprite_add(path), -1) << c.name;
    }
    Image img;
    std::string err;
    EXPECT_FALSE(gfx_internal::image_load_png(temp_dir().string(), img, err));
    EXPECT_NE(err.find("not a picture file"), std::string::npos) << err;
    EXPECT_TRUE(gfx_internal::image_load_png(good, img, err)) << err;
}

TEST_F(SpriteLoad, HandlesAreNeverReusedAndDeletedOnesAreGone) {
    std::string path = write_png("one.png", 2, 2, [](int, int) { return 0xFF00FF00u; });
    std::set<int> seen;
    int before = sprite_count();
    for (int i = 0; i < 20; ++i) {
        int s = sprite_add(path);
        ASSERT_TRUE(seen.insert(s).second) << "handle " << s << " handed out twice";
        sprite_delete(s);
        EXPECT_FALSE(sprite_exists(s));
    }
    EXPECT_EQ(sprite_count(), before);
    // Using a deleted handle is a reported no-op.
    debug_lines_clear();
    int gone = *seen.begin();
    sprite_delete(gone);
    draw_sprite(gone, 0, 0, 0);
    sprite_set_offset(gone, 1, 1);
    EXPECT_EQ(sprite_get_width(gone), 0);
    EXPECT_EQ(debug_lines().size(), 3u);
}

TEST_F(SpriteLoad, DuplicateSharesPicturesAndSkeletonButNotTheOrigin) {
    int s = sprite_add(write_png("dup.png", 2, 2, [](int, int) { return rgba(0, 0, 255, 255); }), 1, 1, 1);
    auto skel = std::shared_ptr<SkeletonData>(reinterpret_cast<SkeletonData*>(new int(7)),
                                              [](SkeletonData* p) { delete reinterpret_cast<int*>(p); });
    sprite_set_skeleton(s, skel);
    EXPECT_TRUE(sprite_is_skeletal(s));
    int d = sprite_duplicate(s);
    EXPECT_NE(d, s);
    EXPECT_EQ(sprite_get_skeleton(d), skel);
    EXPECT_TRUE(sprite_is_skeletal(d));
    sprite_set_offset(d, 0, 0);
    EXPECT_DOUBLE_EQ(sprite_get_xoffset(s), 1);
    // A failed read makes the copy a plain picture again.
    sprite_set_skeleton(d, nullptr);
    EXPECT_FALSE(sprite_is_skeletal(d));
    // Deleting the original leaves the copy's pictures drawable.
    sprite_delete(s);
    target(2, 2);
    draw_sprite(d, 0, 0, 0);
    EXPECT_TRUE(near(px(1, 1), rgba(0, 0, 255, 255)));
    sprite_delete(d);
}

TEST_F(SpriteLoad, BuiltInSpritesExistAndAreKept) {
    for (int s : {spr_gear, spr_error, skeleton_fake, spr_sprite_kind_spine_mesh}) {
        ASSERT_TRUE(sprite_exists(s));
        sprite_delete(s);
        EXPECT_TRUE(sprite_exists(s));
    }
    EXPECT_TRUE(sprite_is_skeletal(spr_sprite_kind_spine_mesh));
    EXPECT_EQ(sprite_get_skeleton(spr_sprite_kind_spine_mesh), nullptr);
    EXPECT_FALSE(sprite_is_skeletal(spr_gear));
    EXPECT_FALSE(sprite_is_skeletal(skeleton_fake));
    // A copy of the error picture is an ordinary sprite.
    int copy = sprite_duplicate(spr_error);
    sprite_delete(copy);
    EXPECT_FALSE(sprite_exists(copy));
    // The gear is a picture with transparent corners and an opaque rim.
    target(64, 64);
    draw_sprite(spr_gear, 0, 32, 32);
    EXPECT_EQ(px(0, 0) >> 24, 0u);
    EXPECT_EQ(px(32, 32 - 15) >> 24, 255u);
}

TEST_F(SpriteLoad, SpriteFromSurfaceRegionKeepsPixelsAndOrigin) {
    target(8, 8);
    draw_set_colour(0x0000FF);
    draw_rectangle(2, 3, 5, 5, false); // red on 3 x 2 pixels
    surface_reset_target();
    int s = sprite_create_from_surface(surf, 1, 2, 5, 4, 2.5, 1);
    ASSERT_GE(s, 0);
    EXPECT_EQ(sprite_get_width(s), 5);
    EXPECT_EQ(sprite_get_height(s), 4);
    expect_box(s, 1, 1, 3, 2);
    // Origin (2.5, 1): drawn at (2.5, 1) its top-left lands on (0, 0).
    const int out = drawn_alone(s, 8, 8, 2.5, 1);
    EXPECT_TRUE(near(surface_getpixel_ext(out, 1, 1), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 3, 2), rgba(255, 0, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 0, 0), 0));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 4, 2), 0));
    // A region outside the surface gives no sprite.
    EXPECT_EQ(sprite_create_from_surface(surf, 9, 9, 2, 2, 0, 0), -1);
    surface_free(out);
    sprite_delete(s);
}

// A picture too large for a page is copied into a texture of its own; drawing on the surface
// afterwards leaves it as it was, and its box still comes from its own pixels.
TEST_F(SpriteLoad, LargeSpriteFromSurfaceIsAKeptCopyWithItsBox) {
    target(700, 300);
    draw_set_colour(0x00FF00);
    draw_rectangle(600, 250, 640, 270, false); // green on x 600..639, y 250..269
    surface_reset_target();
    const int s = sprite_create_from_surface(surf, 10, 20, 650, 260, 0, 0);
    ASSERT_GE(s, 0);
    surface_set_target(surf);
    draw_clear_alpha(0x0000FF, 1);
    surface_reset_target();
    expect_box(s, 590, 230, 629, 249);
    const int dup = sprite_duplicate(s);
    expect_box(dup, 590, 230, 629, 249);
    const int out = drawn_alone(s, 650, 260, 0, 0);
    EXPECT_TRUE(near(surface_getpixel_ext(out, 590, 230), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 629, 249), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 630, 249), 0));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 0, 0), 0));
    surface_free(out);
    sprite_delete(dup);
    sprite_delete(s);
}

// A sprite that takes a surface over: the surface is gone, the pixels and their box are the
// sprite's. The drawing surface and a missing one are refused.
TEST_F(SpriteLoad, SpriteTakingASurfaceKeepsItsPixels) {
    target(600, 40);
    draw_set_colour(0x00FF00);
    draw_rectangle(550, 10, 560, 30, false); // green on x 550..559, y 10..29
    surface_reset_target();
    const int s = sprite_take_surface(surf, 0, 0);
    ASSERT_GE(s, 0);
    EXPECT_FALSE(surface_exists(surf));
    EXPECT_EQ(sprite_get_width(s), 600);
    EXPECT_EQ(sprite_get_height(s), 40);
    expect_box(s, 550, 10, 559, 29);
    const int out = drawn_alone(s, 600, 40, 0, 0);
    EXPECT_TRUE(near(surface_getpixel_ext(out, 550, 10), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 559, 29), rgba(0, 255, 0, 255)));
    EXPECT_TRUE(near(surface_getpixel_ext(out, 549, 10), 0));
    surface_free(out);
    sprite_delete(s);
    EXPECT_EQ(sprite_take_surface(application_surface, 0, 0), -1);
    EXPECT_TRUE(surface_exists(application_surface));
    EXPECT_EQ(sprite_take_surface(surf, 0, 0), -1);
}

TEST_F(SpriteLoad, SmallPicturesShareAPageLargeOnesHaveTheirOwnTexture) {
    std::string small = write_png("small.png", 10, 10, [](int, int) { return 0xFF0000FFu; });
    int a = sprite_add(small), b = sprite_add(small);
    int big = sprite_add(write_png("wide.png", 600, 4, [](int, int) { return 0xFF00FF00u; }));
    int ta, tb, tbig;
    float ua[4], ub[4], ubig[4];
    ASSERT_TRUE(sprite_get_frame_texture(a, 0, ta, ua));
    ASSERT_TRUE(sprite_get_frame_texture(b, 0, tb, ub));
    ASSERT_TRUE(sprite_get_frame_texture(big, 0, tbig, ubig));
    EXPECT_EQ(ta, tb);
    EXPECT_TRUE(ua[0] != ub[0] || ua[1] != ub[1]); // different places on the page
    EXPECT_NE(tbig, ta);
    EXPECT_EQ(ubig[0], 0.0f);
    EXPECT_EQ(ubig[1], 0.0f);
    EXPECT_EQ(ubig[2], 1.0f);
    EXPECT_EQ(ubig[3], 1.0f);
    EXPECT_EQ(sprite_get_texture(big, 0), tbig);
    EXPECT_FALSE(sprite_get_frame_texture(-7, 0, ta, ua));
    for (int s : {a, b, big})
        sprite_delete(s);
}

namespace {
// Every pixel of frame `frame` of the sprite, drawn alone at the top left of a w x h surface.
std::vector<uint32_t> drawn_pixels(int spr, double frame, int w, int h) {
    const int out = drawn_alone(spr, w, h, 0, 0, frame);
    std::vector<uint32_t> all;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            all.push_back(surface_getpixel_ext(out, x, y));
    surface_free(out);
    return all;
}

bool released(int spr) { return gfx_internal::sprite_data(spr)->frames->released; }
} // namespace

// A picture kept for the run gives its texture place back at a room change once it has gone
// undrawn for two seconds, and draws the same pixels when it comes back; one drawn lately stays.
// On a page (a strip of frames) and with a texture of its own alike.
TEST_F(SpriteLoad, AKeptPictureGivesItsPlaceBackWhenIdleAndDrawsTheSameAgain) {
    const struct {
        int w, h, frames;
    } cases[] = {{12, 3, 3}, {600, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        const std::string path = write_png("kept" + std::to_string(c.w) + ".png", c.w, c.h, [](int x, int y) {
            return rgba(x * 7 % 256, y * 50 % 256, (x + y) % 2 ? 255 : 0, 40 + x % 200);
        });
        const std::string other_path = write_png("drawn.png", 2, 2, [](int, int) { return 0xFFFFFFFFu; });
        const int kept = sprite_add(path, c.frames), drawn = sprite_add(other_path);
        ASSERT_GE(kept, 0);
        sprite_set_reloadable(kept, path);
        sprite_set_reloadable(drawn, other_path);
        const int fw = c.w / c.frames;
        const std::vector<uint32_t> before = drawn_pixels(kept, c.frames - 1, fw, c.h);
        const int textures = gfx_internal::texture_count();

        gfx_release_idle();
        EXPECT_FALSE(released(kept)) << "drawn this frame";
        for (int f = 0; f < 121; ++f) {
            gfx_begin_frame(window_w, window_h);
            drawn_pixels(drawn, 0, 2, 2);
        }
        gfx_release_idle();
        EXPECT_TRUE(released(kept));
        EXPECT_FALSE(released(drawn));
        if (c.w > 512) {
            EXPECT_EQ(gfx_internal::texture_count(), textures - 1) << "its own texture went";
        }
        // Its size and box stay known without reading the file.
        EXPECT_EQ(sprite_get_width(kept), fw);
        EXPECT_EQ(drawn_pixels(kept, c.frames - 1, fw, c.h), before);
        EXPECT_FALSE(released(kept));
        sprite_delete(kept);
        sprite_delete(drawn);
    }
}

// Asked for its texture or its pixels, a released picture is read again first; a file gone by
// then leaves it empty with the loader's debug line, and nothing else breaks.
TEST_F(SpriteLoad, AReleasedPictureIsReadAgainWhenAskedForAndAGoneFileLeavesItEmpty) {
    const std::string path = write_png("asked.png", 4, 4, [](int x, int) { return x < 2 ? 0xFFFFFFFFu : 0u; });
    const int spr = sprite_add(path);
    sprite_set_reloadable(spr, path);
    auto idle = [] {
        for (int f = 0; f < 121; ++f)
            gfx_begin_frame(window_w, window_h);
        gfx_release_idle();
    };
    idle();
    ASSERT_TRUE(released(spr));
    EXPECT_TRUE(sprite_pixel_opaque(spr, 0, 1, 1));
    EXPECT_FALSE(sprite_pixel_opaque(spr, 0, 3, 1));
    idle();
    ASSERT_TRUE(released(spr));
    EXPECT_TRUE(texture_exists(sprite_get_texture(spr, 0)));
    EXPECT_FALSE(released(spr));

    idle();
    ASSERT_TRUE(released(spr));
    std::filesystem::remove(path);
    debug_lines_clear();
    EXPECT_EQ(drawn_pixels(spr, 0, 4, 4), std::vector<uint32_t>(16, 0u));
    ASSERT_EQ(debug_lines().size(), 1u);
    EXPECT_NE(debug_lines()[0].find("sprite_add: cannot load"), std::string::npos);
    EXPECT_NE(debug_lines()[0].find("asked.png"), std::string::npos);
    EXPECT_EQ(drawn_pixels(spr, 0, 4, 4), std::vector<uint32_t>(16, 0u)) << "once: no line each frame";
    EXPECT_EQ(debug_lines().size(), 1u);
    sprite_delete(spr);
}
