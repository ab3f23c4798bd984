#version 300 es
// Only what lies inside the rectangle is drawn: v_rect holds left, top, right and bottom in
// thousandths of room units.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform vec4 v_rect;
out vec4 frag_colour;
void main() {
    vec4 r = v_rect * 1000.0;
    if (v_room.x < r.x || v_room.y < r.y || v_room.x > r.z || v_room.y > r.w) discard;
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
