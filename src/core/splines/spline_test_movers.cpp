/*
 * Moves objects along splines once a frame, in ways that differ in what keeps the place.
 * SplineTest keeps a length itself, the Bezier movers let an iterator advance, and UniSplineTest
 * keeps a time and sets its iterator from that. An iterator is made on the first frame on which
 * the path has a length, then kept.
 */
#include "core/splines/spline_test_movers.h"

#include "core/splines/bezier_spline_component.h"
#include "core/splines/spline_component.h"
#include "core/splines/uni_spline_component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(SplineTest, engine::Component) {
    type.field("spline", &SplineTest::spline);
    type.field("speed", &SplineTest::speed);
    type.field("position", &SplineTest::position);
}

ENGINE_TYPE(BezierSplineTest, engine::Component) {
    type.field("spline", &BezierSplineTest::spline);
    type.field("speed", &BezierSplineTest::speed);
    type.field("reverse", &BezierSplineTest::reverse);
}

ENGINE_TYPE(BezierSplinePartialTest, BezierSplineTest) {
    type.field("startSegment", &BezierSplinePartialTest::startSegment);
    type.field("endSegment", &BezierSplinePartialTest::endSegment);
}

ENGINE_TYPE(UniSplineTest, engine::Component) {
    type.field("spline", &UniSplineTest::spline);
    type.field("duration", &UniSplineTest::duration);
    type.field("easing", &UniSplineTest::easing);
}

void SplineTest::frame() {
    // Grows without limit here; GetPosition wraps it by the path's wrap mode.
    position += speed * world().time().deltaTime;
    transform().setPosition(spline->GetPosition(position));
}

BaseSpline::SplineIterator BezierSplineTest::makeIterator(const BaseSpline& path) const {
    return reverse ? path.GetReverseIterator() : path.GetIterator();
}

void BezierSplineTest::frame() {
    // Iterators need a built path with a length.
    if (spline->Spline().Length() <= 0) return;
    // The direction, and in the derived class the segment range, are read once at this point;
    // later changes to them do not reach the kept iterator.
    if (!m_iterator) {
        m_iterator = makeIterator(spline->Spline());
        m_iterator->SetTransform(&spline->object());
    }
    m_iterator->Iterate(speed * world().time().deltaTime);
    transform().setPosition(m_iterator->GetPosition());
}

BaseSpline::SplineIterator BezierSplinePartialTest::makeIterator(const BaseSpline& path) const {
    return reverse ? path.GetPartialReverseIterator(startSegment, endSegment)
                   : path.GetPartialIterator(startSegment, endSegment);
}

void UniSplineTest::frame() {
    // A duration of 0 would make the fmod below give NaN.
    if (spline->Spline().Length() <= 0 || duration <= 0) return;
    if (!m_iterator) {
        m_iterator = spline->Spline().GetIterator();
        m_iterator->SetTransform(&spline->object());
    }
    // Keeps the surplus of a finished run: 1.9 + 0.2 over a duration of 2 goes on from 0.1.
    elapsed = std::fmod(elapsed + world().time().deltaTime, duration);
    m_iterator->SetOffsetPercent(Ease::Normalised(easing, elapsed / duration));
    transform().setPosition(m_iterator->GetPosition());
}

} // namespace zubo
