#pragma once
// The short interface texts outside the dialogs (parents' corner captions, language names, the
// sibling app's offer), by key and language, with English for a language the table lacks.
#include <string>

// "String name not finded!" for a key the table lacks, whatever the language.
const std::string& get_text(const std::string& key, const std::string& lang);
// In the current language.
const std::string& get_text(const std::string& key);
