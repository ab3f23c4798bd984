#pragma once
// What the content pack downloader tells: an instance that shows the packs (the menu tiles)
// derives from this as well, and each is told in creation order when a pack has come.
struct PackListener {
    virtual ~PackListener() = default;
    virtual void on_pack_ready() = 0;
};
