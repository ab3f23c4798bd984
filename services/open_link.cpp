/*
 * Hands a link to the device, or leaves a debug line when it is empty.
 */
#include "services/open_link.h"

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

void open_link(const std::string& url) {
    if (url.empty()) {
        show_debug_message("link: no address set, nothing opened");
        return;
    }
    platform().device().open_url(url);
}
