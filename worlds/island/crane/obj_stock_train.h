#pragma once
// The cargo train (a locomotive and its wagons), its steam and the barge of the crane stage.
#include <vector>

#include "engine/runtime/instance.h"

struct obj_stock_train : Instance {
    static constexpr double locomotive_width = 403 * 0.78;
    bool is_locomotive = false;
    int ind = -1;
    double width = 0;
    int my_path = -1; // the locomotive's arrival path, given by the controller
    double move_out = 0;
    int wheel_snd = noone;
    bool following = false;

    void on_create() override;
    void on_alarm(int n) override; // 0 forming the train, 1 steam
    void on_step() override;
    void on_user(int n) override; // 1 leave
    void on_path_end() override;
    void on_destroy() override;
    bool play(const std::string& anim);

  private:
    double prev_x_ = 0;
    std::vector<int> copies_; // the cargo's copies of the path
    void start_all();
};

struct obj_stock_locom_smoke : Instance {
    // Its picture and its puff sound; quieter the further the locomotive is past the view's edge.
    void start(double loco_x);
    void on_step() override;
};

// The barge: docks ("stock_in"), waits, sails out ("stock_out"), whose end moves the chain on.
struct obj_stock_boat : Instance {
    bool done = false;
    void on_animation_end(const std::string& anim) override;
    bool play(const std::string& anim, bool loop = false);
};
