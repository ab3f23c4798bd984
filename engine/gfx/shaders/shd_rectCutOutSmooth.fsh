#version 300 es
// Only what lies inside v_rect (left, top, right, bottom in room units) is drawn, fading to
// nothing over the last f_border units towards each edge.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform vec4 v_rect;
uniform float f_border;
out vec4 frag_colour;
void main() {
    float d = min(min(v_room.x - v_rect.x, v_rect.z - v_room.x), min(v_room.y - v_rect.y, v_rect.w - v_room.y));
    if (d < 0.0) discard;
    float fade = f_border > 0.0 ? clamp(d / f_border, 0.0, 1.0) : 1.0;
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    c.a *= fade;
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
