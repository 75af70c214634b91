#pragma once
// A path measured by length: the abstract spline and its iterator. Lengths are along the spline in the
// spline's own units; a percent is a fraction 0..1 of the whole length. A spline's segments come from its
// last `Build`: whatever creates or edits one builds it after changing its points.
//
// Splines are shared (std::make_shared): an iterator keeps its spline alive.

#include "engine/base/ref.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace zubo {

class BaseSpline : public std::enable_shared_from_this<BaseSpline> {
public:
    enum class SplineWrapMode { Once = 0, Repeat = 1, PingPong = 2, Loop = 3 };
    enum class SplinePointType { Corner = 0, Smooth = 1, Bezier = 2, BezierCorner = 3 };
    enum class SplineSegmentType { Linear = 0, Curve = 1 };
    enum class SplineReparamType { None = 0, Simple = 1, RungeKutta = 2 };
    enum class UniSplineType { CatmullRom = 0, Hermite = 1, KochanekBartels = 2 };

    class SplineIterator;

    virtual ~BaseSpline() = default;

    int BuildNum() const { return m_buildnum; }
    float Length() const { return m_length; }
    SplineWrapMode WrapMode() const { return m_wrapmode; }
    void setWrapMode(SplineWrapMode mode) { m_wrapmode = mode; }
    int StepCount() const { return m_stepcount; }
    /// Below 2 is ignored.
    void setStepCount(int steps);
    SplineReparamType ReparamType() const { return m_reparam; }
    void setReparamType(SplineReparamType type) { m_reparam = type; }

    virtual void Build() = 0;
    virtual int GetPointCount() const = 0;
    virtual int GetSegmentCount() const = 0;
    virtual float GetSegmentLength(int segment) const = 0;
    virtual float GetSegmentStartLength(int segment) const = 0;
    virtual float GetSegmentEndLength(int segment) const = 0;
    /// The segment holding a length along the spline; the last one at or past the end, or below 0.
    virtual int FindSegment(float position) const = 0;
    /// The curve at raw parameter t (0..1), for drawing.
    virtual glm::vec3 GetDrawPosition(int segment, float t) const = 0;
    /// At a length `offset` into the segment.
    virtual glm::vec3 GetPosition(int segment, float offset) const = 0;
    /// Not normalised.
    virtual glm::vec3 GetTangent(int segment, float offset) const = 0;
    /// A unit vector pointing back along the path, from samples `delta` apart.
    virtual glm::vec3 GetNormal(int segment, float offset, float delta) const = 0;

    SplineIterator GetIterator() const;
    SplineIterator GetReverseIterator() const;
    /// Over the segments from min(a, b) to max(a, b), the end excluded.
    SplineIterator GetPartialIterator(int a, int b) const;
    SplineIterator GetPartialReverseIterator(int a, int b) const;
    /// Segment count x steps + 1 points along the raw curve parameter.
    std::vector<glm::vec3> GenerateDrawPoints(int stepsPerSegment) const;

protected:
    /// `GetNormal` from two positions `delta` apart; at a segment's end, where the sample ahead clamps onto
    /// this one, it looks behind instead.
    glm::vec3 normalAlong(int segment, float offset, float delta) const;

    SplineWrapMode m_wrapmode = SplineWrapMode::Once;
    float m_length = 0;
    int m_stepcount = 8;
    SplineReparamType m_reparam = SplineReparamType::None;
    int m_buildnum = 0;
};

/// Walks a spline by distance and applies the spline's wrap mode at the ends of its range. With a transform
/// its positions are world positions. Needs a spline with at least one segment.
class BaseSpline::SplineIterator {
public:
    SplineIterator(std::shared_ptr<const BaseSpline> spline, bool reverse, int a, int b);

    void Reset();
    void SetTransform(engine::Object* transform);
    void SetToStart();
    void SetToEnd();
    bool IsOnceOut() const { return m_onceout; }
    /// Moves by a distance along the path; a reversed iterator runs from the end. Does nothing for an
    /// infinite or NaN distance, and for a repeating range of no length, where it would never arrive.
    void Iterate(float distance);
    /// Length along the whole spline, never mirrored.
    float GetOffset() const;
    void SetOffset(float position);
    /// Fraction of the length; mirrored for a reversed iterator (0 at its start, the spline's end).
    float GetOffsetPercent() const;
    /// The wrap mode applies with a period of 1; not mirrored for a reversed iterator.
    void SetOffsetPercent(float percent);
    glm::vec3 GetPosition() const;
    /// Negated for a reversed iterator; turned by the transform's local rotation.
    glm::vec3 GetTangent() const;
    /// Turned by the transform's local rotation; not negated for a reversed iterator.
    glm::vec3 GetNormal() const;

    int segment() const { return m_segidx; }
    bool reversed() const { return m_reverse; }

private:
    void iterateForward(float a);
    void iterateBackward(float a);
    float rangeLength() const;
    glm::vec3 turned(glm::vec3 v) const;

    engine::Ref<engine::Object> m_transform;
    std::shared_ptr<const BaseSpline> m_spline;
    int m_segidx = 0;
    int m_startidx = 0;
    int m_endidx = 0;
    bool m_reverse = false;
    bool m_back = false;
    bool m_onceout = false;
    float m_segpos = 0;
};

// Names for content files.
std::array<std::pair<const char*, BaseSpline::SplineWrapMode>, 4> enumNames(BaseSpline::SplineWrapMode);
std::array<std::pair<const char*, BaseSpline::SplinePointType>, 4> enumNames(BaseSpline::SplinePointType);
std::array<std::pair<const char*, BaseSpline::SplineSegmentType>, 2> enumNames(BaseSpline::SplineSegmentType);
std::array<std::pair<const char*, BaseSpline::SplineReparamType>, 3> enumNames(BaseSpline::SplineReparamType);
std::array<std::pair<const char*, BaseSpline::UniSplineType>, 3> enumNames(BaseSpline::UniSplineType);

} // namespace zubo
