#pragma once
// A copy of the stand-in pack with some files taken out, as a phone has it after a cut-off
// download or a full disk. The copy is made of hard links, so it costs no pixels; it lives in a
// folder of the running test alone and is removed when it goes out of scope.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/io/save_area.h"
#include "tests/support/scratch_dir.h"

struct PackWithout {
    ScratchDir scratch;
    std::filesystem::path dir;
    // `files` are paths relative to the pack's root (downloaded packs are under "packs/").
    explicit PackWithout(std::initializer_list<std::string> files) {
        namespace fs = std::filesystem;
        dir = scratch.path / "pack";
        fs::copy(GAME_STANDIN_DIR, dir, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        for (const auto& f : files) {
            const bool removed = fs::remove(dir / f);
            EXPECT_TRUE(removed) << f << " is not in the stand-in pack";
        }
    }
    // Sets the copy as the assets root; fits TestGame's prepare step.
    void use() const { assets_root_set(dir.string()); }
    // A fixture's own prepare step, then the copy as the assets root.
    std::function<void(const std::filesystem::path&)>
    after(std::function<void(const std::filesystem::path&)> prepare) const {
        return [this, prepare = std::move(prepare)](const std::filesystem::path& p) {
            if (prepare) prepare(p);
            use();
        };
    }
};
