#pragma once
// Downloadable asset packs, by pack path: language packs are top-level folders ("fr"), content
// packs live under "games/" ("games/dino"). Answers of check and download are JSON texts; progress
// and the end of a download arrive as async maps
//   {"id":"remote_assets","status":"download","total_size":T,"downloaded_size":D,"name":P}
//   {"id":"remote_assets","status":"complete"|"error"|"cancel","name":P}
// where "name" is the pack path as it was requested. One download runs at a time.
#include <string>
#include <vector>

#include "engine/io/json.h"

class PackService {
  public:
    virtual ~PackService() = default;
    // Exactly {"r":"ready"} when the pack is on the device, else {"r":"not_ready"}.
    virtual std::string check(const std::string &pack) = 0;
    // {"r":"start"} when the download begins; {"r":"busy"} while another runs, {"r":"not_found"}
    // for a pack the service does not offer, {"r":"error"} for a path it cannot take.
    virtual std::string download(const std::string &pack) = 0;
    // Stops the running download, which then answers "cancel"; nothing when none runs.
    virtual void cancel() = 0;
    // "./" starts a listing and gives the first top-level pack folder the service offers
    // (downloaded or not); each call without a root gives the next; "" after the last.
    std::string list(const std::string &root = "");
    virtual void tick() {}

  protected:
    virtual std::vector<std::string> offered() const = 0;
    static void answer(const std::string &status, const std::string &pack, nlohmann::json extra = {});
    static std::string reply(const char *r);

  private:
    std::vector<std::string> listing_;
    size_t listed_ = 0;
};
