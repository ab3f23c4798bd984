/*
 * Holds the single hook set, created empty on the first call.
 */
#include "services/ui_hooks.h"

ServiceUiHooks& service_ui() {
    static ServiceUiHooks h;
    return h;
}
