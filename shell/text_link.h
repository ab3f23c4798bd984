#pragma once
// What the shell's labels ask of the text layer.
#include <string>

// The interface text of a key in the current language.
std::string shell_get_text(const std::string& key);
// The dialog-text value of a key in the current language.
std::string shell_dialog_text(const std::string& key);
// A new text sprite (origin at its centre) owned by the caller; -1 when nothing could be drawn.
int shell_text_to_sprite(const std::string& text, double size, int style, double max_width = -1);
