/*
 * Reports layout totals for its children and places them around a ring. The totals are worked out
 * as if the children stood in a row, and `placeAlong` does not use them: it takes positions and
 * sizes from the group's own rectangle. It runs once for each axis, and both runs get a child's
 * angle from `angleOf` and its scale from the same curve, so the two halves of a placement agree.
 * The property setters mark the layout dirty on a changed value.
 */
#include "menus/widgets/radial_genie_layout_group.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace zubo {

ENGINE_TYPE(RadialGenieLayoutGroup, engine::LayoutGroup) {
    type.property("size", &RadialGenieLayoutGroup::size, &RadialGenieLayoutGroup::setSize);
    type.property("radius", &RadialGenieLayoutGroup::radius, &RadialGenieLayoutGroup::setRadius);
    type.property("spacing", &RadialGenieLayoutGroup::spacing, &RadialGenieLayoutGroup::setSpacing);
    type.property("angle", &RadialGenieLayoutGroup::angle, &RadialGenieLayoutGroup::setAngle);
    type.property("angleOffset", &RadialGenieLayoutGroup::angleOffset,
                  &RadialGenieLayoutGroup::setAngleOffset);
    type.property("scaledAngle", &RadialGenieLayoutGroup::scaledAngle,
                  &RadialGenieLayoutGroup::setScaledAngle);
    type.field("scaleCurve", &RadialGenieLayoutGroup::scaleCurve);
    type.operation("Rotate", &RadialGenieLayoutGroup::Rotate);
}

namespace {

constexpr float degrees = glm::pi<float>() / 180;

/// An angle wrapped into (-pi, pi].
float wrapped(float radians) {
    // `fmod` keeps the sign of the angle, so a negative remainder is first lifted by a full turn.
    // In degrees, 270 becomes -90 and -270 becomes 90.
    float r = std::fmod(radians, RadialGenieLayoutGroup::PI2);
    if (r < 0) r += RadialGenieLayoutGroup::PI2;
    return r > glm::pi<float>() ? r - RadialGenieLayoutGroup::PI2 : r;
}

} // namespace

float RadialGenieLayoutGroup::finalSpacing() const {
    size_t count = object().childCount();
    // A ring of one (a hint with a single picture) has no step to take.
    if (count < 2) return 0;
    float width = rectTransform().rect().width;
    // Shares out the width left after the padding and one child size: 500 wide without padding,
    // with `m_size` 100 and five children, gives steps of 100.
    return (width - padding.left - padding.right - m_size) / float(count - 1);
}

void RadialGenieLayoutGroup::calculateHorizontal() {
    float pad = padding.left + padding.right;
    float step = finalSpacing();
    auto children = layoutChildren();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    for (engine::RectTransform* child : children) {
        totalMin += engine::minSize(*child, 0) + step;
        totalPreferred += engine::preferredSize(*child, 0) + step;
        totalFlexible += engine::flexibleSize(*child, 0);
    }
    // The loop added a step for each child, but n children have n - 1 gaps, so one step is taken
    // back. An empty group must skip this, or its total would fall below the padding.
    if (!children.empty()) totalMin -= step, totalPreferred -= step;
    setTotals(0, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void RadialGenieLayoutGroup::calculateVertical() {
    float pad = padding.top + padding.bottom;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    for (engine::RectTransform* child : layoutChildren()) {
        // Children do not add up on this axis; the tallest one with its padding decides.
        totalMin = std::max(totalMin, engine::minSize(*child, 1) + pad);
        totalPreferred = std::max(totalPreferred, engine::preferredSize(*child, 1) + pad);
        totalFlexible = std::max(totalFlexible, engine::flexibleSize(*child, 1));
    }
    setTotals(1, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

float RadialGenieLayoutGroup::angleOf(size_t i, size_t n) const {
    float base = (m_angle + m_angleOffset) * degrees;
    // The number of gaps between children. The `max` keeps an n of zero from wrapping round in
    // unsigned arithmetic.
    float span = float(std::max<size_t>(n, 1) - 1);
    // A single child sits at the base angle; the division below would be 0 / 0 for it.
    if (span == 0) return base;
    // The sweep from the first child to the last, not the step between two. With spacing 90 and
    // four children it is 270 degrees, and child 1 gets a third of it, 90.
    float step = span * (m_Spacing / 360) * PI2;
    return base + step * (float(i) / span);
}

void RadialGenieLayoutGroup::placeAlong(int axis) {
    auto children = layoutChildren();
    if (children.empty()) return;
    engine::Rect own = rectTransform().rect();
    float extent = axis == 0 ? own.width : own.height;
    float front = m_scaledAngle * degrees;
    for (size_t i = 0; i < children.size(); ++i) {
        float theta = angleOf(i, children.size());
        // Wrapping takes the shorter way round before the distance is scaled to 0..1. A child at
        // 350 degrees with the front at 10 is 20 degrees away and reads the curve at about 0.11.
        float scale = scaleCurve.evaluate(std::abs(wrapped(theta - front) / glm::pi<float>()));
        float childSize = extent * m_size * scale;
        // Sine serves x and cosine y, so angle 0 lies on the vertical axis and 90 degrees lies
        // towards larger x.
        float trig = axis == 0 ? std::sin(theta) : std::cos(theta);
        // Turns the child's centre on the ring into its near edge. With extent 400, radius 0.25,
        // size 0.2 and scale 1, a child at 90 degrees is 80 wide, has its centre at x = 300 and
        // starts at 260.
        float position = extent / 2 + extent * (trig * m_radius) - childSize / 2;
        placeChild(*children[i], axis, position, childSize);
    }
}

} // namespace zubo
