// The bark: a ring wave that runs out from the hero and bends the game view as it passes. _Params: offset of
// the centre from the middle of the screen (xy, in 0..1 of the view), radius (z, half the view's diagonal
// over the controller's divisor, in world units: only its ratio to the view's half diagonal matters here)
// and strength (w, 1 at the bark, fading to 0); _Params2.x: the view's aspect.
#fragment
uniform sampler2D _MainTex;
uniform vec4 _Params;
uniform vec4 _Params2;
in vec2 v_uv;
out vec4 fragColour;
void main() {
    vec2 centre = vec2(0.5) - _Params.xy;
    float strength = clamp(_Params.w, 0.0, 1.0);
    vec2 toPixel = (v_uv - centre) * vec2(_Params2.x, 1.0);
    float distance = length(toPixel);
    // The wave starts at the hero and reaches a quarter of the view height past the radius as it fades.
    float halfDiagonal = 0.5 * sqrt(_Params2.x * _Params2.x + 1.0);
    float reach = clamp(_Params.z, 0.0, halfDiagonal) / halfDiagonal;
    float front = (1.0 - strength) * (0.25 + reach);
    float width = 0.08;
    float ring = 1.0 - smoothstep(0.0, width, abs(distance - front));
    vec2 outward = distance > 0.0001 ? toPixel / distance : vec2(0.0);
    vec2 bend = outward / vec2(_Params2.x, 1.0) * ring * strength * 0.03;
    fragColour = texture(_MainTex, v_uv - bend);
}
