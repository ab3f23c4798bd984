#version 300 es
// Passes the room position on, so fragments can clip in room units.
in vec2 in_position;
in vec4 in_colour;
in vec2 in_texcoord;
uniform mat4 u_proj;
out vec4 v_colour;
out vec2 v_texcoord;
out vec2 v_room;
void main() {
    gl_Position = u_proj * vec4(in_position, 0.0, 1.0);
    gl_PointSize = 1.0;
    v_colour = in_colour;
    v_texcoord = in_texcoord;
    v_room = in_position;
}
