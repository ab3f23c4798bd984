#include "engine/platform/update_prompt.h"

#include "engine/io/json.h"

#include "engine/io/debug.h"
#include "engine/platform/platform.h"

void UpdatePromptService::answer(const std::string &event) {
    platform_async_push({{"id", "Update"}, {"event", event}});
}

void DesktopUpdatePrompt::schedule(const std::string &event) {
    if (event.empty() || countdown_ >= 0) return; // one prompt on screen at a time
    due_ = event;
    countdown_ = delay_;
}

void DesktopUpdatePrompt::show_flexible() {
    show_debug_message("update: flexible prompt");
    // Closing a flexible prompt is the player's answer; "Last_ver" needs no player.
    schedule(answer_ == "Immediate_close" ? "Flexible_close" : answer_);
}

void DesktopUpdatePrompt::show_immediate() {
    show_debug_message("update: immediate prompt");
    schedule(answer_ == "Flexible_close" ? "Immediate_close" : answer_);
}

void DesktopUpdatePrompt::tick() {
    if (countdown_ < 0) return;
    if (countdown_-- > 0) return;
    answer(due_);
}
