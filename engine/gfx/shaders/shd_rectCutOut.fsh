#version 300 es
// Only what lies inside v_rect (left, top, right, bottom in room units) is drawn.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform vec4 v_rect;
out vec4 frag_colour;
void main() {
    if (v_room.x < v_rect.x || v_room.y < v_rect.y || v_room.x > v_rect.z || v_room.y > v_rect.w) discard;
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
