#pragma once
// What every sprite graphic of the menus shares (the circle mask overlay and the circle image): a picture
// and an override picture, the drawing rectangle, native size, layout sizes and the hit test by alpha.
// Pictures are the game's sprites: their rectangle in pixels is their size at 100 pixels to the unit.

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

#include <glm/vec4.hpp>

namespace zubo {

class SpriteGraphic : public engine::Graphic {
public:
    /// Pixels of a picture's rectangle per world unit of its size.
    static constexpr float spritePixelsPerUnit = 100;

    engine::Ref<engine::Picture> m_Sprite;
    /// Shown instead of `m_Sprite` when set.
    engine::Ref<engine::Picture> m_OverrideSprite;
    /// Minimum picture alpha for a pointer hit; 1 or more accepts every point.
    float m_EventAlphaThreshold = 1;

    engine::Picture* sprite() const { return m_Sprite.get(); }
    void setSprite(engine::Picture* value);
    engine::Picture* overrideSprite() const {
        return m_OverrideSprite ? m_OverrideSprite.get() : m_Sprite.get();
    }
    void setOverrideSprite(engine::Picture* value);
    float eventAlphaThreshold() const { return m_EventAlphaThreshold; }
    void setEventAlphaThreshold(float value) { m_EventAlphaThreshold = value; }

    const engine::Texture* mainTexture() const override;
    /// Pictures carry no nine-slice border.
    bool hasBorder() const { return false; }
    float pixelsPerUnit() const;

    // Layout-element values.
    float minWidth() const { return 0; }
    float minHeight() const { return 0; }
    float preferredWidth() const;
    float preferredHeight() const;
    float flexibleWidth() const { return -1; }
    float flexibleHeight() const { return -1; }
    int layoutPriority() const { return 0; }

    /// The drawing rectangle as (left, bottom, right, top) in local space.
    glm::vec4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    /// A local point measured from the lower-left corner, scaled into the sprite's pixel rectangle.
    glm::vec2 MapCoordinate(glm::vec2 local, engine::Rect rect) const;
    /// Scales opposite border values down when together they exceed the rectangle on that axis.
    static glm::vec4 GetAdjustedBorders(glm::vec4 border, engine::Rect rect);
    void SetNativeSize();
    /// The hit test by the picture's alpha.
    bool raycastHit(glm::vec2 localPoint) const override;

protected:
    /// The sprite's rectangle size in pixels, (0, 0) without one.
    glm::vec2 spriteSize() const;
    /// Looks the shown picture up in the atlas at the size it takes on screen; remembers its texture.
    engine::Picture::Region spriteRegion(engine::Rect drawn) const;
    /// The picture is rasterised at the size it takes on screen, so a graphic that grows or shrinks
    /// (a button popping in from nothing) needs it again, as does one whose atlas was cleared.
    bool meshStale() const override;
    /// Texture coordinates (u0, v0, u1, v1) of the whole picture, extended past trimmed margins.
    static glm::vec4 outerUv(const engine::Picture::Region& region);

private:
    mutable const engine::Texture* texture_ = nullptr;
    mutable float rasterScale_ = -1;
    mutable uint64_t builtGeneration_ = 0;
};

} // namespace zubo
