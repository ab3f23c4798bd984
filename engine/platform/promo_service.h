#pragma once
// The maker's own promotion service: the promo it holds now, shown by the game's own banner.
// Initialising answers asynchronously with {"id":"ipromo","event":"init"}.
#include <string>

#include "engine/io/json.h"

struct PromoOffer {
    std::string name = "empty_promo"; // "empty_promo": none
    double life = 5, pause = 10;      // seconds on show, seconds before the next
    std::string link;
    std::string image; // a picture file of the promo, "" for none
    bool is_ad = false;
};

class PromoService {
  public:
    virtual ~PromoService() = default;
    virtual void init();
    bool initialised() const { return init_; }
    // True when a promo is ready to show.
    virtual bool validate() const { return offer_.name != "empty_promo"; }
    const std::string& current() const { return offer_.name; }
    double life() const { return offer_.life; }
    double pause() const { return offer_.pause; }
    const std::string& link() const { return offer_.link; }
    const std::string& image() const { return offer_.image; }
    bool is_ad() const { return offer_.is_ad; }
    virtual void tick() {}

    // A promo from a JSON object ("name", "life", "pause", "link", "image", "ad"); members of the
    // wrong kind keep their defaults. False when anything was refused.
    static bool offer_from_json(const nlohmann::json& j, PromoOffer& out);

  protected:
    void answer_init();
    PromoOffer offer_;
    bool init_ = false;
};

// Answers from the settings file's "promo" (none by default) some frames after init.
class DesktopPromo : public PromoService {
  public:
    DesktopPromo(const PromoOffer& offer, int delay_frames);
    void init() override;
    void tick() override;

  private:
    int delay_ = 30, left_ = -1;
};

// Answers only what the test scripts.
class ScriptedPromo : public PromoService {
  public:
    void init() override { ++inits_; }
    int inits() const { return inits_; }
    void set_offer(const PromoOffer& o) { offer_ = o; }
    // What validate answers, whatever the promo (a service may call an empty promo ready).
    void set_valid(bool v) {
        valid_ = v;
        valid_set_ = true;
    }
    bool validate() const override { return valid_set_ ? valid_ : PromoService::validate(); }
    void send_init() { answer_init(); }

  private:
    int inits_ = 0;
    bool valid_ = false, valid_set_ = false;
};
