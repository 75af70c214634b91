/*
 * Moves a cursor along a spline by distance and turns its place into positions, tangents and
 * normals. The cursor is a segment index plus a length into that segment; moving spends the
 * distance segment by segment, and the wrap mode decides what happens at the ends of the range.
 * The queries hand the same pair to the spline's virtual methods, then apply the optional
 * transform. The rest is shared by spline types: draw points, a sampled normal and the name tables
 * of the enums.
 */
#include "core/splines/base_spline.h"

#include "core/splines/spline_util.h"
#include "engine/base/mathf.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace zubo {

using Iterator = BaseSpline::SplineIterator;
using Mode = BaseSpline::SplineWrapMode;

// A rejected value leaves the old count in place.
void BaseSpline::setStepCount(int steps) {
    if (steps >= 2) m_stepcount = steps;
}

// Needs the spline to be owned by a shared_ptr, since shared_from_this fails otherwise. The
// segment count is taken now, so a later Build with another count does not change this iterator's
// range.
Iterator BaseSpline::GetIterator() const {
    return Iterator(shared_from_this(), false, 0, GetSegmentCount());
}

Iterator BaseSpline::GetReverseIterator() const {
    return Iterator(shared_from_this(), true, 0, GetSegmentCount());
}

Iterator BaseSpline::GetPartialIterator(int a, int b) const {
    return Iterator(shared_from_this(), false, a, b);
}

Iterator BaseSpline::GetPartialReverseIterator(int a, int b) const {
    return Iterator(shared_from_this(), true, a, b);
}

std::vector<glm::vec3> BaseSpline::GenerateDrawPoints(int stepsPerSegment) const {
    int segments = GetSegmentCount();
    if (segments == 0 || stepsPerSegment < 1) return {};
    std::vector<glm::vec3> points;
    points.reserve(size_t(segments * stepsPerSegment + 1));
    points.push_back(GetDrawPosition(0, 0));
    // Starts at k = 1 because k = 0 would repeat the end of the segment before. Two segments at 4
    // steps give 1 + 2 * 4 = 9 points.
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= stepsPerSegment; ++k)
            points.push_back(GetDrawPosition(s, float(k) / float(stepsPerSegment)));
    return points;
}

Iterator::SplineIterator(std::shared_ptr<const BaseSpline> spline, bool reverse, int a, int b)
    : m_spline(std::move(spline)), m_startidx(std::min(a, b)), m_endidx(std::max(a, b)), m_reverse(reverse) {
    // Reset reads the spline and the range, so both must be set by now.
    Reset();
}

// The only place that clears m_back and m_onceout; SetToStart and SetToEnd move the cursor and
// leave both flags alone.
void Iterator::Reset() {
    if (m_reverse)
        SetToEnd();
    else
        SetToStart();
    m_back = false;
    m_onceout = false;
}

void Iterator::SetTransform(engine::Object* transform) {
    m_transform = transform;
}

void Iterator::SetToStart() {
    m_segidx = m_startidx;
    m_segpos = 0;
}

void Iterator::SetToEnd() {
    // m_endidx is excluded from the range, so the last segment is the one before it.
    m_segidx = m_endidx - 1;
    m_segpos = m_spline->GetSegmentLength(m_segidx);
}

// Covers the iterator's own segments, not the whole spline: with lengths 2, 3 and 4, the range
// 1..3 gives 9 - 2 = 7.
float Iterator::rangeLength() const {
    if (m_endidx <= m_startidx) return 0;
    return m_spline->GetSegmentEndLength(m_endidx - 1) - m_spline->GetSegmentStartLength(m_startidx);
}

void Iterator::Iterate(float distance) {
    if (!std::isfinite(distance)) return;
    if (m_reverse) distance = -distance;
    // Three signs combine here: the caller's, the iterator's direction and the ping-pong flag. A
    // reversed iterator given 1 walks backward, and after a bounce has set m_back the same call
    // walks forward.
    bool forward = (distance >= 0) != m_back;
    float a = std::fabs(distance);
    Mode mode = m_spline->WrapMode();
    if (mode == Mode::Repeat || mode == Mode::Loop) {
        float range = rangeLength();
        if (range <= 0) return;
        // Whole turns end where they began. Walked one segment at a time, a distance far above the range
        // would never finish: subtracting a segment's length no longer changes it.
        if (a > range) a = std::fmod(a, range);
    }
    if (forward)
        iterateForward(a);
    else
        iterateBackward(a);
}

// Spends the distance across segments. With lengths 2 and 3, starting 1.5 into the first, a move
// of 1 uses 0.5 to reach the boundary and ends 0.5 into the second.
void Iterator::iterateForward(float a) {
    for (;;) {
        float length = m_spline->GetSegmentLength(m_segidx);
        // Landing exactly on a segment's end stays in that segment, so the wrap mode acts only
        // when a move goes past the end of the range.
        if (m_segpos + a <= length) {
            m_segpos += a;
            return;
        }
        a -= length - m_segpos;
        ++m_segidx;
        m_segpos = 0;
        if (m_segidx < m_endidx) continue;
        switch (m_spline->WrapMode()) {
        case Mode::Repeat:
        case Mode::Loop:
            SetToStart();
            continue;
        case Mode::PingPong:
            // The cursor stops at the end and the rest of the distance is dropped; the flipped
            // flag sends the next Iterate the other way.
            SetToEnd();
            m_back = !m_back;
            return;
        case Mode::Once:
        default:
            SetToEnd();
            m_onceout = true;
            return;
        }
    }
}

