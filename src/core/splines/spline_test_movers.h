#pragma once
// Movers that carry their object along a path at a set speed every frame, to try a path out in a scene.
// Distances are in the path's units per second of game time.

#include "core/splines/base_spline.h"
#include "core/splines/ease.h"
#include "engine/scene/component.h"

#include <optional>

namespace zubo {

class BezierSplineComponent;
class SplineComponent;
class UniSplineComponent;

/// Along an older `SplineComponent`, by length.
class SplineTest : public engine::Component {
public:
    engine::Ref<SplineComponent> spline;
    float speed = 1;
    float position = 0; ///< length along the path

    void frame() override;
};

/// Along a Bezier path, with its wrap mode at the ends.
class BezierSplineTest : public engine::Component {
public:
    engine::Ref<BezierSplineComponent> spline;
    float speed = 1;
    bool reverse = false;

    void frame() override;

protected:
    virtual BaseSpline::SplineIterator makeIterator(const BaseSpline& path) const;

private:
    std::optional<BaseSpline::SplineIterator> m_iterator;
};

/// Along the segments `startSegment` to `endSegment` (the end excluded) of a Bezier path.
class BezierSplinePartialTest : public BezierSplineTest {
public:
    int startSegment = 0;
    int endSegment = 1;

protected:
    BaseSpline::SplineIterator makeIterator(const BaseSpline& path) const override;
};

/// Along a spline through plain points, once over `duration` seconds with an easing, then again.
class UniSplineTest : public engine::Component {
public:
    engine::Ref<UniSplineComponent> spline;
    float duration = 2;
    Ease::EaseType easing = Ease::EaseType::Linear;
    float elapsed = 0;

    void frame() override;

private:
    std::optional<BaseSpline::SplineIterator> m_iterator;
};

} // namespace zubo
