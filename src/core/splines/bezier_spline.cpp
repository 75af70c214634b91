#include "core/splines/bezier_spline.h"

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
    if (s.m_type == SegmentType::Linear) return {s.m_startpos, s.m_endpos};
    std::vector<glm::vec3> out(static_cast<size_t>(samples));
    for (int k = 0; k < samples; ++k)
        out[size_t(k)] = s.point(float(k) / float(samples - 1));
    return out;
}

/// Curve parameter reached after `length` along the curve: dt/ds = 1 / |B'(t)| by fourth-order Runge-Kutta
/// in `steps` steps. None where the derivative vanishes, which the integration cannot cross.
std::optional<float> parameterAfter(const Segment& s, float length, int steps) {
    float h = length / float(steps), t = 0;
    auto slope = [&](float at) -> std::optional<float> {
        float speed = glm::length(s.derivative(at));
        if (!(speed > 0)) return std::nullopt;
        return h / speed;
    };
    for (int i = 0; i < steps; ++i) {
        auto k1 = slope(t);
        if (!k1) return std::nullopt;
        auto k2 = slope(t + *k1 / 2);
        if (!k2) return std::nullopt;
        auto k3 = slope(t + *k2 / 2);
        if (!k3) return std::nullopt;
        auto k4 = slope(t + *k3);
        if (!k4) return std::nullopt;
        t += (*k1 + 2 * *k2 + 2 * *k3 + *k4) / 6;
    }
    return t;
}

void forceTableEnds(Segment& s) {
    s.m_params.front() = 0;
    s.m_params.back() = 1;
    s.m_precomps.front() = 0;
    s.m_precomps.back() = 1;
}

} // namespace

void BezierSpline::BezierSplinePoint::describe(engine::StructFields<BezierSplinePoint>& f) {
    f("m_point", &BezierSplinePoint::m_point);
    f("m_prevctrl", &BezierSplinePoint::m_prevctrl);
    f("m_nextctrl", &BezierSplinePoint::m_nextctrl);
    f("m_type", &BezierSplinePoint::m_type);
}

glm::vec3 BezierSpline::BezierSplineSegment::point(float t) const {
    if (m_type == SegmentType::Linear) return m_startpos + (m_endpos - m_startpos) * t;
    float u = 1 - t;
    return u * u * u * m_startpos + 3 * u * u * t * m_startctrl + 3 * u * t * t * m_endctrl +
           t * t * t * m_endpos;
}

glm::vec3 BezierSpline::BezierSplineSegment::derivative(float t) const {
    if (m_type == SegmentType::Linear) return m_endpos - m_startpos;
    float u = 1 - t;
    return -3 * u * u * m_startpos + (3 * u * u - 6 * u * t) * m_startctrl +
           (6 * u * t - 3 * t * t) * m_endctrl + 3 * t * t * m_endpos;
}

void BezierSpline::prepareHandles(Point& p, const Point& previous, const Point& next) {
    switch (p.m_type) {
    case PointType::Corner:
        p.m_prevctrl = glm::vec3(0);
        p.m_nextctrl = glm::vec3(0);
        break;
    case PointType::Smooth:
        p.m_prevctrl = (next.m_point - previous.m_point) * -0.25f;
        p.m_nextctrl = (next.m_point - previous.m_point) * 0.25f;
        break;
    case PointType::Bezier:
        p.m_nextctrl = -p.m_prevctrl;
        break;
    case PointType::BezierCorner:
        break;
    }
}

