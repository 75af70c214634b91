// The texture, times the vertex colour, the renderer's tint and the material's _Color. Colours come in
// with straight alpha and leave premultiplied, like the textures.
#vertex
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec4 a_colour;
in vec2 a_uv;
out vec4 v_colour;
out vec2 v_uv;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    vec4 c = a_colour * u_tint * _Color;
    v_colour = vec4(c.rgb * c.a, c.a);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
}

#fragment
uniform sampler2D _MainTex;
in vec4 v_colour;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    fragColour = texture(_MainTex, v_uv) * v_colour;
}
