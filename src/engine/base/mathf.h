#pragma once
// Scalar and vector helpers with the game's rules: clamp tests the minimum first and tolerates min > max
// (clamp(0, 0, -1) is -1); lerp clamps its factor; inverse lerp of equal ends is 0; rounding takes halves to
// the even neighbour; sign(0) is +1; normalising a zero vector gives zero; smooth-damp returns the current
// value and a finite velocity at delta time 0.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <random>

namespace engine::mathf {

constexpr float pi = 3.14159265358979f;
constexpr float deg2rad = pi / 180.0f;
constexpr float rad2deg = 180.0f / pi;
constexpr float epsilon = 1.401298e-45f;

inline float clamp(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}
inline int clamp(int v, int min, int max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}
inline float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float inverseLerp(float a, float b, float v) {
    return a != b ? clamp01((v - a) / (b - a)) : 0.0f;
}
inline float sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}
/// Nearest integer, halves to the even neighbour.
int roundToInt(float v);
float round(float v);
float repeat(float t, float length);
float pingPong(float t, float length);
/// Shortest signed difference from `current` to `target` in degrees, -180..180.
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
float smoothStep(float from, float to, float t);
bool approximately(float a, float b);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
glm::vec2 smoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
/// 2D Perlin noise in 0..1.
float perlinNoise(float x, float y);

glm::vec2 normalized(glm::vec2 v);
glm::vec3 normalized(glm::vec3 v);
glm::vec2 lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
/// Spherical interpolation that accepts zero, parallel and opposite vectors.
glm::vec3 slerp(glm::vec3 a, glm::vec3 b, float t);
/// Unsigned angle in degrees between two vectors; 0 when one is zero.
float angle(glm::vec2 a, glm::vec2 b);
float signedAngle(glm::vec2 from, glm::vec2 to);
float angle(glm::quat a, glm::quat b);
glm::quat euler(glm::vec3 degrees);
glm::vec3 eulerAngles(glm::quat q); ///< degrees, each 0..360
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees);

/// Random helpers over a generator (the host's, so runs repeat).
float randomRange(std::mt19937& g, float min, float max);
/// min inclusive, max exclusive; min when max <= min.
int randomRange(std::mt19937& g, int min, int max);
glm::vec2 randomInsideUnitCircle(std::mt19937& g);
glm::vec3 randomOnUnitSphere(std::mt19937& g);

} // namespace engine::mathf
