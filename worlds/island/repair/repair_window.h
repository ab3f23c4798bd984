#pragma once
// The frame every repair window shares: it flies open from its bubble over a blurred, dimmed
// copy of the dock, takes the dock over when open (user event 1), praises and saves its tutorial
// flag when done (user event 0), slides down out of view and, gone, tells the hub when no bubble
// is left. Each window fills the frame with its own content.
#include <string>

#include "core/mtObj.h"

struct repair_window : mtObj {
    bool tutorial = true;
    int spr_back = -1;      // the window's background, its own
    int obj_front = -4;     // the tablet frame
    int spr_open_wind = -1; // the opening snapshot
    double start_dr_x = 0, start_dr_y = 0;
    bool bol = false, vis = false, bbol = false, final_out = false;
    double out_y = 288;
    bool room_ending = false; // destroyed by the room's end: the hub is not told

    void on_alarm(int n) override; // 0 the backdrop
    void on_draw() override;
    void on_user(int n) override; // 0 done, 1 opened
    void on_destroy() override;
    void on_room_end() override { room_ending = true; }

    // The task of the bubble it came from and its game-progress tutorial key.
    virtual const char* task() const = 0;
    virtual const char* tutor_key() const = 0;

  protected:
    // The frame's creation: flags, tutorial, alarm 0; then the tablet frame under its name.
    void frame_create(const char* front_name);
    // The opening snapshot: the background, the content at rest (colour only), the frame.
    void frame_snapshot();
    void start_close();
    // Whether the frame runs the opened step on arrival (the hull window waits for its voice).
    virtual bool opens_on_arrival() const { return true; }
    virtual void draw_background_at_rest() {}
    virtual void draw_content_at_rest() {}
    virtual void show_content() {} // everything to alpha 1 on arrival
    virtual void draw_content() {}
    virtual void draw_closing() {}
    void draw_front_at(double y);
    // A tool and its cable as the opening snapshot shows them (the tool's "idle" pose at a point),
    // and both made visible on arrival.
    static void draw_tool_at_rest(int tool, int wire, double tx, double ty);
    static void show_tool(int tool, int wire);

  private:
    void opened_step();
};

// A picture of the whole surface in place of the previous one; nothing when the surface is gone.
void repair_snapshot(int surf, int& spr);

// The window of a task at the bubble's position; nothing for a task with no window yet.
void repair_open_window(const std::string& task, double x, double y);
