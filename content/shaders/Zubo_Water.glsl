// Water and lava. The first texture coordinates run from 1 at the surface to 0 at the bottom (0.8 at the
// middle row); the vertex alpha, 1 at the surface and 0 from the middle row down, weighs in the screen
// reflection (_Reflection, read at the second coordinates). _Color is the shallow colour; the deep colour is
// a darker shade of it, and a pale line rides the surface. With no reflection bound the sampler reads white
// and only lightens the top a little.
#vertex
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec4 _Color;
in vec3 a_position;
in vec4 a_colour;
in vec2 a_uv;
in vec2 a_uv2;
out vec4 v_colour;
out vec2 v_uv;
out vec2 v_uv2;
out float v_reflection;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    v_colour = vec4(a_colour.rgb, 1.0) * u_tint * _Color;
    v_reflection = a_colour.a;
    v_uv = a_uv;
    v_uv2 = a_uv2;
}

#fragment
uniform sampler2D _Reflection;
in vec4 v_colour;
in vec2 v_uv;
in vec2 v_uv2;
in float v_reflection;
out vec4 fragColour;
void main() {
    float depth = clamp(v_uv.y, 0.0, 1.0);
    vec3 shallow = v_colour.rgb;
    vec3 deep = shallow * vec3(0.35, 0.45, 0.55);
    vec3 water = mix(deep, shallow, smoothstep(0.0, 1.0, depth));
    vec3 reflected = texture(_Reflection, v_uv2).rgb;
    water = mix(water, water * 0.55 + reflected * 0.5, v_reflection * 0.45);
    float line = smoothstep(0.975, 0.995, depth);
    water = mix(water, vec3(0.92, 0.97, 1.0), line * 0.8);
    float a = v_colour.a;
    fragColour = vec4(water * a, a);
}
