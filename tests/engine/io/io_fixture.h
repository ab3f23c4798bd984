#pragma once
// A fresh save area and assets root per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/io/debug.h"
#include "engine/io/save_area.h"

class IoTest : public ::testing::Test {
  protected:
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("io_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save");
        std::filesystem::create_directories(root / "assets");
        save_area_set((root / "save").string());
        assets_root_set((root / "assets").string());
        packs_area_set("");
        debug_lines_clear();
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path in_save(const std::string &rel) const { return root / "save" / rel; }
    static void put(const std::filesystem::path &p, const std::string &text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string get(const std::filesystem::path &p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool debug_has(const std::string &part) {
        for (const auto &l : debug_lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
