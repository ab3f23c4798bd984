// Asset-pack answers, damaged or someone else's: the texts of check and download, and the async
// maps of progress and completion as the start-up, the menu's downloader and the language screen
// hear them. The input is JSON: answers alone (a map or a list of maps), or
// {"room": n, "answers": [...]} to hear them in one of the rooms that listen.
#include "core/obj_downloader.h"
#include "engine/io/json_util.h"
#include "engine/runtime/engine.h"
#include "fuzz/fuzz_support.h"

namespace {
const char* const rooms[] = {"rm_menu", "rm_langSel", "rm_start", "rm_inf_sborka"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz_text(data, size);
    (void)pack_answer_ready(text);
    (void)pack_answer_r(text);
    bool ok = false;
    nlohmann::json j = json_parse_safe(text, ok);
    if (!ok) return 0;
    fuzz_game();
    nlohmann::json answers = j;
    if (j.is_object() && j.contains("answers")) {
        answers = j["answers"];
        if (j.contains("room") && j["room"].is_number_unsigned())
            fuzz_game_room(rooms[j["room"].get<unsigned>() % std::size(rooms)]);
    }
    if (!answers.is_array()) answers = nlohmann::json::array({answers});
    for (const auto& a : answers) {
        (void)pack_answer_for(a, "games/dino");
        (void)pack_answer_for(a, "fr");
        (void)pack_answer_size(a, "total_size");
        (void)content_pack_path(a.is_string() ? a.get<std::string>() : "dino");
        engine_async_push(a);
    }
    fuzz_game_frames(3);
    return 0;
}
