// The game view behind the pause and hint screens: the screen texture tinted by _Color, where an alpha of
// 0.5 leaves it as it is and the colour's own tint grows as the alpha leaves 0.5.
#fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    vec4 picture = texture(_MainTex, v_uv);
    vec3 tint = mix(vec3(1.0), _Color.rgb, clamp(abs(_Color.a - 0.5) * 2.0, 0.0, 1.0));
    fragColour = vec4(picture.rgb * tint, 1.0);
}
