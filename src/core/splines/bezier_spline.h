#pragma once
// Cubic Bezier paths through authored points. `Build` turns the points into segments with their lengths
// and, with reparameterisation, arc-length tables, so that queries by length cost one table lookup and one
// curve evaluation. Points are in the owner's local space.

#include "core/splines/base_spline.h"
#include "engine/base/codec.h"

#include <vector>

namespace zubo {

class BezierSpline : public BaseSpline {
public:
    struct BezierSplinePoint {
        glm::vec3 m_point{0};
        glm::vec3 m_prevctrl{0}; ///< incoming handle, an offset from m_point
        glm::vec3 m_nextctrl{0}; ///< outgoing handle, an offset from m_point
        SplinePointType m_type = SplinePointType::Corner;

        BezierSplinePoint() = default;
        BezierSplinePoint(glm::vec3 point, SplinePointType type, glm::vec3 prevctrl = glm::vec3(0),
                          glm::vec3 nextctrl = glm::vec3(0))
            : m_point(point), m_prevctrl(prevctrl), m_nextctrl(nextctrl), m_type(type) {}
        static void describe(engine::StructFields<BezierSplinePoint>& f);
    };

    struct BezierSplineSegment {
        glm::vec3 m_startpos{0}, m_endpos{0};
        glm::vec3 m_startctrl{0}, m_endctrl{0}; ///< absolute control points
        float m_startlen = 0, m_endlen = 0;
        float m_length = 0;
        SplineSegmentType m_type = SplineSegmentType::Linear;
        /// m_stepcount + 1 entries each, or empty without reparameterisation. Simple maps curve parameter to
        /// length fraction; RungeKutta maps length fraction (in even steps) to curve parameter.
        std::vector<float> m_params, m_precomps;

        glm::vec3 point(float t) const;
        glm::vec3 derivative(float t) const;
    };

    /// An editing cursor over the points, for authoring tools.
    class EditHelper {
    public:
        explicit EditHelper(BezierSpline& spline) : m_spline(spline) {}
        int selected() const { return m_index; }
        bool MoveNext();
        bool MovePrev();
        void Select(int index);
        BezierSplinePoint& Point() { return m_spline.m_points.at(size_t(m_index)); }
        /// A point one unit to the right of the last one, selected.
        void AppendPoint();
        /// A point midway between the selected one and the next (or the previous one, at the end), selected.
        void InsertPoint();
        void RemovePoint();
        bool pointSelected = false, prevCtrlSelected = false, nextCtrlSelected = false;

    private:
        BezierSpline& m_spline;
        int m_index = 0;
    };

    BezierSpline() { m_stepcount = 8; }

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

    void AppendPoint(glm::vec3 point, SplinePointType type, glm::vec3 prevctrl, glm::vec3 nextctrl);
    /// Throws std::out_of_range for an index outside 0..point count.
    void InsertPoint(int index, glm::vec3 point, SplinePointType type, glm::vec3 prevctrl,
                     glm::vec3 nextctrl);
    void RemoveLastPoint();
    void RemoveAllPoints() { m_points.clear(); }
    /// Reverses the path: the list, and each point's incoming and outgoing handle.
    void ReversePoints();

    /// The nearest point of the path (sampled 10 points per curve); returns its distance, 0 with no segments.
    float GetClosestPoint(glm::vec3 point, glm::vec3& closest) const;
    /// The fraction of the chord length up to the nearest point (sampled 3 points per curve); returns the
    /// distance, 0 with no segments.
    float GetClosestProgress(glm::vec3 point, float& progress) const;
    EditHelper GetEditHelper() { return EditHelper(*this); }

    const std::vector<BezierSplinePoint>& points() const { return m_points; }
    void setPoints(std::vector<BezierSplinePoint> points) { m_points = std::move(points); }
    const std::vector<BezierSplineSegment>& segments() const { return m_segments; }

private:
    const BezierSplineSegment& seg(int segment) const { return engine::at(m_segments, segment); }
    void prepareHandles(BezierSplinePoint& p, const BezierSplinePoint& previous,
                        const BezierSplinePoint& next);

    std::vector<BezierSplinePoint> m_points;
    std::vector<BezierSplineSegment> m_segments;
    float m_precompdiv = 1;
};

} // namespace zubo
