#version 300 es
// The picture's silhouette in the draw colour: halos, outlines and baked shadows.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
out vec4 frag_colour;
void main() {
    float a = v_colour.a * texture(u_texture, v_texcoord).a;
    if (a < u_alpha_ref) discard;
    frag_colour = vec4(v_colour.rgb, a);
}
