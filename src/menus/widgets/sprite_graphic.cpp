/*
 * Resolves which picture to show and converts between its pixel size, the layout rectangle and the
 * texture coordinates of its atlas region. spriteRegion is the central lookup: it finds the region
 * for the current on-screen size and remembers the texture, scale and generation that belong to
 * it. mainTexture hands out that texture, and meshStale compares the other two with the present
 * values. raycastHit uses the same lookup to read the alpha under a pointer.
 */
#include "menus/widgets/sprite_graphic.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/ui/canvas.h"
#include "menus/widgets/set_property_utility.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(SpriteGraphic, engine::Graphic) {
    type.field("m_Sprite", &SpriteGraphic::m_Sprite);
    type.field("m_OverrideSprite", &SpriteGraphic::m_OverrideSprite);
    type.field("m_EventAlphaThreshold", &SpriteGraphic::m_EventAlphaThreshold);
    type.operation("SetNativeSize", &SpriteGraphic::SetNativeSize);
}

void SpriteGraphic::setSprite(engine::Picture* value) {
    if (SetPropertyUtility::SetClass(m_Sprite, value)) markDirty();
}

void SpriteGraphic::setOverrideSprite(engine::Picture* value) {
    if (SetPropertyUtility::SetClass(m_OverrideSprite, value)) markDirty();
}

const engine::Texture* SpriteGraphic::mainTexture() const {
    return overrideSprite() ? texture_ : nullptr;
}

float SpriteGraphic::pixelsPerUnit() const {
    // With a canvas reference of 50 the result is 100 / 50 = 2, so a picture 120 pixels wide
    // prefers a width of 60. Without a canvas the result is 1.
    float spritePixels = spritePixelsPerUnit;
    engine::Canvas* canvas = engine::Canvas::of(object());
    float reference = canvas ? canvas->referencePixelsPerUnit : 100;
    return spritePixels / reference;
}

glm::vec2 SpriteGraphic::spriteSize() const {
    engine::Picture* shown = overrideSprite();
    return shown ? shown->size * spritePixelsPerUnit : glm::vec2(0);
}

float SpriteGraphic::preferredWidth() const {
    return overrideSprite() ? spriteSize().x / pixelsPerUnit() : 0;
}

float SpriteGraphic::preferredHeight() const {
    return overrideSprite() ? spriteSize().y / pixelsPerUnit() : 0;
}

