#pragma once
// Device queries and actions: OS profile, language, network, installed apps, links, toasts.
#include <string>
#include <vector>

enum class OS { Android, iOS, Windows };
// "android", "ios", "windows" (any case).
bool os_from_name(const std::string& name, OS& out);
const char* os_name(OS os);

// What the device was asked to do, kept for tests and the developers' log.
struct DeviceLog {
    std::vector<std::string> urls;   // links opened
    std::vector<std::string> stores; // store pages opened, by app id
    std::vector<std::string> toasts;
    std::vector<std::string> messages;
    int reviews = 0;
    bool power_saving_off = false;
};

class DeviceService {
  public:
    virtual ~DeviceService() = default;
    virtual OS os() const = 0;
    // The raw two-letter code the system reports ("in", not "id").
    virtual std::string language() const = 0;
    virtual bool online() const = 0;
    virtual bool app_installed(const std::string& package_id) const = 0;
    virtual void open_url(const std::string& url) = 0;
    virtual void open_store(const std::string& app_id) = 0;
    virtual void request_review() = 0;
    virtual void toast(const std::string& text) = 0;
    // A message that does not wait for the player (never a modal box).
    virtual void message(const std::string& text) = 0;
    virtual void power_saving_off() = 0;
    // Touch scale of the display (iOS); 1 elsewhere.
    virtual double display_scale() const = 0;
    // Screen density in dots per inch, across and down; 160 is the density of one device pixel per
    // layout pixel.
    virtual double display_dpi_x() const { return 160; }
    virtual double display_dpi_y() const { return 160; }
    virtual void tick() {}
    // A blocking pause of the whole game (a loader's retry); the scripted device only counts it.
    virtual void sleep_ms(int ms);

    // Whether the app is in the background. A change is reported once to every instance as the
    // async map {"event_type": "app_paused", "paused": true|false}.
    bool app_paused() const { return paused_; }
    void report_paused(bool paused);

    const DeviceLog& log() const { return log_; }

  protected:
    DeviceLog log_;

  private:
    bool paused_ = false;
};
