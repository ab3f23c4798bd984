/*
 * Tests the JSON helpers at their edges: broken text, bytes that are not UTF-8, and nesting depth.
 * A failed parse shows in both a null result and the ok flag. The helper nested builds bracket
 * texts that probe json_depth_limit from either side.
 */
#include "engine/io/json_util.h"

#include <gtest/gtest.h>

#include "engine/io/json.h"

TEST(JsonUtil, ParseNeverThrowsAndDumpIsOneLine) {
    bool ok = false;
    EXPECT_EQ(json_parse_safe("{\"a\":[1,2]}", ok)["a"][1], 2);
    EXPECT_TRUE(ok);
    for (const char* bad : {"", "{", "{\"a\":1", "nope", "{\"a\":1}}"}) {
        // Starts as true so that a failed parse has to clear it.
        ok = true;
        EXPECT_TRUE(json_parse_safe(bad, ok).is_null()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
    // The byte 0xff cannot occur in valid UTF-8, and a plain nlohmann dump would throw on it by
    // default.
    nlohmann::json j = {{"t", std::string("bad \xff byte")}, {"n", {1, 2}}};
    std::string s = json_dump_safe(j);
    EXPECT_EQ(s.find('\n'), std::string::npos);
    json_parse_safe(s, ok);
    EXPECT_TRUE(ok);
}

namespace {
std::string nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}
} // namespace

TEST(JsonUtil, DocumentsNestedDeeperThanTheLimitAreRefused) {
    bool ok = false;
    json_parse_safe(nested(json_depth_limit), ok);
    EXPECT_TRUE(ok) << "the limit itself is read";
    for (size_t depth : {size_t(json_depth_limit) + 1, size_t(200000)}) {
        ok = true;
        EXPECT_TRUE(json_parse_safe(nested(depth), ok).is_null()) << depth;
        EXPECT_FALSE(ok) << depth;
    }
    // A member counts from the top-level object.
    json_parse_safe("{\"a\":" + nested(json_depth_limit - 1) + "}", ok);
    EXPECT_TRUE(ok);
    json_parse_safe("{\"a\":" + nested(json_depth_limit) + "}", ok);
    EXPECT_FALSE(ok);
    // Brackets inside texts, escaped quotes among them, are no nesting.
    const std::string texts = "{\"t\":\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"}";
    // 1000 + 1 + 1000: the escaped quote counts as one character once parsed.
    EXPECT_EQ(json_parse_safe(texts, ok)["t"].get<std::string>().size(), 2001u);
    EXPECT_TRUE(ok);
    // Closing brackets cannot make room for more depth.
    EXPECT_FALSE(json_depth_within("]]]]" + nested(json_depth_limit + 1)));
    // Two groups side by side, each 10 deep, stay at depth 10 rather than adding up to 20.
    EXPECT_TRUE(json_depth_within(nested(10) + nested(10), 10));
}
