/*
 * Turns a list of points into cubic Hermite pieces and reads them by length. Build picks the
 * neighbours, gets the tangents, measures the pieces and has their tables built; GetPosition and
 * GetTangent then turn an offset into a curve parameter. A changed point or tangent setting shows
 * only after the next Build, which also raises the build number that drawing caches compare.
 */
#include "core/splines/uni_spline.h"

#include "core/splines/arc_length.h"
#include "core/splines/spline_util.h"
#include "engine/base/log.h"

namespace zubo {

glm::vec3 UniSpline::UniSplineSegment::point(float t) const {
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * m_startpos + (t3 - 2 * t2 + t) * m_starttan +
           (-2 * t3 + 3 * t2) * m_endpos + (t3 - t2) * m_endtan;
}

glm::vec3 UniSpline::UniSplineSegment::derivative(float t) const {
    float t2 = t * t;
    return (6 * t2 - 6 * t) * m_startpos + (3 * t2 - 4 * t + 1) * m_starttan + (-6 * t2 + 6 * t) * m_endpos +
           (3 * t2 - 2 * t) * m_endtan;
}

const UniSpline::UniSplineSegment& UniSpline::seg(int segment) const {
    return engine::at(m_segments, segment);
}

std::pair<glm::vec3, glm::vec3> UniSpline::tangents(glm::vec3 previous, glm::vec3 start, glm::vec3 end,
                                                    glm::vec3 next) const {
    glm::vec3 in = start - previous, across = end - start, out = next - end;
    switch (m_type) {
    case UniSplineType::CatmullRom:
        return {(end - previous) * 0.5f, (next - start) * 0.5f};
    case UniSplineType::Hermite: {
        // With tension and bias at 0 this is the Catmull-Rom tangent, as in + across equals end -
        // previous.
        float lean = (1 - m_tension) / 2;
        return {(in * (1 + m_bias) + across * (1 - m_bias)) * lean,
                (across * (1 + m_bias) + out * (1 - m_bias)) * lean};
    }
    case UniSplineType::KochanekBartels: {
        // Continuity enters with opposite signs on the two sides of a point, so at a value other
        // than 0 the arriving and leaving tangents can differ and the curve can turn sharply
        // there.
        float t = 1 - m_tension, b = m_bias, c = m_continuity;
        glm::vec3 leaving = in * (t * (1 + b) * (1 + c) / 2) + across * (t * (1 - b) * (1 - c) / 2);
        glm::vec3 arriving = across * (t * (1 + b) * (1 - c) / 2) + out * (t * (1 - b) * (1 + c) / 2);
        return {leaving, arriving};
    }
    }
    // The chord as both tangents makes the piece a straight line at even speed.
    return {across, across};
}

void UniSpline::Build() {
    int n = GetPointCount();
    // The build number stays as it is; drawing stops on the segment count of 0 instead.
    if (n <= 1) {
        m_segments.clear();
        m_length = 0;
        return;
    }
    bool loop = m_wrapmode == SplineWrapMode::Loop;
    // Four points make 3 pieces, or 4 in Loop, the last from point 3 back to point 0. An open end
    // repeats its end point as the neighbour it lacks, so `in` or `out` is zero there.
    int count = loop ? n : n - 1;
    auto at = [&](int i) {
        return m_points[size_t(loop ? SplineUtil::WrapIndex(i, n) : SplineUtil::ClampIndex(i, n))];
    };
    std::vector<UniSplineSegment> segments(static_cast<size_t>(count));
    float running = 0;
    for (int i = 0; i < count; ++i) {
        UniSplineSegment& s = segments[size_t(i)];
        s.m_startpos = at(i);
        s.m_endpos = at(i + 1);
        std::tie(s.m_starttan, s.m_endtan) = tangents(at(i - 1), s.m_startpos, s.m_endpos, at(i + 2));
        s.m_startlen = running;
        s.m_length = arc_length::measure(s, m_stepcount);
        running += s.m_length;
        s.m_endlen = running;
        arc_length::buildTables(s, m_reparam, m_stepcount);
    }
    m_segments = std::move(segments);
    m_length = running;
    if (m_reparam != SplineReparamType::None) m_precompdiv = 1.0f / float(m_stepcount);
    ++m_buildnum;
}

int UniSpline::FindSegment(float position) const {
    return arc_length::findSegment(m_segments, position);
}

glm::vec3 UniSpline::GetPosition(int segment, float offset) const {
    const UniSplineSegment& s = seg(segment);
    return s.point(arc_length::parameterAt(s, m_reparam, m_precompdiv, offset));
}

// Not of unit length: this is the change per unit of the curve parameter, not per unit of length.
glm::vec3 UniSpline::GetTangent(int segment, float offset) const {
    const UniSplineSegment& s = seg(segment);
    return s.derivative(arc_length::parameterAt(s, m_reparam, m_precompdiv, offset));
}

glm::vec3 UniSpline::GetNormal(int segment, float offset, float delta) const {
    return normalAlong(segment, offset, delta);
}

} // namespace zubo
