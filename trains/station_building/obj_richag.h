#pragma once
// The lever of a lever pause. Held toward the forward side it drives the waiting scene
// animations on one frame per step, toward the other side back (never before the stop); at the
// continue frame they play on and the forward side flips. In the tutorial it pulls itself.
#include "core/mtObj.h"

struct obj_anim_interactive_richag;

struct obj_richag : mtObj {
    bool md = false;               // the child holds it
    int pos = 0;                   // the pull: 1 left of the lever (or level), -1 right, 0 none
    int zerkalo_pos = 1;           // the forward side
    int auto_nazhatie_richaga = 0; // the automatic pull under way, as pos takes it; 0 none
    int anim_ypravlenie = noone, anim_ypravlenie_2 = noone, anim_ypravlenie_3 = noone;
    int spr_1 = -1, spr_2 = -1; // at rest, pulled

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_mt_press(int dev) override;
    void on_mt_global_release(int dev) override;
    void on_draw() override;

  private:
    void drive();
    void reached_continue(obj_anim_interactive_richag& lead);
    // Whether the hints may come now; slot 1 gone counts as waiting.
    bool hint_due(const char* alarm_name);
    void drag_hint();
};
