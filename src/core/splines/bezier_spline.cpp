/*
 * Builds cubic segments from authored points and answers queries by length, by raw parameter or by
 * nearest point. Build fills in the handles that a point's type derives, then measures each
 * segment and makes its tables; the queries read only those segments, so edits to the points show
 * after the next Build. Length queries go through the arc_length helpers to a curve parameter and
 * then evaluate the curve. The nearest-point searches work on short polylines instead, and the
 * edit helper moves a cursor over the points and changes the list.
 */
#include "core/splines/bezier_spline.h"

#include "core/splines/arc_length.h"
#include "core/splines/spline_util.h"
#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace zubo {
namespace {

using Point = BezierSpline::BezierSplinePoint;
using Segment = BezierSpline::BezierSplineSegment;
using PointType = BaseSpline::SplinePointType;
using SegmentType = BaseSpline::SplineSegmentType;
using Reparam = BaseSpline::SplineReparamType;

/// Samples of the closest-point search on a curved segment (9 pieces).
constexpr int closestPointSamples = 10;
/// Sampling of the closest-progress search on a curved segment (2 pieces).
constexpr int closestProgressSamples = 3;

struct PieceHit {
    glm::vec3 closest;
    float distance;
    float t;
};

PieceHit closestOnPiece(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    float t = 0;
    glm::vec3 closest = SplineUtil::ClosestOnPiece(a, b, p, t);
    return {closest, glm::length(closest - p), t};
}

/// The polyline through `samples` points of the segment at even parameters (the ends included).
std::vector<glm::vec3> samplesOf(const Segment& s, int samples) {
    // A straight segment is its own polyline, so two points describe it exactly whatever the
    // sample count.
    if (s.m_type == SegmentType::Linear) return {s.m_startpos, s.m_endpos};
    std::vector<glm::vec3> out(static_cast<size_t>(samples));
    // Dividing by samples - 1 puts the last sample at t = 1, so at least 2 samples are needed; 10
    // samples step by 1/9.
    for (int k = 0; k < samples; ++k)
        out[size_t(k)] = s.point(float(k) / float(samples - 1));
    return out;
}

} // namespace

void BezierSpline::BezierSplinePoint::describe(engine::StructFields<BezierSplinePoint>& f) {
    f("m_point", &BezierSplinePoint::m_point);
    f("m_prevctrl", &BezierSplinePoint::m_prevctrl);
    f("m_nextctrl", &BezierSplinePoint::m_nextctrl);
    f("m_type", &BezierSplinePoint::m_type);
}

// The four weights add up to 1 for any t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. A linear
// segment ignores its control points.
glm::vec3 BezierSpline::BezierSplineSegment::point(float t) const {
    if (m_type == SegmentType::Linear) return m_startpos + (m_endpos - m_startpos) * t;
    float u = 1 - t;
    return u * u * u * m_startpos + 3 * u * u * t * m_startctrl + 3 * u * t * t * m_endctrl +
           t * t * t * m_endpos;
}

// At t = 0 a curve gives 3 * (m_startctrl - m_startpos), which is zero when the start has no
// outgoing handle. The Runge-Kutta tables cannot integrate from there and fall back to the
// polyline.
glm::vec3 BezierSpline::BezierSplineSegment::derivative(float t) const {
    if (m_type == SegmentType::Linear) return m_endpos - m_startpos;
    float u = 1 - t;
    return -3 * u * u * m_startpos + (3 * u * u - 6 * u * t) * m_startctrl +
           (6 * u * t - 3 * t * t) * m_endctrl + 3 * t * t * m_endpos;
}

// Writes into the authored point, so handles set by hand on Corner and Smooth points are replaced.
void BezierSpline::prepareHandles(Point& p, const Point& previous, const Point& next) {
    switch (p.m_type) {
    case PointType::Corner:
        p.m_prevctrl = glm::vec3(0);
        p.m_nextctrl = glm::vec3(0);
        break;
    case PointType::Smooth:
        // A quarter of the way between the neighbours, in opposite directions: with neighbours at
        // x = 0 and x = 4 the handles are -1 and +1 along x.
        p.m_prevctrl = (next.m_point - previous.m_point) * -0.25f;
        p.m_nextctrl = (next.m_point - previous.m_point) * 0.25f;
        break;
    case PointType::Bezier:
        // The incoming handle decides; an outgoing handle set on a Bezier point is overwritten.
        // BezierCorner keeps both as authored.
        p.m_nextctrl = -p.m_prevctrl;
        break;
    case PointType::BezierCorner:
        break;
    }
}

