#version 300 es
// One pass of a five-tap blur along v_ps (the step between taps in texture units); f_rad widens
// the step, 1 when it is not set.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform vec2 v_ps;
uniform float f_rad;
out vec4 frag_colour;
void main() {
    vec2 d = v_ps * max(f_rad, 1.0);
    vec4 c = texture(u_texture, v_texcoord) * 0.375;
    c += (texture(u_texture, v_texcoord - d) + texture(u_texture, v_texcoord + d)) * 0.25;
    c += (texture(u_texture, v_texcoord - 2.0 * d) + texture(u_texture, v_texcoord + 2.0 * d)) * 0.0625;
    frag_colour = v_colour * c;
}
