// The interaction hint: a soft ring with a faint glow inside, centred on texture coordinate (0.5, 0.5) and
// clear beyond radius 0.5, so a projection centred on a target rings that target. Vertex colour, tint and
// _Color multiply it.
#vertex
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec4 _Color;
in vec3 a_position;
in vec4 a_colour;
in vec2 a_uv;
out vec4 v_colour;
out vec2 v_uv;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    v_colour = a_colour * u_tint * _Color;
    v_uv = a_uv;
}

#fragment
in vec4 v_colour;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    float d = length(v_uv - vec2(0.5));
    float ring = 1.0 - smoothstep(0.0, 0.06, abs(d - 0.36));
    float glow = (1.0 - smoothstep(0.0, 0.36, d)) * 0.35;
    float a = clamp(max(ring, glow), 0.0, 1.0) * v_colour.a;
    fragColour = vec4(v_colour.rgb * a, a);
}
