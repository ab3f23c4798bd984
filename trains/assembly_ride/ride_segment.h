#pragma once
// A track segment of the ride (obj_bg_el): one rails picture with its rail line, moved left by the
// controller every frame, carrying its decor, its station picture and the waiting passengers. A
// station segment runs the station cycle: approach, braking to rest at x 512, zoom, waiting for
// the passengers, then the next stretch of world laid ahead and the departure.
#include <string>
#include <vector>

#include "engine/runtime/instance.h"
#include "trains/assembly_ride/ride_tables.h"

struct obj_bg_el : Instance {
    int build = 0; // theme
    int ind = 0;   // kind; a station is flat
    RailLine my_points;
    std::string gl_name; // the rails picture's cache name, "spr_rels_<rails name>"
    bool is_station = false;
    bool is_first = false; // the ride's first segment: never destroyed
    int draw_me = -1;      // front picture (the tunnel's)
    int station_obj = noone;
    std::vector<int> st_par_obj;     // children
    std::vector<double> x_local_pos; // their x offsets
    int spd = 0;                     // the controller's speed, rounded, taken each step
    bool stoped_loc = false;         // the approach has begun
    bool stop = false;               // braking
    double last_speed = 5;
    bool cleaned = false; // stopped here
    bool zoom = false;
    double zoom_size = 1;
    bool spawned_next = false; // done; the next stretch is laid
    bool show_dlg_prewiev_play = false;
    int lnso = 0;          // next step of laying the rails ahead
    int pedal_changes = 0; // (debug) knob moves during the leg

    void on_create() override;
    void on_alarm(int n) override; // 1 set-up, 2 waiting, 3 laying ahead
    void on_step() override;
    void on_end_step() override;
    void on_user(int n) override; // 0: the station is done
    void on_draw() override;
    void on_destroy() override;

    void add_child(Instance& child, double offset);
    // The picture's horizontal extent; false without a picture.
    bool extent(double& left, double& right) const;
    // Gives up the rails picture when no segment near or right of the view shows it.
    void release_picture();

  private:
    void set_up();
    void approach();
    void brake();
    void arrive();
    void zoom_camera();
    void station_done();
    void lay_ahead();
    void depart();
};

// A rails segment of that theme and kind at (x, 288); the tunnel gets its front picture.
obj_bg_el* lay_segment(double x, int theme, int kind, double depth);
// A station of that theme at (x, 288), on the flat line.
obj_bg_el* lay_station(double x, int theme, double depth);

// The ride hand keeps its size under the zoom: the zoomed segments in view.
int ride_zoomed_segments_in_view();
