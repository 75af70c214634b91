#pragma once
// The curve shared by the drawn ropes: a Catmull-Rom spline through control points, padded with one point
// beyond each end (or wrapped, for a closed loop), sampled more densely the longer the rope.

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace zubo::RopeCurve {

/// Samples per control point: the rope's length over 10 units (at most 1) times the smoothness, rounded
/// halves to even, then kept within 1..30.
int SamplesPerPoint(float length, int smoothness);
/// The points with one added before the first and one after the last: continuing the line, or wrapping
/// round when the first and last points meet.
void Pad(std::span<const glm::vec2> points, std::vector<glm::vec2>& padded);
/// The point at t (0..1) of the curve through padded points.
glm::vec2 At(std::span<const glm::vec2> padded, float t);
/// Indices of the points kept by Ramer-Douglas-Peucker simplification at `tolerance`, first and last
/// included, in order.
void Simplify(std::span<const glm::vec2> points, float tolerance, std::vector<size_t>& kept);

} // namespace zubo::RopeCurve
