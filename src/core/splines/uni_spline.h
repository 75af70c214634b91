#pragma once
// Splines through plain points, without handles: Catmull-Rom, or Hermite and Kochanek-Bartels curves whose
// tangents come from each point's neighbours with a tension, a bias and (Kochanek-Bartels) a continuity.
// They build the same segments and arc-length tables as the Bezier paths. Authoring views and test movers
// use them; level objects use Bezier paths.

#include "core/splines/base_spline.h"

#include <vector>

namespace zubo {

class UniSpline : public BaseSpline {
public:
    /// A cubic Hermite piece: its end points and the tangents there.
    struct UniSplineSegment {
        glm::vec3 m_startpos{0}, m_endpos{0};
        glm::vec3 m_starttan{0}, m_endtan{0};
        float m_startlen = 0, m_endlen = 0;
        float m_length = 0;
        SplineSegmentType m_type = SplineSegmentType::Curve;
        std::vector<float> m_params, m_precomps;

        glm::vec3 point(float t) const;
        glm::vec3 derivative(float t) const;
    };

    UniSplineType m_type = UniSplineType::CatmullRom;
    std::vector<glm::vec3> m_points;
    /// Hermite and Kochanek-Bartels: -1 leans the tangents toward the next point, 1 toward the previous.
    float m_bias = 0;
    /// 1 tightens the curve to straight pieces, -1 loosens it.
    float m_tension = 0;
    /// Kochanek-Bartels: how sharply the curve may turn at a point (0 is smooth).
    float m_continuity = 0;

    void Build() override;
    int GetPointCount() const override { return int(m_points.size()); }
    int GetSegmentCount() const override { return int(m_segments.size()); }
    float GetSegmentLength(int segment) const override { return seg(segment).m_length; }
    float GetSegmentStartLength(int segment) const override { return seg(segment).m_startlen; }
    float GetSegmentEndLength(int segment) const override { return seg(segment).m_endlen; }
    int FindSegment(float position) const override;
    glm::vec3 GetDrawPosition(int segment, float t) const override { return seg(segment).point(t); }
    glm::vec3 GetPosition(int segment, float offset) const override;
    glm::vec3 GetTangent(int segment, float offset) const override;
    glm::vec3 GetNormal(int segment, float offset, float delta) const override;

    const std::vector<UniSplineSegment>& segments() const { return m_segments; }

private:
    const UniSplineSegment& seg(int segment) const;
    /// The tangents at `start` and `end` of the piece between them, from their neighbours.
    std::pair<glm::vec3, glm::vec3> tangents(glm::vec3 previous, glm::vec3 start, glm::vec3 end,
                                             glm::vec3 next) const;

    std::vector<UniSplineSegment> m_segments;
    float m_precompdiv = 1;
};

} // namespace zubo
