/*
 * Draws the visible part of the ads from the position, size and flags in mediation_child.
 * ad_view_draw asks the ad service whether a banner is on display, then draws the frame and the
 * panel over it; the interstitial card depends on inter_shown alone and comes last, covering both.
 * The helpers change the drawing colour and alpha freely, and ad_view_draw puts the caller's
 * values back.
 */
#include "services/ad_view.h"

#include "engine/gfx/draw_state.h"
#include "engine/gfx/primitive.h"
#include "engine/gfx/shapes.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/platform.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/maths.h"
#include "services/mediation_child.h"

namespace {
const int frame_colour = make_colour_rgb(233, 255, 166);

// The frame: the banner grown by b_width / 320 on every side, filled, then a border b_width × 5 /
// 320 wide fading from 1 to 0.2, its outer corners cut diagonally.
void draw_frame(const mediation_child& m) {
    // At a banner width of 320 the growth is 1 pixel and the border 5; at 640 they are 2 and 10.
    double g = m.b_width / 320, bw = m.b_width * 5 / 320;
    double l = m.xx_pad - g, t = m.yy_pad - g, r = m.xx_pad + m.b_width + g, b = m.yy_pad + m.b_height + g;
    draw_set_colour(frame_colour);
    draw_set_alpha(1);
    draw_rectangle(l, t, r, b, false);
    struct P {
        double x, y;
    };
    // The two lists pair up by index and must stay equally long. Each inner corner occurs twice,
    // against two different outer points, which gives the cut corner its triangle. The ninth pair
    // repeats the first to close the ring.
    const P inner[] = {{l, t}, {r, t}, {r, t}, {r, b}, {r, b}, {l, b}, {l, b}, {l, t}, {l, t}};
    const P outer[] = {{l - bw / 2, t - bw}, {r + bw / 2, t - bw}, {r + bw, t - bw / 2},
                       {r + bw, b + bw / 2}, {r + bw / 2, b + bw}, {l - bw / 2, b + bw},
                       {l - bw, b + bw / 2}, {l - bw, t - bw / 2}, {l - bw / 2, t - bw}};
    draw_primitive_begin(pr_trianglestrip);
    // Inner and outer points alternate because a triangle strip joins each vertex to the two
    // before it; the differing alphas make the fade.
    for (int i = 0; i < 9; ++i) {
        draw_vertex_colour(inner[i].x, inner[i].y, frame_colour, 1);
        draw_vertex_colour(outer[i].x, outer[i].y, frame_colour, 0.2);
    }
    draw_primitive_end();
}

// The stand-in banner: a plain framed panel of the reported size.
void draw_banner(const mediation_child& m) {
    // Sets no alpha of its own and relies on the 1 that draw_frame set. It must also follow
    // draw_frame, whose filled rectangle covers the same area.
    double x1 = m.xx_pad, y1 = m.yy_pad, x2 = m.xx_pad + m.b_width, y2 = m.yy_pad + m.b_height;
    draw_set_colour(make_colour_rgb(60, 64, 72));
    draw_rectangle(x1, y1, x2, y2, false);
    draw_set_colour(c_white);
    draw_rectangle(x1, y1, x2, y2, true);
    // A triangle pointing right, half the banner's height: at height 50, s is 12.5 and it spans 25
    // pixels.
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, s = m.b_height / 4;
    draw_set_colour(make_colour_rgb(250, 200, 60));
    draw_triangle(cx - s, cy - s, cx - s, cy + s, cx + s, cy, false);
}

// The stand-in interstitial: a card over the whole screen.
void draw_card() {
    double w = window_get_width(), h = window_get_height();
    draw_set_colour(make_colour_rgb(24, 28, 40));
    draw_set_alpha(1);
    draw_rectangle(0, 0, w, h, false);
    draw_set_colour(make_colour_rgb(70, 110, 190));
    draw_rectangle(w * 0.2, h * 0.2, w * 0.8, h * 0.8, false);
    draw_set_colour(c_white);
    draw_rectangle(w * 0.2, h * 0.2, w * 0.8, h * 0.8, true);
    double cx = w / 2, cy = h / 2, s = h * 0.1;
    draw_triangle(cx - s, cy - s, cx - s, cy + s, cx + s, cy, false);
    // The close mark in the card's corner.
    double c = h * 0.04;
    // Two crossing strokes inset by c from the card's top-right corner. In a 1000 × 500 window c
    // is 20, so they span x 740 to 780 and y 120 to 160.
    draw_line_width(w * 0.8 - 3 * c, h * 0.2 + c, w * 0.8 - c, h * 0.2 + 3 * c, 3);
    draw_line_width(w * 0.8 - c, h * 0.2 + c, w * 0.8 - 3 * c, h * 0.2 + 3 * c, 3);
}
} // namespace

void ad_view_draw(const mediation_child& m) {
    // Saved before any drawing and restored at the end, so later GUI drawing keeps its own colour
    // and alpha.
    int col = draw_get_colour();
    double alpha = draw_get_alpha();
    if (platform().ads().banner_on_display()) {
        draw_frame(m);
        draw_banner(m);
    }
    if (m.inter_shown) draw_card();
    draw_set_colour(col);
    draw_set_alpha(alpha);
}
