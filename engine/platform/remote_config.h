#pragma once
// Remote configuration: defaults set by the game, a fetch answered asynchronously with
// {"id":"remote_config","fetch":1} (or 0 on failure), values read by key.
#include <string>

#include "engine/io/json.h"

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    // Defaults as "key;value" pairs ("promo_Z2;1", "a;1;b;text"), then a fetch of its own.
    void init(const std::string &defaults_text, int flag);
    void set_defaults(const nlohmann::json &obj);
    virtual void fetch() = 0;
    // The fetched value, else the default; null when the key has neither.
    nlohmann::json value(const std::string &key) const;
    virtual void tick() {}

  protected:
    // A successful fetch makes these values current and answers.
    void fetched(const nlohmann::json &values);
    void fetch_failed();

  private:
    nlohmann::json defaults_ = nlohmann::json::object();
    nlohmann::json values_ = nlohmann::json::object();
};

// Answers every fetch after a delay: success with the settings' values while online and the
// settings allow it, failure otherwise.
class DeviceService;
class DesktopRemoteConfig : public RemoteConfigService {
  public:
    DesktopRemoteConfig(const DeviceService &device, nlohmann::json values, bool fetch_ok, int delay_frames);
    void fetch() override;
    void tick() override;

  private:
    const DeviceService &device_;
    nlohmann::json values_;
    bool ok_;
    int delay_;
    int countdown_ = -1;
};

// Tests stage values and decide when and how each fetch answers.
class ScriptedRemoteConfig : public RemoteConfigService {
  public:
    void fetch() override { ++fetches_; }
    void set_value(const std::string &key, const nlohmann::json &v) { staged_[key] = v; }
    // Answers the fetch: on success the staged values become current.
    void answer(bool ok);
    int fetches() const { return fetches_; }

  private:
    nlohmann::json staged_ = nlohmann::json::object();
    int fetches_ = 0;
};
