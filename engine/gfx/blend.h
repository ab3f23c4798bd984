#pragma once
// Blend modes, write masks and the alpha test.
// bm_normal blends colour by (src alpha, 1 - src alpha) and alpha by (1, 1 - src alpha);
// bm_subtract takes the source colour and alpha away (erasing); bm_multiply multiplies the
// colour under opaque pixels and leaves alpha alone.
constexpr int bm_normal = 0, bm_add = 1, bm_max = 2, bm_subtract = 3, bm_multiply = 4;
constexpr int bm_zero = 1, bm_one = 2, bm_src_colour = 3, bm_inv_src_colour = 4, bm_src_alpha = 5,
              bm_inv_src_alpha = 6, bm_dest_alpha = 7, bm_inv_dest_alpha = 8, bm_dest_colour = 9,
              bm_inv_dest_colour = 10, bm_src_alpha_sat = 11;

void gpu_set_blendmode(int mode);
// One pair of factors for colour and alpha alike.
void gpu_set_blendmode_ext(int src, int dest);
void gpu_set_blendmode_ext_sepalpha(int src, int dest, int srca, int desta);
int gpu_get_blendmode(); // the last mode given by gpu_set_blendmode; -1 after an _ext form
void gpu_set_blendenable(bool on);
bool gpu_get_blendenable();
void gpu_set_colorwriteenable(bool r, bool g, bool b, bool a);
void gpu_set_alphatestenable(bool on);
void gpu_set_alphatestref(int ref); // 0..255: fragments with alpha below ref / 255 are dropped
bool gpu_get_alphatestenable();
int gpu_get_alphatestref();
