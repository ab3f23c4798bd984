/*
 * Holds the program's single hook set, built empty on first call.
 */
#include "core/start_hooks.h"

StartHooks& start_hooks() {
    static StartHooks h;
    return h;
}
