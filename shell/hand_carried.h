#pragma once
// Fields a help hand sets on the piece it carries; pieces that hands may carry derive from this.
struct hand_carried {
    int auto_helper_path = -1; // the copy of the path hand's path the piece follows; -1 none
    bool hand_use = false;     // an action-list hand holds the piece
    virtual ~hand_carried() = default;
};
