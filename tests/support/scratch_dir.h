#pragma once
// A temporary folder of the running test alone (process, test name and a counter in its name),
// removed when it goes out of scope.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        static std::atomic<int> n{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("scratch_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "none") + "_" +
                std::to_string(n++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};
