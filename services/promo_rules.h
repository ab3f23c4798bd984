#pragma once
// The sibling app's promotion: its texts and pictures by language and the countdown's text.
#include <string>

// The value as text with the pad in front until it is at least length long.
std::string string_pad_left(const std::string& value, int length, const std::string& pad);
std::string string_pad_left(double value, int length, const std::string& pad);
// "mm:ss" of the seconds left (whole seconds, counted down; never below 00:00).
std::string promo_countdown_text(double seconds_left);
// The language code of the get-free picture: "it" and "pl" show the "id" one.
std::string promo_get_free_code(const std::string& lang);
// Whether the sibling app is installed (its package id is a setting).
bool sibling_app_installed();
void sibling_store_open();
