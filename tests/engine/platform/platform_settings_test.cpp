/*
 * Checks how platform settings are read from a JSON file and how further values are laid over
 * them. Loading starts from defaults, so a missing or unreadable file still gives usable settings.
 * platform_settings_apply changes only the members it is given and returns false if it had to
 * refuse one.
 */
#include "engine/platform/platform_settings.h"
#include "platform_fixture.h"

TEST_F(PlatformTest, SettingsDefaultsLetTheGamePlay) {
    PlatformSettings s = load_platform_settings((root / "none.json").string());
    EXPECT_EQ(s.os, OS::Android);
    EXPECT_EQ(s.device_lang, "en");
    EXPECT_TRUE(s.online);
    EXPECT_TRUE(s.ad_banner_fill);
    EXPECT_TRUE(s.remote_fetch_ok);
    EXPECT_TRUE(s.remote_values.is_object());
    EXPECT_TRUE(debug_lines().empty()); // a missing file is no error
}

TEST_F(PlatformTest, SettingsFileAndOverrides) {
    put(root / "cfg" / "platform.json",
        R"({"os":"ios","device_lang":"fr","online":false,"installed_apps":["a.b"],
            "remote_values":{"promo_Z2":0},"pack_server":"packs","ad_key_ios":"0123456789",
            "ad_inter_fill":false,"update_answer":"Last_ver","pack_kb_per_frame":4})");
    PlatformSettings s = load_platform_settings((root / "cfg" / "platform.json").string());
    EXPECT_EQ(s.os, OS::iOS);
    EXPECT_EQ(s.device_lang, "fr");
    EXPECT_FALSE(s.online);
    EXPECT_EQ(s.installed_apps, std::vector<std::string>{"a.b"});
    EXPECT_EQ(s.remote_values["promo_Z2"], 0);
    EXPECT_EQ(s.pack_server, (root / "cfg" / "packs").string()); // relative to the file
    EXPECT_EQ(s.ad_key_ios, "0123456789");
    EXPECT_FALSE(s.ad_inter_fill);
    EXPECT_EQ(s.update_answer, "Last_ver");
    EXPECT_EQ(s.pack_kb_per_frame, 4);

    // No base folder is passed, and the absolute pack_server is taken as it stands.
    EXPECT_TRUE(platform_settings_apply(s, {{"os", "windows"}, {"online", true}, {"pack_server", "/srv/p"}}));
    EXPECT_EQ(s.os, OS::Windows);
    EXPECT_TRUE(s.online);
    EXPECT_EQ(s.pack_server, "/srv/p");
}

TEST_F(PlatformTest, SettingsOfTheWrongKindKeepTheirValues) {
    PlatformSettings s;
    // Five members are refused: an unknown name, text for a flag, numbers for app names, a rate of
    // zero and a number for an object. The sixth is valid, yet the call still returns false.
    EXPECT_FALSE(platform_settings_apply(s, {{"os", "amiga"},
                                             {"online", "yes"},
                                             {"installed_apps", {1, 2}},
                                             {"pack_kb_per_frame", 0},
                                             {"remote_values", 3},
                                             {"device_lang", "de"}}));
    EXPECT_EQ(s.os, OS::Android);
    EXPECT_TRUE(s.online);
    EXPECT_TRUE(s.installed_apps.empty());
    EXPECT_EQ(s.pack_kb_per_frame, 256);
    EXPECT_TRUE(s.remote_values.is_object());
    EXPECT_EQ(s.device_lang, "de"); // the good member still applies
    // At least one debug line is expected for each of the five refused members.
    EXPECT_GE(debug_lines().size(), 5u);

    // JSON cut off midway gives the defaults plus a debug line, whereas a missing file stays
    // silent.
    put(root / "broken.json", "{\"os\":");
    PlatformSettings b = load_platform_settings((root / "broken.json").string());
    EXPECT_EQ(b.os, OS::Android);
    EXPECT_NE(debug_lines().back().find("no JSON object"), std::string::npos);
}
