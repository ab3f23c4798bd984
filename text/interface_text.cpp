/*
 * Turns the built-in rows into a map on the first lookup and answers from it by reference. The
 * references point into static data that is not changed after it is built, so callers may keep
 * them.
 */
#include "text/interface_text.h"

#include <map>
#include <vector>

#include "core/global.h"
#include "text/interface_text_table.h"

namespace {
struct Entry {
    std::string en;
    std::map<std::string, std::string> by_lang;
};

// Built once, so a lookup only finds.
const std::map<std::string, Entry>& table() {
    static const std::map<std::string, Entry> t = [] {
        std::map<std::string, Entry> m;
        for (const InterfaceTextRow& row : interface_text_rows) {
            // A key that occurs twice shares one entry, and the later row's texts replace the
            // earlier ones.
            Entry& e = m[row.key];
            e.en = row.en;
            for (size_t i = 0; i < interface_text_langs.size(); ++i)
                e.by_lang[interface_text_langs[i]] = row.texts[i];
        }
        return m;
    }();
    return t;
}
} // namespace

const std::string& get_text(const std::string& key, const std::string& lang) {
    static const std::string not_found = "String name not finded!";
    auto k = table().find(key);
    if (k == table().end()) return not_found;
    auto l = k->second.by_lang.find(lang);
    // English steps in only when the language is not found; an empty text for a known language is
    // returned as it is.
    return l != k->second.by_lang.end() ? l->second : k->second.en;
}

const std::string& get_text(const std::string& key) { return get_text(key, global.current_mod); }
