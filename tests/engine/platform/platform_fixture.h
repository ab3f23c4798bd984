#pragma once
// A fresh save area per test and an empty async queue; helpers to read the queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/platform.h"

class PlatformTest : public ::testing::Test {
  protected:
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("platform_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save");
        save_area_set((root / "save").string());
        packs_area_set("");
        platform_async_queue().clear();
        debug_lines_clear();
    }
    void TearDown() override {
        platform_set(nullptr);
        platform_async_queue().clear();
        std::filesystem::remove_all(root);
    }

    static std::vector<nlohmann::json> take() {
        std::vector<nlohmann::json> out;
        platform_async_drain([&](nlohmann::json m) { out.push_back(std::move(m)); });
        return out;
    }
    static void put(const std::filesystem::path &p, const std::string &text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string get(const std::filesystem::path &p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};
