// Flat vertex colours, no texture: the cheapest fill there is, for sky, hills and ground.
#vertex
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec4 _Color;
in vec3 a_position;
in vec4 a_colour;
out vec4 v_colour;
void main() {
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
    vec4 c = a_colour * u_tint * _Color;
    v_colour = vec4(c.rgb * c.a, c.a);
}

#fragment
in vec4 v_colour;
out vec4 fragColour;
void main() {
    fragColour = v_colour;
}
