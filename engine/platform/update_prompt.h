/*
 * Shows update prompts and reports the player's choice as an async event. The desktop version
 * stores the event in schedule() and sends it from tick() once the delay has run out; the scripted
 * one counts prompts and sends what a test passes to send().
 */
#pragma once
// The in-app update prompt. Answers: {"id":"Update","event":"Flexible_close"|"Immediate_close"|
// "Last_ver"}.
#include <string>

class UpdatePromptService {
  public:
    virtual ~UpdatePromptService() = default;
    virtual void show_flexible() = 0;
    virtual void show_immediate() = 0;
    virtual void tick() {}

  protected:
    static void answer(const std::string &event);
};

// Answers each prompt with the settings' answer after a delay ("" answers nothing).
class DesktopUpdatePrompt : public UpdatePromptService {
  public:
    DesktopUpdatePrompt(std::string answer, int delay_frames)
        : answer_(std::move(answer)), delay_(delay_frames) {}
    void show_flexible() override;
    void show_immediate() override;
    void tick() override;

  private:
    // Ignores an empty event, and a new one while another is pending.
    void schedule(const std::string &event);
    std::string answer_;
    int delay_;
    // Negative means idle; a delay of 0 answers on the next tick.
    int countdown_ = -1;
    std::string due_;
};

class ScriptedUpdatePrompt : public UpdatePromptService {
  public:
    void show_flexible() override { ++flexible_; }
    void show_immediate() override { ++immediate_; }
    void send(const std::string &event) { answer(event); }
    int flexible_shown() const { return flexible_; }
    int immediate_shown() const { return immediate_; }

  private:
    int flexible_ = 0, immediate_ = 0;
};
