#include "engine/io/json_util.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

TEST(JsonUtil, ParseNeverThrowsAndDumpIsOneLine) {
    bool ok = false;
    EXPECT_EQ(json_parse_safe("{\"a\":[1,2]}", ok)["a"][1], 2);
    EXPECT_TRUE(ok);
    for (const char *bad : {"", "{", "{\"a\":1", "nope", "{\"a\":1}}"}) {
        ok = true;
        EXPECT_TRUE(json_parse_safe(bad, ok).is_null()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
    nlohmann::json j = {{"t", std::string("bad \xff byte")}, {"n", {1, 2}}};
    std::string s = json_dump_safe(j);
    EXPECT_EQ(s.find('\n'), std::string::npos);
    json_parse_safe(s, ok);
    EXPECT_TRUE(ok);
}
