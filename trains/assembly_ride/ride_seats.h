#pragma once
// The four seats: which wagon and place holds each, and the passengers' voice kinds.
#include <string>

struct obj_vagon;

// Seats 0 and 1 are wagon 1's left and right place, 2 and 3 wagon 2's.
obj_vagon* pasagir_pos_get_vagon(int seat);
// "chel_0" for a left (even) seat, "chel_1" for a right one.
std::string seat_slot(int seat);
bool seat_is_free(int seat);
// The wagon's first free seat (its left place first), -1 when both are taken.
int wagon_free_seat(const obj_vagon& w);

// The voice kind of a skin name ("sk<theme>_<skin>").
bool scr_get_chel_pol(const std::string& skin);
std::string chel_murmur(bool kind);
std::string chel_whistle(bool kind);
