#version 300 es
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform float f_alpha; // the drawing instance's alpha
out vec4 frag_colour;

void main() {
    vec4 c = texture(u_texture, v_texcoord);
    c.a *= f_alpha;
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
