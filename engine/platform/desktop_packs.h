#pragma once
// Serves packs from a folder that stands in for the pack server: the pack "fr" is the folder
// <server>/fr, "games/dino" is <server>/games/dino (or, failing that, <server>/dino). A download
// copies the folder into the downloaded-packs area (see packs_area()) a few kilobytes per frame,
// into a hidden ".partial" folder that is renamed into place when whole, so a pack is never ready
// half copied; a replaced copy is deleted over the following frames. Going offline fails the running
// download.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/pack_service.h"

class DeviceService;

class DesktopPacks : public PackService {
  public:
    DesktopPacks(const DeviceService &device, std::string server_dir, int kb_per_frame);
    std::string check(const std::string &pack) override;
    std::string download(const std::string &pack) override;
    void cancel() override;
    void tick() override;

    bool running() const { return running_; }
    void set_kb_per_frame(int kb) { budget_ = kb > 0 ? static_cast<uint64_t>(kb) * 1024 : 1024; }

  protected:
    std::vector<std::string> offered() const override;

  private:
    struct Item {
        std::string rel; // path inside the pack
        uint64_t size = 0;
    };
    std::string source_of(const std::string &norm) const;
    void fail(const std::string &why);
    void clear_partial();
    bool copy_some(uint64_t budget);
    void remove_some_old();

    const DeviceService &device_;
    std::string server_;
    uint64_t budget_;
    bool running_ = false;
    std::string pack_; // as requested
    std::string norm_; // normalised pack path
    std::string source_, partial_;
    std::vector<Item> items_;
    size_t item_ = 0;
    uint64_t offset_ = 0, done_ = 0, total_ = 0;
    bool old_pending_ = false; // replaced copies still on disk
    int parked_ = 0;
    std::deque<std::string> old_; // what is left to delete, deepest first
};
