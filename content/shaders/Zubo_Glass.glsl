// Glass: the picture behind it (_MainTex, the down-sampled screen, read at the first coordinates) seen
// through a pale tint (the vertex colour), with two soft diagonal glints across the pane. With no screen
// bound the sampler reads white, and the pane is a plain pale pane with its glints.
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
out vec2 v_local;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    v_colour = a_colour * u_tint * _Color;
    v_uv = a_uv;
    v_local = a_position.xy;
}

#fragment
uniform sampler2D _MainTex;
in vec4 v_colour;
in vec2 v_uv;
in vec2 v_local;
out vec4 fragColour;
void main() {
    vec3 behind = texture(_MainTex, v_uv).rgb;
    float d = v_local.x + v_local.y;
    float glint = smoothstep(0.09, 0.0, abs(d + 0.18)) * 0.55 + smoothstep(0.04, 0.0, abs(d - 0.12)) * 0.4;
    vec3 glass = mix(behind, v_colour.rgb, 0.35) + vec3(glint);
    float a = clamp(v_colour.a + glint * 0.5, 0.0, 1.0);
    fragColour = vec4(glass * a, a);
}
