#include <chrono>
// Clips on the engine's frame clock: the stand-in promo clip and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/gfx.h"
#include "engine/io/clock.h"
#include "engine/io/save_area.h"
#include "engine/video/ffmpeg_load.h"
#include "engine/video/video.h"
#include "engine/video/video_reader.h"
#include "tests/support/screen_shot.h"
#include "tests/support/test_game.h"

namespace {
const char* const clip = "z2_promo_video.mp4";

int bare_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_video_test";
        return room_register(def);
    }();
    return r;
}

struct Video {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("video_test_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TestGame g{{.boot_game = false, .start_room = bare_room()}};
    Video() {
        std::filesystem::create_directories(dir);
        assets_root_set(GAME_STANDIN_DIR);
    }
    ~Video() {
        video_close_all();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A copy of the clip cut to a fraction of its bytes, as an assets root of its own.
    std::string cut_copy(double part) {
        std::ifstream in(std::string(GAME_STANDIN_DIR) + "/" + clip, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(dir / clip, std::ios::binary)
            << bytes.substr(0, static_cast<size_t>(bytes.size() * part));
        assets_root_set(dir.string());
        return clip;
    }
};

// Whether a library whose file name holds `name` is mapped into this process.
bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

bool any_decoder_library_mapped() {
    return mapped("/libavutil.so") || mapped("/libswscale.so") || mapped("/libavcodec.so") ||
           mapped("/libavformat.so");
}

// Points the decoder's libraries elsewhere while it lives.
struct LibraryNames {
    explicit LibraryNames(const FfmpegNames& n) { ffmpeg_set_names(n); }
    ~LibraryNames() { ffmpeg_set_names(ffmpeg_default_names()); }
};

// Draws the clip over the whole view while it lives.
struct obj_video_test_view : Instance {
    int v = -1;
    void on_draw() override { video_draw(v, 0, 0, 1024, 575); }
};
} // namespace

TEST(Video, TheStandInClipPlaysOnTheFrameClock) {
    Video t;
    t.g.frames(1);
    EXPECT_DOUBLE_EQ(clock_delta_seconds(), 1.0 / 60);
    const double start = clock_ms();
    t.g.frames(6);
    EXPECT_NEAR(clock_ms() - start, 100, 1e-9);

    const int v = video_open(clip, false);
    EXPECT_EQ(video_status(v), VideoStatus::not_ready);
    EXPECT_NEAR(video_length(v), 3.0, 0.001);
    EXPECT_EQ(video_width(v), 326);
    EXPECT_EQ(video_height(v), 272);
    t.g.frames(1);
    ASSERT_EQ(video_status(v), VideoStatus::frame_ready);
    const std::vector<uint8_t> first = video_frame_rgba(v);
    ASSERT_EQ(first.size(), 326u * 272 * 4);
    t.g.frames(30);
    EXPECT_NEAR(video_position(v), 0.5, 1e-6);
    EXPECT_NE(video_frame_rgba(v), first);

    // Drawn stretched over the view: the picture shows the clip's frame.
    auto* view = instance_create<obj_video_test_view>(0, 0);
    view->v = v;
    Shot s = screen_shot(t.g, "video_frame.png");
    ASSERT_GT(s.w, 0);
    const auto& px = video_frame_rgba(v);
    // The last columns are decoded too (the scaler writes rows in wide steps).
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px[(136 * 326 + 325) * 4 + c], px[(136 * 326 + 300) * 4 + c], 12) << c;
    const int at = (230 * 326 + 250) * 4; // right of the bar at half a second, below the number
    const int want = (px[at] << 16) | (px[at + 1] << 8) | px[at + 2];
    const int got = s.at(250 * s.w / 326, 230 * s.h / 272);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR((got >> shift) & 255, (want >> shift) & 255, 12) << shift;

    // Paused, the frame and the position hold.
    video_pause(v);
    const std::vector<uint8_t> held = video_frame_rgba(v);
    const double pos = video_position(v);
    t.g.frames(20);
    EXPECT_EQ(video_frame_rgba(v), held);
    EXPECT_DOUBLE_EQ(video_position(v), pos);
    video_resume(v);
    t.g.frames(10);
    EXPECT_NE(video_frame_rgba(v), held);

    // Played once, it ends at its length and says so once.
    int ends = 0;
    struct Listener : Instance {
        int* ends = nullptr;
        int v = -1;
        void on_async(const nlohmann::json& m) override {
            if (m.value("id", "") == "video" && m.value("event", "") == "end" && m.value("video", 0) == v)
                ++*ends;
        }
    };
    auto* l = instance_create<Listener>(0, 0);
    l->ends = &ends;
    l->v = v;
    t.g.run_until([&] { return video_status(v) == VideoStatus::ended; }, 400);
    EXPECT_EQ(video_status(v), VideoStatus::ended);
    EXPECT_NEAR(video_position(v), 3.0, 0.001);
    t.g.frames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video_frame_rgba(v).empty()); // the last frame stays on show
    video_close(v);
    EXPECT_FALSE(video_exists(v));
    EXPECT_EQ(video_status(v), VideoStatus::failed);
}

