#version 300 es
// The thumbnail's picture: every region in its colour in full, white where uncoloured.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
uniform vec3 v_colors[128];
uniform int i_fade_idx;
uniform vec2 v_centr;
uniform float f_radius;
uniform vec3 v_fadecol;
uniform vec4 v_rect;
out vec4 frag_colour;
void main() {
    if (v_room.x < v_rect.x || v_room.x > v_rect.z || v_room.y < v_rect.y || v_room.y > v_rect.w) discard;
    vec4 tex = texture(u_texture, v_texcoord);
    vec4 c = v_colour * tex;
    if (v_colour.g > 0.998 && v_colour.b < 0.002) {
        int i = int(floor(v_colour.r * 255.0 + 0.5));
        vec3 tgt = v_colors[i];
        if (i == i_fade_idx && distance(v_room, v_centr) > f_radius) tgt = v_fadecol;
        float shade = clamp(dot(tex.rgb, vec3(0.299, 0.587, 0.114)) * 1.15, 0.0, 1.0);
        c = vec4(tgt * shade, tex.a * v_colour.a);
    }
    if (c.a < u_alpha_ref) discard;
    frag_colour = c;
}