glm::vec4 SpriteGraphic::GetDrawingDimensions(bool shouldPreserveAspect) const {
    // Pictures have no padding, so the fractions cover the whole rectangle.
    glm::vec2 size = spriteSize();
    engine::Rect r = rectTransform().pixelAdjustedRect();
    if (shouldPreserveAspect && size.x > 0 && size.y > 0 && r.height > 0) {
        float spriteRatio = size.x / size.y;
        float rectRatio = r.width / r.height;
        glm::vec2 pivot = rectTransform().pivot();
        if (spriteRatio > rectRatio) {
            float oldHeight = r.height;
            r.height = r.width / spriteRatio;
            r.y += (oldHeight - r.height) * pivot.y;
        } else {
            // A square picture in a 200 by 100 rectangle has ratio 1 against 2: the width shrinks
            // to 100 and x moves by 100 * pivot.x, which keeps the pivot point in place.
            float oldWidth = r.width;
            r.width = r.height * spriteRatio;
            r.x += (oldWidth - r.width) * pivot.x;
        }
    }
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

glm::vec2 SpriteGraphic::MapCoordinate(glm::vec2 local, engine::Rect rect) const {
    glm::vec2 size = m_Sprite ? m_Sprite->size * spritePixelsPerUnit : glm::vec2(0);
    return {rect.width != 0 ? local.x * size.x / rect.width : 0,
            rect.height != 0 ? local.y * size.y / rect.height : 0};
}

glm::vec4 SpriteGraphic::GetAdjustedBorders(glm::vec4 border, engine::Rect rect) {
    // border is (left, bottom, right, top).
    glm::vec2 size = rect.size();
    for (int axis = 0; axis < 2; ++axis) {
        float combined = border[axis] + border[axis + 2];
        // Left 30 and right 50 in a width of 40 give a ratio of 0.5 and become 15 and 25, so their
        // proportion stays.
        if (size[axis] < combined && combined != 0) {
            float ratio = size[axis] / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

void SpriteGraphic::SetNativeSize() {
    if (!overrideSprite()) return;
    engine::RectTransform& r = rectTransform();
    r.setAnchorMax(r.anchorMin());
    r.setSizeDelta(spriteSize() / pixelsPerUnit());
    markDirty();
}

bool SpriteGraphic::meshStale() const {
    if (!overrideSprite()) return false;
    // The stored scale starts at -1, which an absolute value cannot equal, so a graphic with a
    // picture is stale until the first lookup.
    return std::abs(transform().lossyScale().y) != rasterScale_ ||
           builtGeneration_ != engine::Picture::regionGeneration();
}

engine::Picture::Region SpriteGraphic::spriteRegion(engine::Rect drawn) const {
    texture_ = nullptr;
    rasterScale_ = std::abs(transform().lossyScale().y);
    // Taken before the lookup, so a generation change during it still leaves the mesh stale.
    builtGeneration_ = engine::Picture::regionGeneration();
    engine::Picture* shown = overrideSprite();
    if (!shown) return {};
    engine::Canvas* canvas = engine::Canvas::of(object());
    // The root's scale factor covers the canvas itself, and the ratio below adds the scaling
    // between the root and this object. Factor 2 with own scale 3 under root scale 2 gives 3
    // pixels per unit, so 100 drawn units ask for 300 pixels.
    float pixelsPerCanvasUnit = canvas ? canvas->rootCanvas().scaleFactor() : 1;
    if (canvas)
        pixelsPerCanvasUnit *=
            std::abs(transform().lossyScale().y / canvas->rootCanvas().transform().lossyScale().y);
    engine::Picture::Region region = shown->region(drawn.size() * pixelsPerCanvasUnit);
    texture_ = region.texture;
    return region;
}

glm::vec4 SpriteGraphic::outerUv(const engine::Picture::Region& region) {
    glm::vec2 uvLow{region.uv.x, region.uv.y}, uvHigh{region.uv.z, region.uv.w};
    glm::vec2 boundsLow{region.bounds.x, region.bounds.y}, boundsHigh{region.bounds.z, region.bounds.w};
    glm::vec2 span = boundsHigh - boundsLow;
    if (span.x <= 0 || span.y <= 0) return region.uv;
    // UVs 0.2 to 0.5 over bounds 0.25 to 1 give 0.3 / 0.75 = 0.4 for the whole picture, which
    // therefore runs from 0.1 to 0.5.
    glm::vec2 perPicture = (uvHigh - uvLow) / span;
    glm::vec2 low = uvLow - boundsLow * perPicture;
    glm::vec2 high = low + perPicture;
    return {low.x, low.y, high.x, high.y};
}

bool SpriteGraphic::raycastHit(glm::vec2 localPoint) const {
    engine::Picture* shown = overrideSprite();
    if (m_EventAlphaThreshold >= 1 || !shown) return true;
    engine::Rect rect = rectTransform().pixelAdjustedRect();
    // The local point is relative to the pivot. In a rectangle 200 wide with pivot 0.5, x = 50
    // lies 150 from the corner, which is pixel 90 of a 120 pixel picture, or 0.75 of the way
    // across its outer UVs.
    glm::vec2 fromCorner = localPoint + rectTransform().pivot() * rect.size();
    glm::vec2 mapped = MapCoordinate(fromCorner, rect);
    glm::vec2 size = spriteSize();
    engine::Picture::Region region = spriteRegion(rect);
    glm::vec4 uv = outerUv(region);
    glm::vec2 t = size.x > 0 && size.y > 0 ? mapped / size : glm::vec2(0);
    glm::vec2 at{engine::mathf::lerpUnclamped(uv.x, uv.z, t.x),
                 engine::mathf::lerpUnclamped(uv.y, uv.w, t.y)};
    glm::vec4 colour;
    if (!region.texture || !region.texture->sample(at, colour)) {
        engine::log::error(
            "Using clickAlphaThreshold lower than 1 on Image whose sprite texture cannot be read. "
            "{} Also make sure to disable sprite packing for this sprite.",
            "The picture's pixels are not kept in memory.");
        return true;
    }
    return colour.a >= m_EventAlphaThreshold;
}

} // namespace zubo
