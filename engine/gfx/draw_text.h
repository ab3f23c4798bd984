#pragma once
// Engine fonts: texts drawn in the draw colour and alpha, aligned on (x, y). Rendered
// strings are cached, so drawing the same text every frame costs one quad.
#include <string>

constexpr int fa_left = 0, fa_center = 1, fa_right = 2;
constexpr int fa_top = 0, fa_middle = 1, fa_bottom = 2;

// The game's fonts are assets numbered from 0: font n is described by the file font_asset_file(n)
// ({"face": family, "size": pixels, "bold", "italic"}) below the assets root, read on first use.
// Fonts made at run time take numbers from first_added_font up.
constexpr int first_added_font = 1000;
std::string font_asset_file(int font);
// A family name ("Noto Sans", "Roboto"...) or the path of a font file; size in pixels.
int font_add(const std::string& name_or_path, double size, bool bold, bool italic);
bool font_exists(int font);
void font_delete(int font);
void draw_set_font(int font); // -1: the default engine font, Noto Sans at 20 pixels
int draw_get_font();
void draw_set_halign(int halign);
void draw_set_valign(int valign);
int draw_get_halign();
int draw_get_valign();

void draw_text(double x, double y, const std::string& text);
void draw_text_transformed(double x, double y, const std::string& text, double xscale, double yscale,
                           double angle);
// sep: distance between lines (-1: the font's own); w: wrap width (-1 or 0: none).
void draw_text_ext(double x, double y, const std::string& text, double sep, double w);
void draw_text_ext_transformed(double x, double y, const std::string& text, double sep, double w,
                               double xscale, double yscale, double angle);
double string_width(const std::string& text);
double string_height(const std::string& text);
double string_width_ext(const std::string& text, double sep, double w);
double string_height_ext(const std::string& text, double sep, double w);

int text_cache_entries(); // how many rendered strings are kept
