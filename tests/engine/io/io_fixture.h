/*
 * Gives the io tests a common base: SetUp prepares the folders under root, in_save gives direct
 * disk paths under the save folder, and debug_has searches the logged lines.
 */
#pragma once
// A fresh save area and assets root per test, removed afterwards.
#include <string>

#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "tests/support/save_area_test.h"

class IoTest : public SaveAreaTest {
  protected:
    IoTest() : SaveAreaTest("io_test_") {}
    void SetUp() override {
        SaveAreaTest::SetUp();
        std::filesystem::create_directories(root / "assets");
        assets_root_set((root / "assets").string());
    }

    std::filesystem::path in_save(const std::string &rel) const { return root / "save" / rel; }
    // Matches any part of a line, so a test need not know the whole message.
    static bool debug_has(const std::string &part) {
        for (const auto &l : debug_lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
