/*
 * Implements the scalar, angle, vector, rotation, noise and random helpers. Angles go in and out
 * in degrees and become radians only around trigonometric calls. The angle helpers build on each
 * other: deltaAngle wraps with repeat, and lerpAngle and moveTowardsAngle step along the
 * difference it returns. State that lasts between calls belongs to the caller, as smoothDamp's
 * velocity and the random generator do; the noise table is built once and then only read.
 */
#include "engine/base/mathf.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <array>

namespace engine::mathf {

// nearbyint follows the current rounding mode, whose default gives the halves rule: 2.5 becomes 2
// and 3.5 becomes 4.
int roundToInt(float v) {
    return int(std::nearbyint(v));
}
float round(float v) {
    return std::nearbyint(v);
}

// floor rather than truncation keeps negative input in range: t = -1 with length 3 gives 2. The
// clamp catches results that rounding pushes just outside.
float repeat(float t, float length) {
    if (length == 0) return 0;
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// With length 2, t = 3 gives 2 - |3 - 2| = 1, on the way back down.
float pingPong(float t, float length) {
    if (length == 0) return 0;
    t = repeat(t, length * 2);
    return length - std::fabs(t - length);
}

// From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20. Exactly opposite angles give +180.
float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// Within reach it returns target as given; otherwise it steps along the shorter way without
// wrapping, so 350 towards 10 by 15 gives 365.
float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// The tolerance grows with the larger magnitude; the tiny fixed floor lets two zeros pass the
// strict comparison.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}

// Critically damped spring (a rational approximation of the exponential); at delta time 0 nothing moves and
// the velocity stays finite.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    // Limits how far the spring sees, which bounds its speed. The true target stays in original,
    // because target is moved closer here.
    float maxChange = maxSpeed * smoothTime;
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step passed the real target, from either side: going 0 to 10 and reaching 10.2
    // snaps to 10 and leaves velocity 0.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

// The scalar spring for vectors: the distance limit scales the whole vector, so its direction is
// kept, and a positive dot product detects that the step went past the target.
template <class V>
V smoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V original = target;
    float maxChange = maxSpeed * smoothTime;
    float length = glm::length(change);
    if (length > maxChange && length > 0) change = change / length * maxChange;
    target = current - change;
    V temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    V out = target + (change + temp) * decay;
    if (glm::dot(original - current, out - original) > 0) {
        out = original;
        velocity = (out - original) / dt;
    }
    return out;
}

glm::vec3 smoothDamp(glm::vec3 c, glm::vec3 t, glm::vec3& v, float st, float ms, float dt) {
    return smoothDampVector(c, t, v, st, ms, dt);
}
glm::vec2 smoothDamp(glm::vec2 c, glm::vec2 t, glm::vec2& v, float st, float ms, float dt) {
    return smoothDampVector(c, t, v, st, ms, dt);
}

namespace {
// A fixed permutation, so noise is the same on every run.
const std::array<int, 512>& permutation() {
    static const std::array<int, 512> p = [] {
        std::array<int, 256> base{};
        for (int i = 0; i < 256; ++i)
            base[size_t(i)] = i;
        std::mt19937 g(1337);
        std::shuffle(base.begin(), base.end(), g);
        // The table is stored twice so that perlinNoise can index up to 255 + 255 + 1 = 511
        // without masking again.
        std::array<int, 512> out{};
        for (int i = 0; i < 512; ++i)
            out[size_t(i)] = base[size_t(i & 255)];
        return out;
    }();
    return p;
}
// Slope and curvature are zero at 0 and 1, so neighbouring noise cells join smoothly.
float fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
float grad(int hash, float x, float y) {
    int h = hash & 7;
    float u = h < 4 ? x : y, v = h < 4 ? y : x;
    return ((h & 1) ? -u : u) + ((h & 2) ? -2.0f * v : 2.0f * v);
}
} // namespace

// Blends the gradients of the four corners of the cell around the point. The pattern repeats every
// 256 units, and at whole coordinates the corner term is 0, so the result is 0.5.
float perlinNoise(float x, float y) {
    const auto& p = permutation();
    int xi = int(std::floor(x)) & 255, yi = int(std::floor(y)) & 255;
    float xf = x - std::floor(x), yf = y - std::floor(y);
    float u = fade(xf), v = fade(yf);
    int aa = p[size_t(p[size_t(xi)] + yi)], ab = p[size_t(p[size_t(xi)] + yi + 1)];
    int ba = p[size_t(p[size_t(xi + 1)] + yi)], bb = p[size_t(p[size_t(xi + 1)] + yi + 1)];
    float x1 = lerpUnclamped(grad(aa, xf, yf), grad(ba, xf - 1, yf), u);
    float x2 = lerpUnclamped(grad(ab, xf, yf - 1), grad(bb, xf - 1, yf - 1), u);
    // The gradients above span about -2..2; map to 0..1.
    return clamp01((lerpUnclamped(x1, x2, v) + 2.0f) / 4.0f);
}

glm::vec2 normalized(glm::vec2 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : glm::vec2(0);
}
glm::vec3 normalized(glm::vec3 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : glm::vec3(0);
}
glm::vec2 lerp(glm::vec2 a, glm::vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    glm::vec3 d = target - current;
    float l = glm::length(d);
    // The zero test protects the division below when maxDistance is negative.
    if (l <= maxDistance || l == 0) return target;
    return current + d / l * maxDistance;
}

glm::vec3 slerp(glm::vec3 a, glm::vec3 b, float t) {
    t = clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    glm::vec3 na = a / la, nb = b / lb;
    float d = clamp(glm::dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(d);
    // Direction and length are interpolated separately: from (1, 0, 0) to (0, 2, 0) at 0.5 the
    // vector turns 45 degrees and has length 1.5.
    float length = la + (lb - la) * t;
    if (theta < 1e-5f) return lerp(a, b, t);
    glm::vec3 axis;
    // In single precision the dot product of two equal directions can fall short of 1, giving an angle
    // whose cross product is still zero: those are parallel too.
    if (d > 0 && glm::length(glm::cross(na, nb)) < 1e-6f) return lerp(a, b, t);
    if (std::fabs(d + 1.0f) < 1e-6f) {
        // Opposite: turn about any axis at right angles to a.
        axis = std::fabs(na.x) < 0.9f ? glm::normalize(glm::cross(na, glm::vec3(1, 0, 0)))
                                      : glm::normalize(glm::cross(na, glm::vec3(0, 1, 0)));
    } else {
        axis = glm::normalize(glm::cross(na, nb));
    }
    glm::vec3 dir = glm::angleAxis(theta * t, axis) * na;
    return dir * length;
}

float angle(glm::vec2 a, glm::vec2 b) {
    float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return std::acos(clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * rad2deg;
}

float signedAngle(glm::vec2 from, glm::vec2 to) {
    float a = angle(from, to);
    return (from.x * to.y - from.y * to.x) >= 0 ? a : -a;
}

float angle(glm::quat a, glm::quat b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 0.999999f ? 0 : std::acos(d) * 2.0f * rad2deg;
}

glm::quat euler(glm::vec3 degrees) {
    // Rotation about z, then x, then y (applied to a vector: y * x * z).
    glm::vec3 r = degrees * deg2rad;
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerAngles(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Inverse of euler(): m = Ry * Rx * Rz.
    float sx = -m[2][1];
    // Rounding can carry the sine past 1, where asin gives NaN.
    sx = clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 degrees up or down, y and z turn about the same axis, so z is set to 0 and
        // y carries both: euler(90, 40, 10) comes back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360.
        if (w >= 360.0f) w -= 360.0f;
        return w;
    };
    return {wrap(x * rad2deg), wrap(y * rad2deg), wrap(z * rad2deg)};
}

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    float a = angle(from, to);
    if (a == 0) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

float randomRange(std::mt19937& g, float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(g);
}

int randomRange(std::mt19937& g, int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, hence max - 1: the range 2 to 5 draws 2, 3 or 4.
    return std::uniform_int_distribution<int>(min, max - 1)(g);
}

glm::vec2 randomInsideUnitCircle(std::mt19937& g) {
    // The square root spreads points evenly by area; a plain uniform radius would crowd the
    // centre. The angle is drawn first, and swapping the draws changes the results for a given
    // seed.
    float a = randomRange(g, 0.0f, 2 * pi), r = std::sqrt(randomRange(g, 0.0f, 1.0f));
    return {std::cos(a) * r, std::sin(a) * r};
}

glm::vec3 randomOnUnitSphere(std::mt19937& g) {
    // Bands of equal height on a sphere have equal area, so a uniform z gives an even spread.
    float z = randomRange(g, -1.0f, 1.0f), a = randomRange(g, 0.0f, 2 * pi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

} // namespace engine::mathf
