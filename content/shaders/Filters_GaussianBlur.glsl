// A separable blur of nine taps with Gaussian weights: pass 0 blurs across, pass 1 down. _Radius is the
// distance between taps in texture coordinates.
#fragment
uniform sampler2D _MainTex;
uniform float _Radius;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = vec2(_Radius * float(i), 0.0);
        sum += texture(_MainTex, v_uv + offset) * weights[i];
        sum += texture(_MainTex, v_uv - offset) * weights[i];
    }
    fragColour = sum;
}

#pass
#fragment
uniform sampler2D _MainTex;
uniform float _Radius;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = vec2(0.0, _Radius * float(i));
        sum += texture(_MainTex, v_uv + offset) * weights[i];
        sum += texture(_MainTex, v_uv - offset) * weights[i];
    }
    fragColour = sum;
}