void BezierSpline::Build() {
    int n = GetPointCount();
    // A path needs two points. With fewer the old segments go and m_buildnum stays unchanged.
    if (n <= 1) {
        m_segments.clear();
        m_length = 0;
        return;
    }
    bool loop = m_wrapmode == SplineWrapMode::Loop;
    // A loop adds a closing segment from the last point to the first: 4 points give 4 segments, or
    // 3 when open.
    int count = loop ? n : n - 1;
    auto index = [&](int i) { return loop ? SplineUtil::WrapIndex(i, n) : SplineUtil::ClampIndex(i, n); };
    // Collected apart and moved into m_segments at the end, so the previous segments stay whole
    // while the new ones are made.
    std::vector<Segment> segments(static_cast<size_t>(count));
    float running = 0;
    for (int i = 0; i < count; ++i) {
        Point& previous = m_points[size_t(index(i - 1))];
        Point& start = m_points[size_t(index(i))];
        Point& end = m_points[size_t(index(i + 1))];
        Point& next = m_points[size_t(index(i + 2))];
        prepareHandles(start, previous, end);
        // Both ends must be prepared before the control points are read, because the segment uses
        // the start's outgoing and the end's incoming handle.
        prepareHandles(end, start, next);

        Segment& s = segments[size_t(i)];
        s.m_startpos = start.m_point;
        s.m_endpos = end.m_point;
        s.m_startctrl = start.m_point + start.m_nextctrl;
        s.m_endctrl = end.m_point + end.m_prevctrl;
        // One end that is not a Corner is enough to make the segment a curve.
        bool straight = start.m_type == PointType::Corner && end.m_type == PointType::Corner;
        s.m_type = straight ? SegmentType::Linear : SegmentType::Curve;
        s.m_startlen = running;
        // The type must be set first, as measuring and point() both branch on it, and the length
        // must be known before buildTables, which divides by it.
        s.m_length = arc_length::measure(s, m_stepcount);
        running += s.m_length;
        // The next segment starts from this same running value, so the ranges meet without gaps:
        // lengths 2 and 3 give 0..2 and 2..5.
        s.m_endlen = running;
        arc_length::buildTables(s, m_reparam, m_stepcount);
    }
    m_segments = std::move(segments);
    m_length = running;
    // The width of one table step as a length fraction, 0.125 for 8 steps. It is kept from the
    // build so that lookups match the tables even if the step count is changed afterwards.
    if (m_reparam != Reparam::None) m_precompdiv = 1.0f / float(m_stepcount);
    ++m_buildnum;
}

// Ranges include their start and exclude their end, so with 0..2 and 2..5 the position 2 belongs
// to the second segment.
int BezierSpline::FindSegment(float position) const {
    return arc_length::findSegment(m_segments, position);
}

// Without reparameterisation the fraction offset / length is used directly as t, so equal offsets
// on a curve need not be equal distances.
glm::vec3 BezierSpline::GetPosition(int segment, float offset) const {
    const Segment& s = seg(segment);
    return s.point(arc_length::parameterAt(s, m_reparam, m_precompdiv, offset));
}

// The derivative is by curve parameter, so its size varies with the segment's shape and is not a
// unit speed.
glm::vec3 BezierSpline::GetTangent(int segment, float offset) const {
    const Segment& s = seg(segment);
    return s.derivative(arc_length::parameterAt(s, m_reparam, m_precompdiv, offset));
}

glm::vec3 BezierSpline::GetNormal(int segment, float offset, float delta) const {
    return normalAlong(segment, offset, delta);
}

void BezierSpline::AppendPoint(glm::vec3 point, SplinePointType type, glm::vec3 prevctrl,
                               glm::vec3 nextctrl) {
    m_points.emplace_back(point, type, prevctrl, nextctrl);
}

void BezierSpline::InsertPoint(int index, glm::vec3 point, SplinePointType type, glm::vec3 prevctrl,
                               glm::vec3 nextctrl) {
    // An index equal to the count is allowed and appends. The check comes before any change, so a
    // throw leaves the list as it was.
    if (index < 0 || index > GetPointCount())
        throw std::out_of_range("point index " + std::to_string(index) + " outside 0.." +
                                std::to_string(GetPointCount()));
    m_points.insert(m_points.begin() + index, Point(point, type, prevctrl, nextctrl));
}

