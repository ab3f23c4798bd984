#pragma once
// A fresh save area per test in its own temporary folder (named after the test), no packs area
// and no debug lines; the folder is removed afterwards. Header only: it needs nothing beyond
// engine_io, so the engine's own tests can use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/io/debug.h"
#include "engine/io/save_area.h"

class SaveAreaTest : public ::testing::Test {
  protected:
    // prefix tells the test folders of one suite from another's.
    explicit SaveAreaTest(std::string prefix) : prefix_(std::move(prefix)) {}

    std::filesystem::path root; // the save area is root / "save"

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               (prefix_ + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save");
        save_area_set((root / "save").string());
        packs_area_set("");
        debug_lines_clear();
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static void put(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string get(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string prefix_;
};
