// Saves interrupted at every point: the game killed between writing and renaming, a disk that
// takes no more, a folder that cannot be written. Each time the previous file stays whole and
// loadable, the failure is reported, and the next save that can be made keeps what was lost.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "core/global.h"
#include "core/saved_maps.h"
#include "core/user_data.h"
#include "core/whole_file.h"
#include "engine/io/debug.h"
#include "engine/io/file_text.h"
#include "engine/io/ini_file.h"
#include "engine/io/save_area.h"
#include "engine/io/saved_map.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/platform.h"
#include "tests/support/game_boot.h"

namespace fs = std::filesystem;

namespace {
// One of the game's ways of saving: writes a value (false when it reports a failure) and reads
// the value back from a fresh load of the file ("" when there is none).
struct Saver {
    const char* name;
    const char* file;
    std::function<bool(const std::string&)> save;
    std::function<std::string()> load;
};

bool analytics_sent_since(size_t before, const std::string& name) {
    const auto& r = platform().analytics().records();
    for (size_t i = before; i < r.size(); ++i)
        if (r[i].name == name) return true;
    return false;
}

std::vector<Saver> savers() {
    return {
        {"saved map", "setting.json",
         [](const std::string& v) {
             SavedMap m;
             m.set_text("lang", v);
             m.set_number("run", 3);
             return save_map(m, setting_file);
         },
         [] {
             auto m = SavedMap::load(setting_file);
             return m ? m->get_text("lang") : std::string();
         }},
        {"whole-file text", "healplatf.sav",
         [](const std::string& v) { return file_text_write_all("healplatf.sav", v); },
         [] {
             std::string s;
             return file_text_read_all("healplatf.sav", s) ? s : std::string();
         }},
        {"game save file", "cur_level.sav",
         [](const std::string& v) {
             debug_lines_clear();
             write_file("cur_level.sav", nlohmann::json(v));
             for (auto& l : debug_lines())
                 if (l.find("write_file: cannot write") != std::string::npos) return false;
             return true;
         },
         [] { return read_file("cur_level.sav", ""); }},
        {"user record", user_data_file,
         [](const std::string& v) {
             user_data ud;
             ud.curr_mod = v;
             const size_t before = platform().analytics().records().size();
             ud.set_json();
             return !analytics_sent_since(before, "catch_ud_set_json");
         },
         [] {
             if (!file_exists(user_data_file)) return std::string();
             user_data ud;
             ud.get_json();
             return ud.curr_mod;
         }},
        {"INI file", "options.ini",
         [](const std::string& v) {
             ini_open("options.ini");
             ini_write_string("game", "lang", v);
             return ini_close();
         },
         [] {
             ini_open("options.ini");
             std::string v = ini_read_string("game", "lang", "");
             ini_close();
             return v;
         }},
    };
}

struct SaveArea {
    fs::path dir = fs::temp_directory_path() / ("soak_saves_" + std::to_string(::getpid()));
    SaveArea() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        save_area_set(dir.string());
    }
    ~SaveArea() {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
};

// Writes beyond a few bytes fail as on a full disk; the signal that would end the program is
// ignored, so the write reports the error instead.
struct DiskFull {
    rlimit old{};
    void (*old_handler)(int) = nullptr;
    DiskFull() {
        getrlimit(RLIMIT_FSIZE, &old);
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);
    }
};

// The previous file is whole, the failure was reported, a later save keeps what was lost.
void expect_survives(const Saver& s, const std::function<bool()>& failing_save, const char* how) {
    SCOPED_TRACE(std::string(s.name) + ", " + how);
    ASSERT_TRUE(s.save("first_value"));
    ASSERT_EQ(s.load(), "first_value");
    EXPECT_FALSE(failing_save()) << "the failed save was reported as made";
    EXPECT_EQ(s.load(), "first_value") << "the previous file is not whole";
    EXPECT_TRUE(s.save("second_value"));
    EXPECT_EQ(s.load(), "second_value");
}
} // namespace

TEST(InterruptedSave, KilledBetweenWriteAndRenameLeavesThePreviousFile) {
    for (const Saver& s : savers()) {
        SaveArea area;
        expect_survives(
            s,
            [&] {
                io_fail_before_rename_for_test(true);
                bool ok = s.save("second_value");
                io_fail_before_rename_for_test(false);
                // The half-made save is still beside the file, as after a kill.
                EXPECT_TRUE(fs::exists(area.dir / (std::string(s.file) + ".tmp"))) << s.name;
                return ok;
            },
            "killed before the rename");
    }
}

TEST(InterruptedSave, AFullDiskLeavesThePreviousFile) {
    for (const Saver& s : savers()) {
        SaveArea area;
        expect_survives(
            s,
            [&] {
                DiskFull full;
                return s.save("second_value_that_does_not_fit");
            },
            "disk full");
        EXPECT_FALSE(fs::exists(area.dir / (std::string(s.file) + ".tmp")))
            << s.name << ": a cut-short file stays";
    }
}

TEST(InterruptedSave, AFolderThatCannotBeWrittenLeavesThePreviousFile) {
    for (const Saver& s : savers()) {
        SaveArea area;
        expect_survives(
            s,
            [&] {
                fs::permissions(area.dir, fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
                // The save runs in a child process; one run by the administrator gives up that
                // right first, as the folder would refuse a player.
                const pid_t pid = fork();
                if (pid == 0) {
                    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
                    _exit(s.save("second_value") ? 1 : 0);
                }
                int status = 0;
                waitpid(pid, &status, 0);
                fs::permissions(area.dir, fs::perms::owner_all);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 3) << "could not drop the rights";
                return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            },
            "read-only folder");
    }
}

TEST(InterruptedSave, StartUpAfterAKilledSaveLoadsThePreviousSettings) {
    // Killed while saving the settings: the new file never replaced the old one.
    TestGame g({}, [](const fs::path& save) {
        std::ofstream(save / "first_start.txt") << "kek";
        std::ofstream(save / "setting.json") << R"({"lang":"fr","music":0,"rate":0,"run":5,"sound":1})";
        std::ofstream(save / "setting.json.tmp") << R"({"lang":"de","mus)";
    });
    g.frames(2);
    EXPECT_EQ(global.current_mod, "fr");
    EXPECT_EQ(global.music, 0);
    EXPECT_EQ(global.run_count, 6);
    const nlohmann::json saved = read_json(g.save("setting.json"));
    EXPECT_EQ(saved["run"], 6);
    EXPECT_EQ(saved["lang"], "fr");
}
