#pragma once
// The ad mediation service: banners, interstitials, consent and age. Answers are async maps
//   {"id":"ads","type":"banner"|"inter"|"cmp","action":...,"sta":n}
// banner "load" (sta 1 ready, 0 failed); inter "load" (1 loaded, 0 failed), "show" (0 failed to
// show, 1 shown), "close" (1 closed by the user); cmp "age_gate" (asks for the age gate) and
// "consent_get" (the consent state can be read).
#include <string>

#include <nlohmann/json_fwd.hpp>

class AdService {
  public:
    virtual ~AdService() = default;
    // The app key is a setting the app passes in, never part of the code.
    virtual void init(const std::string &app_key, int flag);
    bool initialised() const { return initialised_; }
    const std::string &app_key() const { return key_; }

    // Banner size in device pixels, known once initialised.
    int banner_width() const { return banner_w_; }
    int banner_height() const { return banner_h_; }
    virtual void banner_add() = 0;
    bool banner_exists() const { return banner_; }
    // Horizontal code 1 right, 2 centre, 3 left; vertical 4 top, 5 bottom.
    void banner_set_position(int h, int v);
    void banner_set_visible(bool visible);
    void banner_remove();
    // A new banner stays hidden until it is made visible.
    bool banner_on_display() const { return banner_ && visible_; }
    int banner_h_code() const { return pos_h_; }
    int banner_v_code() const { return pos_v_; }

    virtual void inter_load() = 0;
    bool inter_loaded() const { return inter_loaded_; }
    virtual void inter_show(const std::string &placement) = 0;
    // The player closes the interstitial on screen; services whose ads close themselves ignore it.
    virtual void inter_dismiss() {}

    void set_age(int years) { age_ = years; }
    int age() const { return age_; } // -1 until set
    virtual nlohmann::json consent_state() const = 0;

    virtual void tick() {}

  protected:
    static void answer(const char *type, const char *action, int sta);
    void banner_loaded(bool ok);
    void inter_load_answer(bool ok);
    // The interstitial was shown and closed by the user: it is spent.
    void inter_closed();
    void inter_show_failed();

    int banner_w_ = 320, banner_h_ = 50;

  private:
    bool initialised_ = false;
    std::string key_;
    bool banner_ = false, visible_ = false;
    int pos_h_ = 2, pos_v_ = 5;
    bool inter_loaded_ = false;
    int age_ = -1;
};
