#pragma once
// Measuring a curved segment and turning a length into its curve parameter, shared by every spline family.
// A segment type provides `point(t)`, `derivative(t)`, `m_type`, `m_length` and the tables `m_params` and
// `m_precomps` (each `m_stepcount` + 1 entries, or empty without reparameterisation). Simple tables map
// curve parameter to length fraction; Runge-Kutta tables map length fraction, in even steps, to curve
// parameter.

#include "core/splines/base_spline.h"
#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace zubo::arc_length {

using SegmentType = BaseSpline::SplineSegmentType;
using Reparam = BaseSpline::SplineReparamType;

/// A straight segment's chord, or the polyline through `steps` + 1 curve points at even parameters.
template <class S> float measure(const S& s, int steps) {
    if (s.m_type == SegmentType::Linear) return glm::length(s.point(1) - s.point(0));
    if (steps < 1) return 0;
    float step = 1.0f / float(steps), t = 0, length = 0;
    glm::vec3 last = s.point(0);
    for (int i = 1; i <= steps; ++i) {
        t += step;
        glm::vec3 here = s.point(t);
        length += glm::length(here - last);
        last = here;
    }
    return length;
}

namespace detail {

template <class S> void forceTableEnds(S& s) {
    s.m_params.front() = 0;
    s.m_params.back() = 1;
    s.m_precomps.front() = 0;
    s.m_precomps.back() = 1;
}

/// Curve parameter reached after `length` along the curve: dt/ds = 1 / |B'(t)| by fourth-order Runge-Kutta
/// in `steps` steps. None where the derivative vanishes, which the integration cannot cross.
template <class S> std::optional<float> parameterAfter(const S& s, float length, int steps) {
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

template <class S> void buildSimpleTables(S& s, int n) {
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

/// The same map as the Runge-Kutta tables (even steps of length to curve parameter), read off the polyline
/// that measured the segment.
template <class S> void buildTablesFromPolyline(S& s, int n) {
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

template <class S> void buildRungeKuttaTables(S& s, int n) {
    s.m_params.assign(size_t(n + 1), 0);
    s.m_precomps.assign(size_t(n + 1), 0);
    for (int i = 0; i <= n; ++i) {
        float length = float(i) * (s.m_length / float(n));
        std::optional<float> t = parameterAfter(s, length, n);
        if (!t) {
            // A vanishing derivative (a curve leaving a corner) would hold t at 0 and then leap.
            buildTablesFromPolyline(s, n);
            return;
        }
        s.m_params[size_t(i)] = *t;
        s.m_precomps[size_t(i)] = s.m_length > 0 ? length / s.m_length : 0;
    }
    forceTableEnds(s);
}

} // namespace detail

/// Fills the segment's tables for the reparameterisation, from `steps` steps.
template <class S> void buildTables(S& s, Reparam reparam, int steps) {
    s.m_params.clear();
    s.m_precomps.clear();
    switch (reparam) {
    case Reparam::None:
        return;
    case Reparam::Simple:
        detail::buildSimpleTables(s, steps);
        break;
    case Reparam::RungeKutta:
        detail::buildRungeKuttaTables(s, steps);
        break;
    }
}

/// The curve parameter of a length fraction u of the segment; u itself without reparameterisation.
template <class S> float reparameterised(const S& s, Reparam reparam, float precompdiv, float u) {
    if (reparam == Reparam::None || s.m_params.size() < 2) return u;
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    size_t n = s.m_params.size() - 1;
    if (reparam == Reparam::RungeKutta) {
        size_t i = std::min(size_t(float(n) * u), n - 1);
        float f = engine::mathf::clamp01((u - s.m_precomps[i]) / precompdiv);
        return s.m_params[i] + (s.m_params[i + 1] - s.m_params[i]) * f;
    }
    size_t i = 0;
    while (i + 1 < n && !(s.m_precomps[i + 1] > u))
        ++i;
    float span = s.m_precomps[i + 1] - s.m_precomps[i];
    float f = span != 0 ? engine::mathf::clamp01((u - s.m_precomps[i]) / span) : 0;
    return s.m_params[i] + (s.m_params[i + 1] - s.m_params[i]) * f;
}

/// The curve parameter at a length `offset` into the segment.
template <class S> float parameterAt(const S& s, Reparam reparam, float precompdiv, float offset) {
    // A repeated point makes a segment of no length: its start stands for all of it.
    float u = s.m_length != 0 ? offset / s.m_length : 0;
    return reparameterised(s, reparam, precompdiv, u);
}

/// The first segment holding the length; the last one when none does.
template <class S> int findSegment(const std::vector<S>& segments, float position) {
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i].m_startlen <= position && position < segments[i].m_endlen) return int(i);
    return std::max(int(segments.size()) - 1, 0);
}

} // namespace zubo::arc_length
