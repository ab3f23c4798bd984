#version 300 es
// A weld drop lands fully opaque wherever its picture shows at all, so the drops cover the crack.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
out vec4 frag_colour;
void main() {
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    if (c.a < 0.1) discard;
    frag_colour = vec4(c.rgb, 1.0);
}
