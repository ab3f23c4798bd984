/*
 * Acts as a device with no hardware behind it. The setters store what the query overrides later
 * return, so a test prepares the state before running the code that reads it. Actions have no
 * outside effect beyond debug output: they go into the inherited log_, except sleeps, which have a
 * list of their own.
 */
#pragma once
// The device for tests: every answer set by the test, every action recorded.
#include <set>
#include <vector>

#include "engine/platform/device_service.h"

class ScriptedDevice : public DeviceService {
  public:
    OS os() const override { return os_; }
    std::string language() const override { return lang_; }
    bool online() const override { return online_; }
    bool app_installed(const std::string& package_id) const override {
        return installed_.count(package_id) != 0;
    }
    void open_url(const std::string& url) override { log_.urls.push_back(url); }
    void open_store(const std::string& app_id) override { log_.stores.push_back(app_id); }
    void request_review() override { ++log_.reviews; }
    void toast(const std::string& text) override { log_.toasts.push_back(text); }
    void message(const std::string& text) override;
    // A flag, not a count, so repeated calls can't be told apart.
    void power_saving_off() override { log_.power_saving_off = true; }
    double display_scale() const override { return scale_; }
    double display_dpi_x() const override { return dpi_x_; }
    double display_dpi_y() const override { return dpi_y_; }
    // Returns at once without waiting; the requested times are kept in call order.
    void sleep_ms(int ms) override { slept_.push_back(ms); }
    const std::vector<int>& sleeps() const { return slept_; }

    void set_os(OS os) { os_ = os; }
    void set_language(const std::string& code) { lang_ = code; }
    void set_online(bool on) { online_ = on; }
    void set_installed(const std::string& package_id, bool installed);
    void set_display_scale(double s) { scale_ = s; }
    void set_display_dpi(double x, double y) {
        dpi_x_ = x;
        dpi_y_ = y;
    }
    // The asset-copy notice, when the test wants it.
    void send_assets_copy();

  private:
    OS os_ = OS::Android;
    std::string lang_ = "en";
    bool online_ = true;
    // Being a set, it needs just one removal even after a package was installed twice.
    std::set<std::string> installed_;
    double scale_ = 1;
    double dpi_x_ = 160, dpi_y_ = 160;
    std::vector<int> slept_;
};
