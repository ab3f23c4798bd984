/*
 * Compares the device's code as a whole, so a longer form such as "in-ID" passes unchanged.
 */
#include "text/get_lang.h"

#include "engine/platform/platform.h"

std::string get_lang() {
    const std::string code = platform().device().language();
    if (code == "in") return "id";
    if (code == "iw") return "he";
    return code;
}
