// The game's own stand-in data: it must load, and the files whose geometry or timing the code
// relies on must be there as the code expects them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/standin/standin_data.h"

using namespace standin;

namespace {

const Entry* find(const StandinData& d, const std::string& file) {
    for (const Entry& e : d.entries)
        if (e.file == file) return &e;
    return nullptr;
}

std::vector<std::string> animations(const Entry* e) {
    std::vector<std::string> names;
    if (const auto* k = e ? std::get_if<Skeleton>(&e->what) : nullptr)
        for (const auto& [name, length] : k->animations)
            names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(StandinPackData, LoadsWithTheFilesTheGameReliesOn) {
    StandinData d;
    ASSERT_NO_THROW(d = load_standin_data(GAME_SOURCE_DIR "/assets/standin"));

    const Entry* fill = find(d, "sprites/spr_load_game_bar_fill.png");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(std::get<Picture>(fill->what).w, 83);
    EXPECT_EQ(std::get<Picture>(fill->what).h, 17);
    const Entry* small = find(d, "sprites/spr_btn_small.png");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(std::get<Picture>(small->what).frames, 2); // normal and selected
    const Entry* logo = find(d, "sprites/spr_start_logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_GT(std::get<Picture>(logo->what).frames, 1);

    for (const char* key : {"train", "fox", "drone", "police_fix", "fishing", "space", "police_race", "ship",
                            "dino", "coloring", "train_fix"})
        EXPECT_EQ(animations(find(d, std::string("UI/menu/") + key + ".json")),
                  (std::vector<std::string>{"action", "idle"}))
            << key;
    EXPECT_EQ(animations(find(d, "sprites/spr_transition.json")),
              (std::vector<std::string>{"end", "idle", "start"}));

    // English is built in; every other language and both content packs are downloads.
    EXPECT_EQ(d.languages.front(), "en");
    EXPECT_TRUE(d.packs.count("games/dino") && d.packs.count("games/space"));
    EXPECT_EQ(d.packs.size(), d.languages.size() - 1 + 2);
    const Entry* map = find(d, "games/dino/background/bg_map.png");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->pack, "games/dino");
    for (const std::string& lang : d.languages)
        EXPECT_NE(find(d, lang + "/common/gc_inspiration_10.ogg"), nullptr) << lang;
}
