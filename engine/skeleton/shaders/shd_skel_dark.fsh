#version 300 es
// Adds the dark colour where the picture is dark, weighted by its coverage; added onto the
// first pass (the picture times the light colour), it gives light * picture + dark * (1 - picture).
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_pma; // 1: the page's colours are premultiplied by alpha
out vec4 frag_colour;
void main() {
    vec4 t = texture(u_texture, v_texcoord);
    vec3 covered = u_pma > 0.5 ? t.rgb : t.rgb * t.a;
    frag_colour = vec4((t.a - covered) * v_colour.rgb * v_colour.a, 0.0);
}
