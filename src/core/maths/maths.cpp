/*
 * Free functions without shared state: angle differences in radians, a signed angle in degrees, a
 * screen-dependent size, and small repairs of floats and integers.
 */
#include "core/maths/maths.h"

#include "engine/base/mathf.h"
#include "engine/render/screen.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace zubo::Maths {
namespace {

constexpr float halfTurn = 3.1415927f;
constexpr float fullTurn = 6.2831855f;
constexpr float degreesPerRadian = 57.29578f;
constexpr float dpiScale = 2000;

} // namespace

float AngleDifference(float sourceAngle, float destAngle) {
    float d = destAngle - sourceAngle;
    // From 3 to -3, d is -6, longer than half a turn, so the result is the other way round:
    // +0.283.
    if (std::fabs(d) > halfTurn) return -(fullTurn - std::fabs(d)) * engine::mathf::sign(d);
    return d;
}

float DeltaAngleRad(float current, float target) {
    float r = target - current;
    // `floor` removes whole turns in either direction, however many there are; the clamp catches
    // rounding at the ends. A difference of -1 becomes 5.283 here and -1 again below.
    r = std::clamp(r - std::floor(r / fullTurn) * fullTurn, 0.0f, fullTurn);
    return r > halfTurn ? r - fullTurn : r;
}

float AngleSigned(glm::vec3 a, glm::vec3 b, glm::vec3 n) {
    // The lengths of a and b scale both arguments alike and cancel out; the length of n scales
    // only the first, so n should be a unit vector.
    return std::atan2(glm::dot(n, glm::cross(a, b)), glm::dot(a, b)) * degreesPerRadian;
}

float DPI() {
    glm::ivec2 size = engine::screen::size();
    return dpiScale / std::sqrt(float(std::min(size.x, size.y)));
}

glm::vec3 FixIfNaN(glm::vec3 v) {
    // Only NaN components become 0; infinities pass through.
    for (int i = 0; i < 3; ++i)
        if (std::isnan(v[i])) v[i] = 0;
    return v;
}

float CutDigits(float value, int digits) {
    float scale = std::pow(10.0f, float(digits));
    float scaled = value * scale;
    return float(engine::mathf::roundToInt(scaled)) / scale;
}

int PositiveModulo(int a, int b) {
    if (b == 0) throw std::domain_error("PositiveModulo by 0");
    // The added |a * b| is a multiple of b and at least as large as |a|, so the sum isn't
    // negative: for a = -7, b = 3 it is 14, and 14 % 3 = 2. The 64-bit product can't overflow.
    long long wide = (static_cast<long long>(a) + std::llabs(static_cast<long long>(a) * b)) % b;
    return static_cast<int>(wide);
}

} // namespace zubo::Maths
