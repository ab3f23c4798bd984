#version 300 es
// A cable: in_position is (t along the cable, s across it); the band is laid along the cubic
// Bezier curve of v_p1..v_p4 (through v_p1 at t = 0 and v_p4 at t = 1), f_width across.
in vec2 in_position;
in vec2 in_texcoord;
uniform mat4 u_proj;
uniform vec2 v_p1;
uniform vec2 v_p2;
uniform vec2 v_p3;
uniform vec2 v_p4;
uniform float f_width;
uniform float f_shift; // moves the band across the curve, in widths
out vec4 v_colour;
out vec2 v_texcoord;
out vec2 v_room;

void main() {
    float t = in_position.x;
    float m = 1.0 - t;
    vec2 p = m * m * m * v_p1 + 3.0 * m * m * t * v_p2 + 3.0 * m * t * t * v_p3 + t * t * t * v_p4;
    vec2 d = 3.0 * m * m * (v_p2 - v_p1) + 6.0 * m * t * (v_p3 - v_p2) + 3.0 * t * t * (v_p4 - v_p3);
    // Where the control points coincide the direction falls back to the chord.
    if (dot(d, d) < 1e-8) d = v_p4 - v_p1;
    if (dot(d, d) < 1e-8) d = vec2(1.0, 0.0);
    vec2 n = normalize(vec2(-d.y, d.x));
    p += n * (in_position.y - 0.5 + f_shift) * f_width;
    gl_Position = u_proj * vec4(p, 0.0, 1.0);
    v_colour = vec4(1.0);
    v_texcoord = in_texcoord;
    v_room = p;
}