// Mirror of iterateForward: a segment is entered at its full length and left at 0. From 0.5 into
// the second of lengths 2 and 3, a move of 1 ends 1.5 into the first.
void Iterator::iterateBackward(float a) {
    for (;;) {
        if (m_segpos - a >= 0) {
            m_segpos -= a;
            return;
        }
        a -= m_segpos;
        --m_segidx;
        if (m_segidx >= m_startidx) {
            m_segpos = m_spline->GetSegmentLength(m_segidx);
            continue;
        }
        switch (m_spline->WrapMode()) {
        case Mode::Repeat:
        case Mode::Loop:
            SetToEnd();
            continue;
        case Mode::PingPong:
            SetToStart();
            m_back = !m_back;
            return;
        case Mode::Once:
        default:
            // Holds at the start of the range. The flag stays set, even if the iterator then moves
            // away, until Reset.
            SetToStart();
            m_onceout = true;
            return;
        }
    }
}

float Iterator::GetOffset() const {
    return m_spline->GetSegmentStartLength(m_segidx) + m_segpos;
}

// The position is measured over the whole spline, as in GetOffset, and not from the start of a
// partial range. Direction and the once flag stay as they were.
void Iterator::SetOffset(float position) {
    float p = SplineUtil::WrapPosition(m_spline->WrapMode(), position, m_spline->Length());
    m_segidx = m_spline->FindSegment(p);
    m_segpos = p - m_spline->GetSegmentStartLength(m_segidx);
}

// At offset 2.5 of length 10 this gives 0.25, or 0.75 when reversed. A spline of no length counts
// as 0 before the mirroring.
float Iterator::GetOffsetPercent() const {
    float length = m_spline->Length();
    float percent = length != 0 ? GetOffset() / length : 0.0f;
    return m_reverse ? 1 - percent : percent;
}

void Iterator::SetOffsetPercent(float percent) {
    float p = SplineUtil::WrapPosition(m_spline->WrapMode(), percent, 1) * m_spline->Length();
    m_segidx = m_spline->FindSegment(p);
    m_segpos = p - m_spline->GetSegmentStartLength(m_segidx);
}

glm::vec3 Iterator::turned(glm::vec3 v) const {
    // The local rotation, not the world one: authored paths sit directly under their mover.
    if (!m_transform.wasSet()) return v;
    return m_transform->transform().localRotation() * v;
}

glm::vec3 Iterator::GetPosition() const {
    glm::vec3 p = m_spline->GetPosition(m_segidx, m_segpos);
    if (!m_transform.wasSet()) return p;
    // Positions take the full transform, while tangents and normals are only rotated, because an
    // offset must not move a direction.
    return m_transform->transform().transformPoint(p);
}

glm::vec3 Iterator::GetTangent() const {
    glm::vec3 t = m_spline->GetTangent(m_segidx, m_segpos);
    return turned(m_reverse ? -t : t);
}

glm::vec3 Iterator::GetNormal() const {
    return turned(m_spline->GetNormal(m_segidx, m_segpos, 0.01f));
}

// The argument's value is unused; its type picks the overload.
std::array<std::pair<const char*, BaseSpline::SplineWrapMode>, 4> enumNames(BaseSpline::SplineWrapMode) {
    return {
        {{"Once", Mode::Once}, {"Repeat", Mode::Repeat}, {"PingPong", Mode::PingPong}, {"Loop", Mode::Loop}}};
}

std::array<std::pair<const char*, BaseSpline::SplinePointType>, 4> enumNames(BaseSpline::SplinePointType) {
    using P = BaseSpline::SplinePointType;
    return {{{"Corner", P::Corner},
             {"Smooth", P::Smooth},
             {"Bezier", P::Bezier},
             {"BezierCorner", P::BezierCorner}}};
}

std::array<std::pair<const char*, BaseSpline::SplineSegmentType>, 2>
enumNames(BaseSpline::SplineSegmentType) {
    using S = BaseSpline::SplineSegmentType;
    return {{{"Linear", S::Linear}, {"Curve", S::Curve}}};
}

std::array<std::pair<const char*, BaseSpline::SplineReparamType>, 3>
enumNames(BaseSpline::SplineReparamType) {
    using R = BaseSpline::SplineReparamType;
    return {{{"None", R::None}, {"Simple", R::Simple}, {"RungeKutta", R::RungeKutta}}};
}

std::array<std::pair<const char*, BaseSpline::UniSplineType>, 3> enumNames(BaseSpline::UniSplineType) {
    using U = BaseSpline::UniSplineType;
    return {
        {{"CatmullRom", U::CatmullRom}, {"Hermite", U::Hermite}, {"KochanekBartels", U::KochanekBartels}}};
}

glm::vec3 BaseSpline::normalAlong(int segment, float offset, float delta) const {
    glm::vec3 here = GetPosition(segment, offset);
    glm::vec3 ahead = GetPosition(segment, offset + delta);
    // Both branches point back along the path: here - ahead in the usual case, behind - here when
    // the two samples coincide and their difference would have no direction.
    if (ahead == here) return engine::mathf::normalized(GetPosition(segment, offset - delta) - here);
    return engine::mathf::normalized(here - ahead);
}

} // namespace zubo
