#pragma once
// What every dinosaur stage game shares: its analytics form and the re-seeding at its start.
#include <string>

// ("other", the current room's name, label, run count) through the app metrics.
void dino_send(const std::string& label);
// The same with one more value before the run count.
void dino_send(const std::string& label, const std::string& detail);
// A fresh seed drawn from the generator itself: the order differs on every entry, and a run
// started with a fixed seed (tests, recordings) stays the same run after run.
void dino_reseed();
int dino_seconds(double s); // seconds in frames
// Whether a press point lies in the back button's box.
bool on_back_button(double px, double py);
// While the app is paused every instance gets a global release, so no touch stays held.
void dino_pause_release();
// The room end of a stage game: "102_exit" and its sounds stopped, unless the room is kept.
void dino_room_end();
