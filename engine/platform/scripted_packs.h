#pragma once
// Packs for tests: the test says which packs are offered and ready, and drives each download's
// progress, completion and failure. Requests are recorded.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/pack_service.h"

class ScriptedPacks : public PackService {
  public:
    std::string check(const std::string &pack) override;
    std::string download(const std::string &pack) override;
    void cancel() override;

    void set_offered(std::vector<std::string> names) { offered_ = std::move(names); }
    void set_ready(const std::string &pack, bool ready);
    // Makes download requests for this pack answer with the given "r" instead of "start".
    void refuse(const std::string &pack, const std::string &r = "not_found");
    void accept(const std::string &pack) { refused_.erase(pack); }

    void progress(const std::string &pack, double downloaded, double total);
    // The pack becomes ready and "complete" is answered.
    void complete(const std::string &pack);
    void fail(const std::string &pack);

    const std::string &running() const { return running_; } // "" when none
    const std::vector<std::string> &requests() const { return requests_; }
    int cancels() const { return cancels_; }

  protected:
    std::vector<std::string> offered() const override { return offered_; }

  private:
    std::vector<std::string> offered_;
    std::set<std::string> ready_;
    std::map<std::string, std::string> refused_;
    std::vector<std::string> requests_;
    std::string running_;
    int cancels_ = 0;
};
