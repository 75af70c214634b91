#pragma once
// Draws its sprite clipped to a circle (an ellipse in a rectangle that is not square): a fan whose rim maps
// onto the circle inscribed in the sprite. The checkpoint buttons show their thumbnails and rings with it.

#include "menus/widgets/sprite_graphic.h"

namespace zubo {

class CircleImage : public SpriteGraphic {
public:
    static constexpr float PI2 = 6.2831855f;

    bool m_PreserveAspect = false;
    int m_Segments = 36;
    /// Radius as a fraction of the drawing rectangle's half width and half height.
    float m_radius = 1;

    bool preserveAspect() const { return m_PreserveAspect; }
    void setPreserveAspect(bool value);
    int segments() const { return m_Segments; }
    void setSegments(int value);
    float radius() const { return m_radius; }
    void setRadius(float value);

    void populateMesh(engine::UiMesh& mesh) const override;
    void GenerateSimpleSprite(engine::UiMesh& mesh, bool preserveAspect) const;
};

} // namespace zubo
