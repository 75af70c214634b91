#pragma once
// Fades a graphic out as it nears the left or right edge of a horizontal scroll area, so that the items of a
// scrolling row dissolve at the edges instead of being cut. Within one padding of an edge the graphic is
// invisible, over the next padding it fades in, and in between it keeps its own alpha.

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
} // namespace engine

namespace zubo {

class SoftMask : public engine::Component {
public:
    /// Fade widths at the two edges, in the scroll area's local units.
    float m_LeftPadding = 50;
    float m_RightPadding = 50;
    /// The scroll area; set it before the first frame.
    engine::Ref<engine::RectTransform> m_MaskArea;
    engine::Ref<engine::RectTransform> m_Rect;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::Graphic> m_Graphic;
    /// The alpha written in the last frame.
    float m_Transparency = 1;
    /// The graphic's own alpha, taken when the mask starts.
    float m_DefaultTransparency = 1;

    void setPadding(float left, float right);
    void set(engine::RectTransform* maskArea);
    void getCanvas();

    void wake() override;
    void start() override;
    void frame() override;

private:
    float alphaAt(float x, float xMin, float xMax) const;
};

} // namespace zubo
