#pragma once
// A fresh save area per test and an empty async queue; helpers to read the queue.
#include <vector>

#include "engine/io/json.h"

#include "engine/platform/platform.h"
#include "tests/support/save_area_test.h"

class PlatformTest : public SaveAreaTest {
  protected:
    PlatformTest() : SaveAreaTest("platform_test_") {}
    void SetUp() override {
        SaveAreaTest::SetUp();
        platform_async_queue().clear();
    }
    void TearDown() override {
        platform_set(nullptr);
        platform_async_queue().clear();
        SaveAreaTest::TearDown();
    }

    static std::vector<nlohmann::json> take() {
        std::vector<nlohmann::json> out;
        platform_async_drain([&](nlohmann::json m) { out.push_back(std::move(m)); });
        return out;
    }
};
