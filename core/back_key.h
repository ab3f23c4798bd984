#pragma once
// The back-key flag. Any object type may carry it (every touch receiver does); the touch pool
// gives the device back key to the instance of least depth whose flag is true.
struct BackKeyTracker {
    bool track_back_key = false;
    virtual ~BackKeyTracker() = default;
};