void BezierSpline::Build() {
    int n = GetPointCount();
    if (n <= 1) {
        m_segments.clear();
        m_length = 0;
        return;
    }
    bool loop = m_wrapmode == SplineWrapMode::Loop;
    int count = loop ? n : n - 1;
    auto index = [&](int i) { return loop ? SplineUtil::WrapIndex(i, n) : SplineUtil::ClampIndex(i, n); };
    std::vector<Segment> segments(static_cast<size_t>(count));
    float running = 0;
    for (int i = 0; i < count; ++i) {
        Point& previous = m_points[size_t(index(i - 1))];
        Point& start = m_points[size_t(index(i))];
        Point& end = m_points[size_t(index(i + 1))];
        Point& next = m_points[size_t(index(i + 2))];
        prepareHandles(start, previous, end);
        prepareHandles(end, start, next);

        Segment& s = segments[size_t(i)];
        s.m_startpos = start.m_point;
        s.m_endpos = end.m_point;
        s.m_startctrl = start.m_point + start.m_nextctrl;
        s.m_endctrl = end.m_point + end.m_prevctrl;
        bool straight = start.m_type == PointType::Corner && end.m_type == PointType::Corner;
        s.m_type = straight ? SegmentType::Linear : SegmentType::Curve;
        s.m_startlen = running;
        s.m_length = measure(s);
        running += s.m_length;
        s.m_endlen = running;
        buildTables(s);
    }
    m_segments = std::move(segments);
    m_length = running;
    if (m_reparam != Reparam::None) m_precompdiv = 1.0f / float(m_stepcount);
    ++m_buildnum;
}

float BezierSpline::measure(const Segment& s) const {
    if (s.m_type == SegmentType::Linear) return glm::length(s.m_endpos - s.m_startpos);
    int n = m_stepcount;
    if (n < 1) return 0;
    float step = 1.0f / float(n), t = 0, length = 0;
    glm::vec3 last = s.point(0);
    for (int i = 1; i <= n; ++i) {
        t += step;
        glm::vec3 here = s.point(t);
        length += glm::length(here - last);
        last = here;
    }
    return length;
}

void BezierSpline::buildTables(Segment& s) const {
    s.m_params.clear();
    s.m_precomps.clear();
    switch (m_reparam) {
    case Reparam::None:
        return;
    case Reparam::Simple:
        buildSimpleTables(s);
        break;
    case Reparam::RungeKutta:
        buildRungeKuttaTables(s);
        break;
    }
}

void BezierSpline::buildSimpleTables(Segment& s) const {
    int n = m_stepcount;
    s.m_params.assign(size_t(n + 1), 0);
    s.m_precomps.assign(size_t(n + 1), 0);
    float step = 1.0f / float(n), t = 0, length = 0;
    glm::vec3 last = s.point(0);
    for (int i = 1; i <= n; ++i) {
        t += step;
        glm::vec3 here = s.point(t);
        length += glm::length(here - last);
        last = here;
        s.m_params[size_t(i)] = t;
        s.m_precomps[size_t(i)] = s.m_length > 0 ? length / s.m_length : 0;
    }
    forceTableEnds(s);
}

void BezierSpline::buildRungeKuttaTables(Segment& s) const {
    int n = m_stepcount;
    s.m_params.assign(size_t(n + 1), 0);
    s.m_precomps.assign(size_t(n + 1), 0);
    for (int i = 0; i <= n; ++i) {
        float length = float(i) * (s.m_length / float(n));
        std::optional<float> t = parameterAfter(s, length, n);
        if (!t) {
            // A vanishing derivative (a curve leaving a corner) would hold t at 0 and then leap.
            buildTablesFromPolyline(s);
            return;
        }
        s.m_params[size_t(i)] = *t;
        s.m_precomps[size_t(i)] = s.m_length > 0 ? length / s.m_length : 0;
    }
    forceTableEnds(s);
}

void BezierSpline::buildTablesFromPolyline(Segment& s) const {
    // The same map as the Runge-Kutta tables (even steps of length to curve parameter), read off the
    // polyline that measured the segment.
    int n = m_stepcount;
    std::vector<float> ts(size_t(n + 1), 0), lengths(size_t(n + 1), 0);
    float step = 1.0f / float(n), t = 0;
    glm::vec3 last = s.point(0);
    for (int k = 1; k <= n; ++k) {
        t += step;
        glm::vec3 here = s.point(t);
        ts[size_t(k)] = t;
        lengths[size_t(k)] = lengths[size_t(k - 1)] + glm::length(here - last);
        last = here;
    }
    size_t k = 0;
    for (int i = 0; i <= n; ++i) {
        float target = float(i) * (s.m_length / float(n));
        while (k + 1 < size_t(n) && lengths[k + 1] < target)
            ++k;
        float span = lengths[k + 1] - lengths[k];
        float f = span > 0 ? engine::mathf::clamp01((target - lengths[k]) / span) : 0;
        s.m_params[size_t(i)] = ts[k] + (ts[k + 1] - ts[k]) * f;
        s.m_precomps[size_t(i)] = s.m_length > 0 ? target / s.m_length : 0;
    }
    forceTableEnds(s);
}

