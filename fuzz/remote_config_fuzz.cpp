// Remote configuration, damaged: the defaults text ("key;value" pairs) and fetched values of
// any kind, read by the services after a fetch; also the fetch answers themselves. The input
// is the defaults text, or JSON {"values": {...}, "ok": bool, "answers": [...]}.
#include "engine/io/json_util.h"
#include "engine/platform/scripted_platform.h"
#include "engine/runtime/engine.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz_text(data, size);
    ScriptedRemoteConfig defaults_only;
    defaults_only.init(text, 0);
    (void)defaults_only.value("promo_Z2");
    bool ok = false;
    nlohmann::json j = json_parse_safe(text, ok);
    if (!ok || !j.is_object()) return 0;
    ScriptedPlatform& p = fuzz_game();
    if (j.contains("values") && j["values"].is_object())
        for (auto& [k, v] : j["values"].items())
            p.remote().set_value(k, v);
    if (j.contains("defaults") && j["defaults"].is_object()) p.remote().set_defaults(j["defaults"]);
    p.remote().answer(!j.contains("ok") || j["ok"] == true);
    if (j.contains("answers") && j["answers"].is_array())
        for (const auto& a : j["answers"])
            engine_async_push(a);
    fuzz_game_frames(3);
    return 0;
}
