#pragma once
// Angle arithmetic and small numeric helpers. Angles are in radians unless a name says otherwise.

#include <glm/vec3.hpp>

namespace zubo::Maths {

/// dest - source the shorter way round, wrapped once only: inputs more than a turn and a half apart stay
/// outside -pi..pi.
float AngleDifference(float sourceAngle, float destAngle);
/// target - current brought into -pi..pi.
float DeltaAngleRad(float current, float target);
/// Degrees from a to b, signed by the axis n.
float AngleSigned(glm::vec3 a, glm::vec3 b, glm::vec3 n);
/// A size in pixels that looks alike on small and large screens: 2000 / sqrt of the shorter side.
float DPI();
glm::vec3 FixIfNaN(glm::vec3 v);
/// Rounded (halves to even) to `digits` decimals, in single precision.
float CutDigits(float value, int digits);
/// For b >= 1 the residue of a in 0..b-1. Throws for b = 0.
int PositiveModulo(int a, int b);

} // namespace zubo::Maths
