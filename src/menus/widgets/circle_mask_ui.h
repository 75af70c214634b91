#pragma once
// Covers its rectangle with its colour except for a round hole: the menus' iris. The hole is centred on the
// rectangle's centre shifted by a target's position in this graphic's space, and `progress` sizes it: at 0 it
// has shrunk to a point, at 1 its radius is half the rectangle's diagonal. Without a sprite it draws a plain
// quad, so the template gives it an opaque one.

#include "menus/widgets/sprite_graphic.h"

namespace engine {
class Transform;
}

namespace zubo {

class CircleMaskUI : public SpriteGraphic {
public:
    static constexpr float PI2 = 6.2831855f;

    /// The object the hole is centred on; none centres it on the rectangle.
    engine::Ref<engine::Object> m_targetTransform;
    int m_Segments = 36;
    /// Size of the hole, used clamped to 0..1.
    float m_progress = 1;

    engine::Object* targetTransform() const { return m_targetTransform.get(); }
    void setTargetTransform(engine::Object* value);
    int segments() const { return m_Segments; }
    void setSegments(int value);
    float progress() const { return m_progress; }
    void setProgress(float value);

    void populateMesh(engine::UiMesh& mesh) const override;
    void GenerateSimpleSprite(engine::UiMesh& mesh, bool preserveAspect) const;
};

} // namespace zubo
