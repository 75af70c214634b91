/*
 * Each frame turns the object's horizontal position within the mask area into an alpha and writes
 * it to the graphic. wake finds the components on the same object, start records the graphic's
 * alpha as the ceiling, and frame scales that ceiling through alphaAt. The ceiling has to be read
 * before the first frame, because frame overwrites the alpha it came from.
 */
#include "menus/widgets/soft_mask.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace zubo {

ENGINE_TYPE(SoftMask, engine::Component) {
    type.field("m_LeftPadding", &SoftMask::m_LeftPadding);
    type.field("m_RightPadding", &SoftMask::m_RightPadding);
    type.field("m_MaskArea", &SoftMask::m_MaskArea);
    type.field("m_Rect", &SoftMask::m_Rect);
    type.field("m_Canvas", &SoftMask::m_Canvas);
    type.field("m_Graphic", &SoftMask::m_Graphic);
    type.field("m_Transparency", &SoftMask::m_Transparency);
    type.field("m_DefaultTransparency", &SoftMask::m_DefaultTransparency);
    type.operation("setPadding", &SoftMask::setPadding);
    type.operation("getCanvas", &SoftMask::getCanvas);
}

namespace {
/// How far up the hierarchy the canvas is looked for.
constexpr int canvasSearchDepth = 100;
} // namespace

void SoftMask::setPadding(float left, float right) {
    m_LeftPadding = left;
    m_RightPadding = right;
}

void SoftMask::set(engine::RectTransform* maskArea) {
    m_MaskArea.reset(maskArea);
}

void SoftMask::wake() {
    m_Rect.reset(component<engine::RectTransform>());
    m_Graphic.reset(component<engine::Graphic>());
}

void SoftMask::start() {
    getCanvas();
    m_DefaultTransparency = m_Graphic->colour.a;
}

void SoftMask::getCanvas() {
    engine::Object* current = &object();
    // Each turn tests one object, beginning with this one, and then moves to its parent. A canvas
    // that is already set ends the loop at once, so a repeated call keeps it.
    for (int i = 0; i < canvasSearchDepth && !m_Canvas; ++i) {
        if (!current) {
            engine::log::error("Object {} doesn't contain a Canvas in the hierarchy.", object().name());
            return;
        }
        if (auto* canvas = current->component<engine::Canvas>())
            m_Canvas.reset(canvas);
        else
            current = current->parent();
    }
}

// With xMin -300 and padding 50, x = -225 gives (75 - 50) / 50, half the default alpha. The left
// edge wins where the two bands overlap.
float SoftMask::alphaAt(float x, float xMin, float xMax) const {
    if (x < xMin + 2 * m_LeftPadding)
        return m_DefaultTransparency * engine::mathf::clamp01((x - xMin - m_LeftPadding) / m_LeftPadding);
    if (x > xMax - 2 * m_RightPadding)
        return m_DefaultTransparency *
               (1 - engine::mathf::clamp01((x - (xMax - 2 * m_RightPadding)) / m_RightPadding));
    return m_DefaultTransparency;
}

void SoftMask::frame() {
    engine::RectTransform& area = *m_MaskArea;
    float x = area.transform().inverseTransformPoint(transform().position()).x;
    engine::Rect r = area.rect();
    m_Transparency = alphaAt(x, r.x, r.x + r.width);
    engine::Graphic& graphic = *m_Graphic;
    if (graphic.colour.a != m_Transparency) graphic.colour.a = m_Transparency;
}

} // namespace zubo
