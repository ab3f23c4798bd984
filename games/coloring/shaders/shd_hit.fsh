#version 300 es
// The picture in its slots' own colours, exact and opaque, for reading regions back by colour.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
out vec4 frag_colour;
void main() {
    if (texture(u_texture, v_texcoord).a < 0.5) discard;
    frag_colour = vec4(v_colour.rgb, 1.0);
}
