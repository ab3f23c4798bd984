#pragma once
// An animation that a skeleton which could not be read cannot play, run on a clock of the real
// one's length: what waits for its frames, a stop frame or its end goes on as it would with the
// file, though nothing of it is drawn.
#include <string>

struct UnreadAnimation {
    std::string name;  // "" while none runs
    double frame = 0;  // engine frames, as a skeleton counts them
    double length = 0; // seconds x room speed
    bool loop = false;

    // Starts it at frame 0.
    void start(const std::string& anim, double seconds, bool looping);
    void stop() { name.clear(); }
    bool running() const { return !name.empty(); }
    int frame_count() const;  // as a skeleton gives it: the length rounded up
    void set_frame(double f); // clamped to [0, length]
    // Moves it on by `rate` frames, as the engine moves a skeleton in each step; true when it
    // reached its end in this step (at each loop, or once for one that holds its last frame).
    bool advance(double rate);

  private:
    double seconds_ = 0;
    bool ended_ = false;
};
