/*
 * Control points go through Pad once, after which At can evaluate any t on the result, because
 * each span needs a neighbour on both sides. SamplesPerPoint picks the sampling density, and
 * Simplify thins a list of points by marking those to keep. The functions hold no state; results
 * go into buffers the caller owns.
 */
#include "level/ropes/rope_curve.h"

#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zubo::RopeCurve {

namespace {
/// Ropes this long or longer get the full smoothness.
constexpr float fullSmoothnessLength = 10;
constexpr int maxSamplesPerPoint = 30;
/// Squared distance below which the two ends of a rope count as one point.
constexpr float closedLoopDistance = 1e-10f;

float squaredDistance(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return glm::dot(d, d);
}

// Measures to the endless line through a and b by cross product; when the two coincide, as in a
// closed loop, it falls back to the distance from that point.
float distanceToLine(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float length = glm::length(ab);
    if (length == 0) return glm::length(p - a);
    return std::abs(ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / length;
}
} // namespace

int SamplesPerPoint(float length, int smoothness) {
    // With smoothness 10, a length of 5 gives 5 samples, and a length of 0.2 rounds to 0 and is
    // raised to 1.
    float share = engine::mathf::inverseLerp(0, fullSmoothnessLength, length);
    return engine::mathf::clamp(engine::mathf::roundToInt(share * float(smoothness)), 1, maxSamplesPerPoint);
}

// Needs at least two points, and a buffer separate from the input, since it is resized before the
// copy.
void Pad(std::span<const glm::vec2> points, std::vector<glm::vec2>& padded) {
    const size_t n = points.size();
    padded.resize(n + 2);
    std::copy(points.begin(), points.end(), padded.begin() + 1);
    // The limit is squared, so ends closer than 0.00001 units count as meeting. A loop A, B, C, A
    // becomes C, A, B, C, A, B, while an open line (0, 0), (1, 0) gains (-1, 0) and (2, 0).
    if (squaredDistance(points.front(), points.back()) < closedLoopDistance) {
        // A closed loop: continue round it so the seam stays smooth.
        padded.front() = padded[n - 1];
        padded.back() = padded[2];
    } else {
        padded.front() = 2.0f * points[0] - points[1];
        padded.back() = 2.0f * points[n - 1] - points[n - 2];
    }
}

glm::vec2 At(std::span<const glm::vec2> padded, float t) {
    const int spans = int(padded.size()) - 3;
    // With three spans, t = 0.5 lands halfway along span 1. The cap puts t = 1 at the end of the
    // last span instead of reading past the buffer.
    const int k = std::min(int(std::floor(t * float(spans))), spans - 1);
    const float v = t * float(spans) - float(k);
    const glm::vec2 p0 = padded[size_t(k)], p1 = padded[size_t(k) + 1], p2 = padded[size_t(k) + 2],
                    p3 = padded[size_t(k) + 3];
    // Gives p1 at v = 0 and p2 at v = 1, so the curve passes through the control points and joins
    // up between spans.
    return 0.5f * (2.0f * p1 + (p2 - p0) * v + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * v * v +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * v * v * v);
}

void Simplify(std::span<const glm::vec2> points, float tolerance, std::vector<size_t>& kept) {
    kept.clear();
    if (points.empty()) return;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    // A work list replaces recursion; the order of spans does not matter because results are only
    // flags.
    std::vector<std::pair<size_t, size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        auto [first, last] = spans.back();
        spans.pop_back();
        float farthest = 0;
        size_t index = first;
        for (size_t i = first + 1; i < last; ++i) {
            float d = distanceToLine(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // The test is strict: for (0, 0), (1, 1), (2, 0) the middle lies 1 away, so it is kept at
        // tolerance 0.5 and dropped at 1.
        if (index != first && farthest > tolerance) {
            keep[index] = true;
            spans.emplace_back(first, index);
            spans.emplace_back(index, last);
        }
    }
    // Reading the flags in order keeps the indices ascending and lists a single point once.
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) kept.push_back(i);
}

} // namespace zubo::RopeCurve
