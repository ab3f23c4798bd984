#pragma once
// Font files and the choice of face per text: a family for Latin, Greek and Cyrillic, and a
// fallback chain of script faces (Arabic, Hebrew, Devanagari, Thai, CJK) picked by coverage.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace gfx_internal {
struct FontSpec {
    std::string family = "Noto Sans";
    std::string path; // a font file given by path wins over the family
    int px = 20;
    bool bold = false, italic = false, underline = false;
};
struct ChosenFont {
    TTF_Font* font = nullptr;
    bool rtl = false;
    int px = 0, style = 0;
    const char* script = "Latn";
};
// The face that covers the text best, set up for its size, script and direction. A large font file
// (the CJK collections) has one face, resized for each text; a small one has a face per size.
ChosenFont font_for_text(const FontSpec& spec, const std::string& utf8);
// Sets the face up for this choice again, in case another text has since asked it for another size.
void font_apply(const ChosenFont& chosen);
// Closes the faces that served no text since the frame `before` (a face's tables and glyph
// caches hold megabytes; the CJK collection's most). A text that needs one again reopens it.
void fonts_close_idle(long long before);
int fonts_open_count();
int fonts_open_count(const std::string& file_name); // faces open of the font file so named
// The canonical family for a name ("Roboto" gives "Noto Sans"); empty for an unknown one.
std::string font_family_for(const std::string& name);
} // namespace gfx_internal
