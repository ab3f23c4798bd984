#version 300 es
// Horizontal blur for the sliding room change: blur_lvl texels either side, strongest mid-slide.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform float blur_lvl;   // 0..20 texels
uniform float pixel_size; // one texel's width in texture units
out vec4 frag_colour;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = -10; i <= 10; i++) {
        float t = float(i) / 10.0;
        float w = exp(-2.0 * t * t);
        sum += w * texture(u_texture, v_texcoord + vec2(t * blur_lvl * pixel_size, 0.0));
        weights += w;
    }
    vec4 c = v_colour * (sum / weights);
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
