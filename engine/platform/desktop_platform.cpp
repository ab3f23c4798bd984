/*
 * Hands the services their settings; remote_ and packs_ also take device_, which is constructed
 * before them.
 */
#include "engine/platform/desktop_platform.h"

DesktopPlatform::DesktopPlatform(const PlatformSettings &s)
    : settings_(s), device_(s), remote_(device_, s.remote_values, s.remote_fetch_ok, s.remote_delay_frames),
      packs_(device_, s.pack_server, s.pack_kb_per_frame), ads_(s),
      update_(s.update_answer, s.update_delay_frames), promo_(s.promo, s.promo_delay_frames) {}