void BezierSpline::RemoveLastPoint() {
    if (!m_points.empty()) m_points.pop_back();
}

void BezierSpline::ReversePoints() {
    std::reverse(m_points.begin(), m_points.end());
    // Travelling the other way, each incoming handle becomes the outgoing one.
    for (Point& p : m_points)
        std::swap(p.m_prevctrl, p.m_nextctrl);
}

// Distances are to the sampled polyline, so on a curve the result can lie slightly off it. Equal
// distances keep the earlier piece, and without segments closest is the origin.
float BezierSpline::GetClosestPoint(glm::vec3 point, glm::vec3& closest) const {
    closest = glm::vec3(0);
    if (m_segments.empty()) return 0;
    float best = std::numeric_limits<float>::max();
    for (const Segment& s : m_segments) {
        std::vector<glm::vec3> line = samplesOf(s, closestPointSamples);
        for (size_t k = 0; k + 1 < line.size(); ++k) {
            PieceHit hit = closestOnPiece(line[k], line[k + 1], point);
            if (hit.distance < best) {
                best = hit.distance;
                closest = hit.closest;
            }
        }
    }
    return best;
}

float BezierSpline::GetClosestProgress(glm::vec3 point, float& progress) const {
    // The chord length of every piece before the closest one, plus the way into it: right also on paths that
    // bend back toward the point.
    progress = 0;
    if (m_segments.empty()) return 0;
    float best = std::numeric_limits<float>::max(), total = 0, along = 0;
    for (const Segment& s : m_segments) {
        std::vector<glm::vec3> line = samplesOf(s, closestProgressSamples);
        for (size_t k = 0; k + 1 < line.size(); ++k) {
            PieceHit hit = closestOnPiece(line[k], line[k + 1], point);
            if (hit.distance < best) {
                best = hit.distance;
                // Uses total before this piece is added. With pieces of 2 and 3 and a hit 1 into
                // the second, along is 3 and progress is 3 / 5 = 0.6.
                along = total + glm::length(hit.closest - line[k]);
            }
            total += glm::length(line[k + 1] - line[k]);
        }
    }
    progress = total != 0 ? along / total : 0;
    return best;
}

bool BezierSpline::EditHelper::MoveNext() {
    if (m_index + 1 >= m_spline.GetPointCount()) return false;
    ++m_index;
    return true;
}

bool BezierSpline::EditHelper::MovePrev() {
    if (m_index <= 0) return false;
    --m_index;
    return true;
}

void BezierSpline::EditHelper::Select(int index) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs bounds in
    // order.
    m_index = std::clamp(index, 0, std::max(m_spline.GetPointCount() - 1, 0));
}

void BezierSpline::EditHelper::AppendPoint() {
    glm::vec3 at =
        m_spline.m_points.empty() ? glm::vec3(0) : m_spline.m_points.back().m_point + glm::vec3(1, 0, 0);
    // The zero handles are placeholders: Build computes them for a Smooth point.
    m_spline.AppendPoint(at, PointType::Smooth, glm::vec3(0), glm::vec3(0));
    m_index = m_spline.GetPointCount() - 1;
}

void BezierSpline::EditHelper::InsertPoint() {
    int count = m_spline.GetPointCount();
    if (count < 2) return AppendPoint();
    int other = m_index + 1 < count ? m_index + 1 : m_index - 1;
    glm::vec3 mid =
        (m_spline.m_points[size_t(m_index)].m_point + m_spline.m_points[size_t(other)].m_point) * 0.5f;
    // Inserting at the larger index puts the point between the two. With 3 points, selecting 0
    // inserts at 1; selecting the last, 2, pairs it with 1 and inserts at 2.
    int at = std::max(m_index, other);
    m_spline.InsertPoint(at, mid, PointType::Smooth, glm::vec3(0), glm::vec3(0));
    m_index = at;
}

// Needs m_index to name an existing point. The index stays, which selects the point that followed;
// removing the last of 3 moves it from 2 to 1.
void BezierSpline::EditHelper::RemovePoint() {
    if (m_spline.m_points.empty()) return;
    m_spline.m_points.erase(m_spline.m_points.begin() + m_index);
    m_index = std::clamp(m_index, 0, std::max(m_spline.GetPointCount() - 1, 0));
}

} // namespace zubo
