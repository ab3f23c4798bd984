#pragma once
// The desktop stand-in for the device: answers from the settings, logs what it is asked to do.
#include "engine/platform/device_service.h"
#include "engine/platform/platform_settings.h"

class DesktopDevice : public DeviceService {
  public:
    explicit DesktopDevice(const PlatformSettings &s);
    OS os() const override { return os_; }
    std::string language() const override { return lang_; }
    bool online() const override { return online_; }
    bool app_installed(const std::string &package_id) const override;
    // Only logged: a link is never handed to a shell or another program.
    void open_url(const std::string &url) override;
    void open_store(const std::string &app_id) override;
    void request_review() override;
    void toast(const std::string &text) override;
    void message(const std::string &text) override;
    void power_saving_off() override;
    double display_scale() const override { return scale_; }
    double display_dpi_x() const override { return dpi_x_; }
    double display_dpi_y() const override { return dpi_y_; }
    // On the phone profile the packaged assets count as copied on the first frame.
    void tick() override;

    void set_online(bool on) { online_ = on; }
    void set_installed(const std::string &package_id, bool installed);

  private:
    OS os_;
    std::string lang_;
    bool online_;
    std::vector<std::string> installed_;
    double scale_;
    double dpi_x_, dpi_y_;
    bool copy_announced_ = false;
};
