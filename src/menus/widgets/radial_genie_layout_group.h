#pragma once
// Places its children on a ring (an ellipse the size of the group) a fixed angle apart, and scales each by
// how far it lies from the front angle through `scaleCurve`: the hint pictures, turned by `Rotate`. Sizes
// and radius are multiples of the group's size on each axis, so authored values are small fractions.

#include "engine/base/curve.h"
#include "engine/ui/layout.h"

namespace zubo {

class RadialGenieLayoutGroup : public engine::LayoutGroup {
public:
    static constexpr float PI2 = 6.2831855f;

    float m_size = 100;
    float m_radius = 100;
    /// Degrees between neighbouring children.
    float m_Spacing = 0;
    /// Degrees of ring rotation.
    float m_angle = 0;
    float m_angleOffset = 0;
    /// Degrees: where the curve is read at 0.
    float m_scaledAngle = 0;
    /// Child scale by angular distance from the front: 0 at the front, 1 opposite.
    engine::Curve scaleCurve = engine::Curve::linear(0, 1, 1, 1);

    float size() const { return m_size; }
    void setSize(float v) { setProperty(m_size, v); }
    float radius() const { return m_radius; }
    void setRadius(float v) { setProperty(m_radius, v); }
    float spacing() const { return m_Spacing; }
    void setSpacing(float v) { setProperty(m_Spacing, v); }
    float angle() const { return m_angle; }
    void setAngle(float v) { setProperty(m_angle, v); }
    float angleOffset() const { return m_angleOffset; }
    void setAngleOffset(float v) { setProperty(m_angleOffset, v); }
    float scaledAngle() const { return m_scaledAngle; }
    void setScaledAngle(float v) { setProperty(m_scaledAngle, v); }
    void Rotate(float degrees) { setAngle(degrees); }

    /// The step the layout inputs put between children; 0 with fewer than two.
    float finalSpacing() const;

    void calculateHorizontal() override;
    void calculateVertical() override;
    void placeHorizontal() override { placeAlong(0); }
    void placeVertical() override { placeAlong(1); }

private:
    template <class T> void setProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        markDirty();
    }
    void placeAlong(int axis);
    /// The radians of child i of a ring of n.
    float angleOf(size_t i, size_t n) const;
};

} // namespace zubo
