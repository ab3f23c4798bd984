/*
 * Passes the shell's text requests on to the text layer unchanged, except that a negative
 * max_width, such as the default, becomes 0.
 */
#include "shell/text_link.h"

#include "text/dialog_text.h"
#include "text/interface_text.h"
#include "text/text_to_sprite.h"

std::string shell_get_text(const std::string& key) { return get_text(key); }

std::string shell_dialog_text(const std::string& key) { return dialog_text(key); }

int shell_text_to_sprite(const std::string& text, double size, int style, double max_width) {
    return _text_to_sprite(text, size, style, max_width < 0 ? 0 : max_width);
}
