#version 300 es
// Grey by luminance, for things that cannot be used yet.
precision highp float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_room;
uniform sampler2D u_texture;
uniform float u_alpha_ref;
out vec4 frag_colour;
void main() {
    vec4 c = v_colour * texture(u_texture, v_texcoord);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    if (c.a < u_alpha_ref) discard;
    frag_colour = vec4(vec3(l), c.a);
}
