// The interface and dialog text tables: lookups, fallbacks and the shape of the data.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/global.h"
#include "text/dialog_text.h"
#include "text/dialog_text_table.h"
#include "text/interface_text.h"
#include "text/interface_text_table.h"

// Each row passes its language by hand, so the current one is never set here. The rows tell three
// outcomes apart: a stored text, English for a language the table lacks, and a fixed message for a
// key it lacks.
TEST(InterfaceText, Lookups) {
    global_reset();
    struct Case {
        const char* key;
        const char* lang;
        const char* want;
    };
    const Case cases[] = {
        {"lang_name", "ru", "Русский"},
        {"lang_name", "nl", "English"}, // outside the sixteen: named in English
        {"sound", "en", "Sound"},
        {"Sound", "ru", "String name not finded!"}, // keys match letter case
        {"no_such_key", "XX", "String name not finded!"},
        {"lvl_diff", "zh", ""}, // an empty text is a text, not a gap
        {"install", "fr", "INSTALLEZ !"},
        {"privacy_policy", "ar", "سياسسياسة الخصوصية"}, // kept as shipped
        {"lang_name", "fa", "فارْسِى"},
        {"settings", "ro", "Settings"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get_text(c.key, c.lang), c.want) << c.key << " / " << c.lang;
    // The zh row above is empty, so these two show that lvl_diff is blank for some languages only,
    // and that ru reads its own text and not the English one.
    EXPECT_NE(get_text("lvl_diff", "ru"), "");
    EXPECT_NE(get_text("lvl_diff", "ru"), get_text("lvl_diff", "en"));
}

TEST(InterfaceText, CurrentLanguageIsReadAtTheCall) {
    global_reset();
    EXPECT_EQ(global.current_mod, "XX");
    EXPECT_EQ(get_text("sound"), "Sound");
    // Nothing is reloaded after this assignment: the next call must already answer in German,
    // while a language passed as an argument still wins over the current one.
    global.current_mod = "de";
    EXPECT_EQ(get_text("sound"), "Ton");
    EXPECT_EQ(get_text("lang_name", "ru"), "Русский");
}

TEST(InterfaceText, EveryKeyHasItsSixteenLanguages) {
    std::set<std::string> keys;
    for (const InterfaceTextRow& row : interface_text_rows) {
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        // A std::string cannot be built from a null pointer, so the null checks are ASSERTs that
        // end the test before the conversions below.
        ASSERT_NE(row.en, nullptr);
        EXPECT_NE(std::string(row.en), "") << row.key;
        for (size_t i = 0; i < row.texts.size(); ++i)
            ASSERT_NE(row.texts[i], nullptr) << row.key << " " << i;
        int empty = 0;
        for (const char* t : row.texts)
            empty += std::string(t).empty();
        // Only the difficulty caption lacks texts, in six languages.
        EXPECT_EQ(empty, std::string(row.key) == "lvl_diff" ? 6 : 0) << row.key;
    }
    // Fifteen distinct keys here and fifteen distinct names found below make the two sets equal. A
    // key added to the table breaks this count.
    EXPECT_EQ(keys.size(), 15u);
    for (const char* k : {"lang", "lang_name", "sound", "music", "settings", "privacy_policy", "terms_of_use",
                          "get_offerwall", "install_to_play", "install", "another_games", "lvl_diff",
                          "open_after", "roadmap", "skip"})
        EXPECT_TRUE(keys.count(k)) << k;
    std::set<std::string> langs(interface_text_langs.begin(), interface_text_langs.end());
    EXPECT_EQ(langs.size(), 16u);
    EXPECT_FALSE(langs.count("en"));
}

TEST(DialogText, ColumnsByLanguage) {
    struct Case {
        const char* lang;
        const char* key;
        const char* want;
    };
    const Case cases[] = {
        {"XX", "ok", "Ok"},
        {"en", "exit", "Are you sure you want to quit?"},
        {"ru", "exit", "Вы уверены, что хотите выйти?"},
        {"nl", "ok", "Oké"}, // a column this table has and the interface table lacks
        {"ro", "rate_it", "Evaluați!"},
        {"he", "no_internet", "Oops. No internet connection!"},
        {"ja", "rate_us", "Rate us"},
        {"fr", "other_games", "D’autres jeux"},
        {"th", "no_internet", "อุ๊ปส์  ไม่มีการเชื่อมต่ออินเทอร์เน็ต!"},
        {"uk", "like_game", "Подобаєтся гра?"},
    };
    for (const Case& c : cases) {
        // qel_scr_loc_text takes no language, so the case sets it through the global before the
        // call. The reset keeps the state of one case out of the next.
        global_reset();
        global.current_mod = c.lang;
        std::vector<std::string> keys, vals;
        qel_scr_loc_text(keys, vals);
        // The two vectors are parallel: the position of a key is used to index vals. Equal sizes
        // and a found key must both hold before that.
        ASSERT_EQ(keys.size(), vals.size());
        auto it = std::find(keys.begin(), keys.end(), c.key);
        ASSERT_NE(it, keys.end()) << c.key;
        EXPECT_EQ(vals[it - keys.begin()], c.want) << c.lang << " / " << c.key;
        // The rebuild gives exactly what the first build gives, keys untouched.
        std::vector<std::string> again = {"stale"};
        // The vector starts with an entry of its own, so a rebuild that appended instead of
        // replacing would come out one longer and fail.
        qel_scr_change_loc(again);
        EXPECT_EQ(again, vals) << c.lang;
    }
}

TEST(DialogText, TableShape) {
    std::set<std::string> keys;
    for (const DialogTextRow& row : dialog_text_rows) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        for (const char* v : row.values)
            EXPECT_NE(std::string(v), "") << row.key;
    }
    EXPECT_EQ(keys.size(), 29u);
    // dialog_text_english is a position in dialog_text_langs, so moving the English column without
    // changing it fails here.
    EXPECT_EQ(std::string(dialog_text_langs[dialog_text_english]), "en");
}