TEST(Video, ALoopWrapsToItsStart) {
    Video t;
    const int v = video_open(clip, true);
    t.g.frames(1);
    const std::vector<uint8_t> first = video_frame_rgba(v);
    t.g.frames(180 + 10); // three seconds and a sixth
    EXPECT_EQ(video_status(v), VideoStatus::frame_ready);
    EXPECT_NEAR(video_position(v), 10.0 / 60, 1e-6);
    t.g.frames(165); // just short of the second end: a frame near the end of the clip
    EXPECT_NEAR(video_position(v), 2.9167, 0.001);
    EXPECT_NE(video_frame_rgba(v), first);
    t.g.frames(5);
    EXPECT_LT(video_position(v), 0.05);
    EXPECT_EQ(video_frame_rgba(v), first);
}

TEST(Video, MissingCutOrUnknownFilesFailQuietly) {
    struct Case {
        const char* what;
        double part; // of the stand-in clip's bytes; < 0: a file of its own
        const char* bytes;
    };
    for (Case c :
         {Case{"missing", -1, nullptr}, Case{"empty", 0, nullptr}, Case{"cut to a tenth", 0.1, nullptr},
          Case{"cut in half", 0.5, nullptr}, Case{"not a clip", -1, "\x89PNG\r\n\x1a\n rest of nothing"}}) {
        Video t;
        std::string path = "nothing_here.mp4";
        if (c.part >= 0) {
            path = t.cut_copy(c.part);
        } else if (c.bytes) {
            std::ofstream(t.dir / "odd.mp4", std::ios::binary) << c.bytes;
            assets_root_set(t.dir.string());
            path = "odd.mp4";
        }
        const int v = video_open(path, true);
        t.g.frames(5);
        EXPECT_EQ(video_status(v), VideoStatus::failed) << c.what;
        EXPECT_TRUE(video_frame_rgba(v).empty()) << c.what;
        EXPECT_FALSE(video_draw(v, 0, 0, 10, 10)) << c.what;
        video_close(v);
    }
}

TEST(VideoLibraries, AreMappedFromTheFirstClipToTheRoomChangeAfterTheLast) {
    Video t;
    t.g.frames(2);
    EXPECT_FALSE(any_decoder_library_mapped()); // the engine runs headless without them

    int v = video_open(clip, true);
    EXPECT_TRUE(mapped("/libavformat.so"));
    t.g.frames(3);
    ASSERT_EQ(video_status(v), VideoStatus::frame_ready);
    EXPECT_FALSE(video_frame_rgba(v).empty());

    // A room change with the clip still open keeps them; closing it lets them go at the next.
    room_restart();
    t.g.frames(2);
    EXPECT_TRUE(mapped("/libavformat.so"));
    EXPECT_EQ(video_status(v), VideoStatus::frame_ready);
    video_close(v);
    EXPECT_TRUE(mapped("/libavformat.so"));
    room_restart();
    t.g.frames(2);
    EXPECT_FALSE(any_decoder_library_mapped());

    // Opened again, they decode as the first time.
    v = video_open(clip, false);
    EXPECT_TRUE(mapped("/libavformat.so"));
    EXPECT_NEAR(video_length(v), 3.0, 0.001);
    t.g.frames(30);
    EXPECT_EQ(video_status(v), VideoStatus::frame_ready);
    EXPECT_NEAR(video_position(v), 29.0 / 60, 1e-6);
}

