#version 300 es
// A soft disc round v_center: full inside f_radius - f_padding, fading to nothing at f_radius;
// f_reverse 0 gives the hole instead. Drawn over a plain rectangle to make a brush picture.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform float f_radius;
uniform float f_padding;
uniform vec2 v_center;
uniform float f_reverse;
out vec4 frag_colour;
void main() {
    float d = distance(v_room, v_center);
    float a = 1.0 - smoothstep(f_radius - max(f_padding, 0.0001), f_radius, d);
    if (f_reverse < 0.5) a = 1.0 - a;
    a *= v_colour.a * texture(u_texture, v_texcoord).a;
    if (a < u_alpha_ref) discard;
    frag_colour = vec4(v_colour.rgb, a);
}
