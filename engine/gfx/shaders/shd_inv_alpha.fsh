#version 300 es
// The picture shows with the opacity of the mask s_tex at the same picture point. The mask is
// laid from the picture's top-left corner: v_uvs is the frame's rectangle on its texture page
// (left, top, right, bottom) and v_scale the picture's size over the mask's.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform sampler2D s_tex;
uniform float u_alpha_ref;
uniform vec4 v_uvs;
uniform vec2 v_scale;
out vec4 frag_colour;
void main() {
    vec2 m = (v_texcoord - v_uvs.xy) / (v_uvs.zw - v_uvs.xy) * v_scale;
    float k = 0.0;
    if (m.x >= 0.0 && m.y >= 0.0 && m.x <= 1.0 && m.y <= 1.0) k = texture(s_tex, m).a;
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    c.a *= k;
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
