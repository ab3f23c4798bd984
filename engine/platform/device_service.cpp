/*
 * Blocks the calling thread for a requested pause, and pushes one async map per change of the
 * paused state, dropping repeats.
 */
#include "engine/platform/device_service.h"

#include <chrono>
#include <thread>

#include "engine/io/json.h"

#include "engine/platform/platform.h"

void DeviceService::sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void DeviceService::report_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    platform_async_push({{"event_type", "app_paused"}, {"paused", paused}});
}