float BezierSpline::reparameterised(const Segment& s, float u) const {
    if (m_reparam == Reparam::None || s.m_params.size() < 2) return u;
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    size_t n = s.m_params.size() - 1;
    if (m_reparam == Reparam::RungeKutta) {
        size_t i = std::min(size_t(float(n) * u), n - 1);
        float f = engine::mathf::clamp01((u - s.m_precomps[i]) / m_precompdiv);
        return s.m_params[i] + (s.m_params[i + 1] - s.m_params[i]) * f;
    }
    size_t i = 0;
    while (i + 1 < n && !(s.m_precomps[i + 1] > u))
        ++i;
    float span = s.m_precomps[i + 1] - s.m_precomps[i];
    float f = span != 0 ? engine::mathf::clamp01((u - s.m_precomps[i]) / span) : 0;
    return s.m_params[i] + (s.m_params[i + 1] - s.m_params[i]) * f;
}

float BezierSpline::parameterAt(const Segment& s, float offset) const {
    // A repeated point makes a segment of no length: its start stands for all of it.
    float u = s.m_length != 0 ? offset / s.m_length : 0;
    return reparameterised(s, u);
}

int BezierSpline::FindSegment(float position) const {
    for (size_t i = 0; i < m_segments.size(); ++i)
        if (m_segments[i].m_startlen <= position && position < m_segments[i].m_endlen) return int(i);
    return std::max(GetSegmentCount() - 1, 0);
}

glm::vec3 BezierSpline::GetPosition(int segment, float offset) const {
    const Segment& s = seg(segment);
    return s.point(parameterAt(s, offset));
}

glm::vec3 BezierSpline::GetTangent(int segment, float offset) const {
    const Segment& s = seg(segment);
    return s.derivative(parameterAt(s, offset));
}

glm::vec3 BezierSpline::GetNormal(int segment, float offset, float delta) const {
    glm::vec3 here = GetPosition(segment, offset);
    glm::vec3 ahead = GetPosition(segment, offset + delta);
    // At a segment's end the sample ahead clamps onto this one; look behind instead.
    if (ahead == here) return engine::mathf::normalized(GetPosition(segment, offset - delta) - here);
    return engine::mathf::normalized(here - ahead);
}

void BezierSpline::AppendPoint(glm::vec3 point, SplinePointType type, glm::vec3 prevctrl,
                               glm::vec3 nextctrl) {
    m_points.emplace_back(point, type, prevctrl, nextctrl);
}

void BezierSpline::InsertPoint(int index, glm::vec3 point, SplinePointType type, glm::vec3 prevctrl,
                               glm::vec3 nextctrl) {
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
    for (Point& p : m_points)
        std::swap(p.m_prevctrl, p.m_nextctrl);
}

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
    m_index = std::clamp(index, 0, std::max(m_spline.GetPointCount() - 1, 0));
}

void BezierSpline::EditHelper::AppendPoint() {
    glm::vec3 at =
        m_spline.m_points.empty() ? glm::vec3(0) : m_spline.m_points.back().m_point + glm::vec3(1, 0, 0);
    m_spline.AppendPoint(at, PointType::Smooth, glm::vec3(0), glm::vec3(0));
    m_index = m_spline.GetPointCount() - 1;
}

void BezierSpline::EditHelper::InsertPoint() {
    int count = m_spline.GetPointCount();
    if (count < 2) return AppendPoint();
    int other = m_index + 1 < count ? m_index + 1 : m_index - 1;
    glm::vec3 mid =
        (m_spline.m_points[size_t(m_index)].m_point + m_spline.m_points[size_t(other)].m_point) * 0.5f;
    int at = std::max(m_index, other);
    m_spline.InsertPoint(at, mid, PointType::Smooth, glm::vec3(0), glm::vec3(0));
    m_index = at;
}

void BezierSpline::EditHelper::RemovePoint() {
    if (m_spline.m_points.empty()) return;
    m_spline.m_points.erase(m_spline.m_points.begin() + m_index);
    m_index = std::clamp(m_index, 0, std::max(m_spline.GetPointCount() - 1, 0));
}

} // namespace zubo
