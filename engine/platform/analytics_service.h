#pragma once
// The two analytics senders. App metrics: a name with up to four further values nested in order,
// each the key of the next and the last the leaf ("a","b","c" -> {"a":{"b":"c"}}; one value is the
// leaf itself; none gives null). Event analytics: a name, alone or with a text of comma-separated
// key, value pairs ("rname,rm_x,fname,f.png" -> {"rname":"rm_x","fname":"f.png"}). Every event is
// kept in memory so tests can ask what was sent.
#include <string>
#include <vector>

#include "engine/io/json.h"

struct AnalyticsRecord {
    std::string kind; // "metrics" or "event"
    std::string name;
    nlohmann::json params;
};

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    void metrics_init();
    bool metrics_ready() const { return metrics_ready_; }
    // Values are texts, numbers or booleans; keys become texts (whole numbers without decimals).
    void metrics_event(const std::string &name, const std::vector<nlohmann::json> &values = {});
    void event(const std::string &name, const std::string &pairs = "");

    const std::vector<AnalyticsRecord> &records() const { return records_; }
    // Whether an event of that name was sent whose parameters hold subset: objects match member
    // by member (recursively), anything else by equality; a null subset matches any parameters.
    bool sent(const std::string &name, const nlohmann::json &subset = nullptr) const;
    int count(const std::string &name, const nlohmann::json &subset = nullptr) const;
    void clear() { records_.clear(); }

    static nlohmann::json nest(const std::vector<nlohmann::json> &values);
    static nlohmann::json parse_pairs(const std::string &pairs);

  protected:
    virtual void deliver(const AnalyticsRecord &r) = 0;

  private:
    std::vector<AnalyticsRecord> records_;
    bool metrics_ready_ = false;
};

// Writes each event as one JSON line to "analytics.jsonl" in the save area.
class DesktopAnalytics : public AnalyticsService {
  protected:
    void deliver(const AnalyticsRecord &r) override;
};

class ScriptedAnalytics : public AnalyticsService {
  protected:
    void deliver(const AnalyticsRecord &) override {}
};
