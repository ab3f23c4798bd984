#pragma once
// The telescope cleaning: the telescope with its dirt and foam, the spray, the rag and the help
// hand that carries or shows them.
#include "core/mtObj.h"
#include "engine/runtime/instance.h"

struct obj_wash_item : Instance {
    double dirt_alpha = 0.7, soap_alpha = 0;
    double dirt_x = 612, soap_x = 612;
    int spr_dirt[2] = {-1, -1}, spr_soap = -1;
    static constexpr double stars[3][2] = {{304, 227}, {505, 193}, {344, 300}};
    void on_create() override;
    void on_draw() override;
};

// A tool that flies home when let go; its press rules differ.
struct info_wash_tool : mtObj {
    bool md = false;
    bool active = false;
    double md_x = 0, md_y = 0;
    void fly_home();
    void on_destroy() override;

  private:
    int path_ = -1;
};

struct obj_spray : info_wash_tool {
    bool spray_end = true, stage_end = false;
    int cnt_spray = 0;
    void on_create() override;
    void on_mt_press(int dev) override;
    void on_step() override;
    void on_end_step() override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_animation_end(const std::string& anim) override;
    void shadow(bool shown);
};

struct obj_clout : info_wash_tool {
    bool clout_start = false, clout_end = false, alarm_check = false;
    int cnt_clout = 0;
    double mouse_x_prev = 0, mouse_delta = -1, rocking_sign = 1;
    bool measuring = false;
    void on_create() override;
    void on_mt_press(int dev) override;
    void on_step() override;
    void on_end_step() override;
    void on_mt_global_release(int dev) override;
    void on_path_end() override;
    void on_alarm(int n) override; // 0: the pending rub is judged
};

struct obj_info_wash_help : Instance {
    bool spray_help = false, clout_help = false;
    bool move = false, second_path_clout = false;
    double mdx = 0, mdy = 0;
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_path_end() override;
    void on_destroy() override;

  private:
    int path_ = -1;
    void go(double tx, double ty, double speed, bool closed = false);
};
