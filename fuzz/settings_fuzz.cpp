// The desktop build's settings file, damaged: the platform answers and the services' settings
// read from it, and the platform made from what was read.
#include "engine/platform/desktop_platform.h"
#include "engine/platform/pack_service.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/remote_config.h"
#include "fuzz/fuzz_support.h"
#include "services/service_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz_dir() + "/settings.json";
    fuzz_write(path, data, size);
    PlatformSettings s = load_platform_settings(path);
    service_settings_load(path);
    DesktopPlatform p(s);
    (void)p.device().language();
    (void)p.device().online();
    (void)p.remote().value("promo_Z2");
    (void)p.packs().check("fr");
    platform_async_drain([](nlohmann::json) {}); // answers the services queued as they started
    return 0;
}
