// A soft darkening toward the edges of a unit quad (corners at -0.5 and 0.5) spread over the view: clear in
// the middle, _Color at its own alpha in the corners. Needs no texture.
#vertex
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec4 _Color;
in vec3 a_position;
out vec4 v_colour;
out vec2 v_local;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    v_colour = u_tint * _Color;
    v_local = a_position.xy;
}

#fragment
in vec4 v_colour;
in vec2 v_local;
out vec4 fragColour;
void main() {
    float r = length(v_local * vec2(1.0, 0.9)) * 2.0;
    float a = smoothstep(0.55, 1.35, r) * v_colour.a;
    fragColour = vec4(v_colour.rgb * a, a);
}