TEST(VideoLibraries, OneThatCannotBeOpenedFailsTheClipOnceAndIsNamed) {
    struct Case {
        const char* what;
        std::string FfmpegNames::*lib;
        const char* file;
        const char* message; // in the debug line
    };
    for (const Case& c :
         {Case{"no avutil", &FfmpegNames::avutil, "libavutil.so.0-absent", "libavutil.so.0-absent"},
          Case{"no avformat", &FfmpegNames::avformat, "libavformat.so.0-absent", "libavformat.so.0-absent"},
          Case{"not the codec library", &FfmpegNames::avcodec, "libz.so.1",
               "libz.so.1 has no avcodec_find_decoder"}}) {
        Video t;
        FfmpegNames names = ffmpeg_default_names();
        names.*c.lib = c.file;
        LibraryNames use(names);
        const int v = video_open(clip, true);
        t.g.frames(3);
        EXPECT_EQ(video_status(v), VideoStatus::failed) << c.what;
        EXPECT_FALSE(video_draw(v, 0, 0, 10, 10)) << c.what;
        EXPECT_FALSE(any_decoder_library_mapped()) << c.what; // what did open is closed again
        const auto& lines = t.g.debug();
        auto naming = [&](const std::string& l) { return l.find("video: cannot load") == 0; };
        ASSERT_EQ(std::count_if(lines.begin(), lines.end(), naming), 1) << c.what;
        EXPECT_NE(std::find_if(lines.begin(), lines.end(), naming)->find(c.message), std::string::npos)
            << c.what << ": " << *std::find_if(lines.begin(), lines.end(), naming);

        // Not tried again for the next clip: it fails the same way, without another line.
        const int w = video_open(clip, true);
        t.g.frames(1);
        EXPECT_EQ(video_status(w), VideoStatus::failed) << c.what;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), naming), 1) << c.what;
    }
    // Pointed back at the real libraries, clips play again.
    Video t;
    const int v = video_open(clip, true);
    t.g.frames(2);
    EXPECT_EQ(video_status(v), VideoStatus::frame_ready);
}

// The menu opens the libraries ahead on a thread of their own; a failure there is said once, by
// the clip that finds it.
TEST(VideoLibraries, APreloadOpensThemAheadAndAFailedOneIsNamedByTheClip) {
    {
        Video t;
        ASSERT_FALSE(any_decoder_library_mapped());
        video_preload();
        for (int i = 0; i < 500 && !mapped("/libavformat.so"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(mapped("/libavformat.so"));
        const int v = video_open(clip, true);
        t.g.frames(3);
        EXPECT_EQ(video_status(v), VideoStatus::frame_ready);
        video_close(v);
        room_restart();
        t.g.frames(2);
        EXPECT_FALSE(any_decoder_library_mapped()) << "let go as after a clip opened on the frame";
    }
    Video t;
    FfmpegNames names = ffmpeg_default_names();
    names.avformat = "libavformat.so.0-absent";
    LibraryNames use(names);
    video_preload();
    const auto& lines = t.g.debug();
    auto naming = [&](const std::string& l) { return l.find("video: cannot load") == 0; };
    const int v = video_open(clip, true); // waits for the preload if it still runs
    t.g.frames(2);
    EXPECT_EQ(video_status(v), VideoStatus::failed);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), naming), 1);
    video_preload(); // a known failure is not tried again
    EXPECT_EQ(video_status(video_open(clip, true)), VideoStatus::failed);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), naming), 1);
}

TEST(VideoLibraries, ReadersOnSeveralThreadsShareOneLoad) {
    Video t; // at its end the libraries are let go again
    std::ifstream in(std::string(GAME_STANDIN_DIR) + "/" + clip, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(any_decoder_library_mapped());
    constexpr int n = 4;
    std::vector<std::vector<uint8_t>> tenth(n);
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&, i] {
            VideoReader r;
            if (!r.open(bytes)) return;
            double at = 0;
            for (int f = 0; f < 10; ++f)
                if (!r.next(tenth[i], at)) return tenth[i].clear();
        });
    for (auto& th : threads)
        th.join();
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(tenth[i].size(), 326u * 272 * 4) << i;
        EXPECT_EQ(tenth[i], tenth[0]) << i;
    }
    EXPECT_TRUE(mapped("/libavformat.so")); // until the next room change
}
