#pragma once
// The hull welding window: a plate of the barge's hull with a crack across it, welded along its
// points by the path welder, then ground and sprayed; the clean plate fades in and the frame
// closes. User events beyond the frame's: 2 snapshot of the weld layer, 3 restore it, 4 re-arm
// the hint timer. Alarms: 1 a snapshot every second while a tool is held, 4 the hints.
#include <array>
#include <string>
#include <vector>

#include "worlds/island/repair/repair_window.h"

struct WeldDrop {
    double x = 0, y = 0;
    int spr = -1;
    double cooling = 0; // 0 just laid (glowing), 1 cooled
    bool shown = false;
};

struct obj_welding_controller : repair_window {
    int crack = 0; // N of "spr_line_0N" and "spr_shov_0N"
    std::string damage_name, damage_shlif;
    int boat_color = 0, kraska_col = 0;
    int spr_damage = -1, spr_damage_shlif = -1;
    std::array<int, 3> spr_dots{-1, -1, -1};
    double damage_ang = 0;
    std::array<double, 2> dmagage_pos{400, 322};
    std::vector<std::array<double, 2>> points_list;
    std::vector<WeldDrop> drops;
    std::string welding_etap = "welding";
    int surf = -1, surf_spr = -1;
    int spr_show = -1;
    double spr_show_alpha = 0, final_alpha = 0;
    int svarka = -4, wire = -4;
    bool voice_failed = false;

    const char* task() const override { return "welding"; }
    const char* tutor_key() const override { return "island_repair_hull_tutor"; }

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_destroy() override;
    void on_mt_global_release(int dev) override;

    // Makes sure the weld layer exists (restored by stage when it was lost) and returns it.
    int layer();
    // The sprayer has left: the plate's paint over everything the layer holds, then the paint.
    void enter_final(int paint_layer);

  protected:
    bool opens_on_arrival() const override { return voice_failed; }
    void draw_background_at_rest() override;
    void draw_content_at_rest() override;
    void show_content() override;
    void draw_content() override;
    void draw_closing() override;

  private:
    void show_hint();
    void draw_seam(int spr, double alpha);
};

// A crack row turned by the angle about the crack centre, as the picture is drawn.
std::vector<std::array<double, 2>> welding_crack_points(const std::string& name, double angle);
// Drops every 10 px along the points, the last pair one further; pictures left unset.
std::vector<WeldDrop> welding_drops(const std::vector<std::array<double, 2>>& points);

obj_welding_controller* welding_window();
// One of the room's two view edges used by the tools: the right one.
double repair_view_right();
