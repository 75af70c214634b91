#pragma once
// What the interface draws: a Graphic fills a mesh in its rectangle. Image shows a Picture (SVG stays sharp)
// or a plain colour, RawImage a texture with a uv rectangle, Text a UTF-8 string in the game's rounded font
// with wrapping. Subclasses may build their own mesh (circle images, masks). Drawn without culling.

#include "engine/base/event.h"
#include "engine/input/pointer_events.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec4.hpp>

namespace engine {

/// A vertex-coloured mesh in the graphic's local space, and the texture it samples.
struct UiMesh {
    std::vector<glm::vec3> positions;
    std::vector<Colour8> colours;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> indices;
    void clear();
    void addQuad(Rect r, Colour8 c, glm::vec4 uvRect = {0, 0, 1, 1});
};

class Graphic : public Component {
public:
    glm::vec4 colour{1, 1, 1, 1};
    /// Whether pointer rays stop at it.
    bool raycastTarget = true;
    RectTransform& rectTransform() const;
    /// Asks for a new mesh before the next draw.
    void markDirty() { dirty_ = true; }
    /// Builds the mesh; the default is the rectangle in `colour`.
    virtual void populateMesh(UiMesh& mesh) const;
    /// The texture sampled; null for white.
    virtual const Texture* mainTexture() const { return nullptr; }
    /// Whether a screen point hits it (after the rectangle test); images may test the picture's alpha.
    virtual bool raycastHit(glm::vec2 localPoint) const;

    void enable() override;
    void disable() override;

    struct Impl;
    bool dirty_ = true;
    UiMesh mesh_;
};

class Image : public Graphic {
public:
    Ref<Picture> picture;
    /// Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = false;
    /// 0..1 of the picture shown, for radial or horizontal fills.
    float fillAmount = 1;
    enum class Fill { None, Horizontal, Vertical, Radial } fill = Fill::None;
    void populateMesh(UiMesh& mesh) const override;
    const Texture* mainTexture() const override;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0, 0, 1, 1}; ///< x, y, width, height
    void populateMesh(UiMesh& mesh) const override;
    const Texture* mainTexture() const override { return texture.get(); }
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    std::string text() const { return text_; }
    void setText(std::string t);
    float fontSize = 36; ///< canvas units
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Shrinks the font until the text fits.
    bool bestFit = false;
    float lineSpacing = 1;
    bool bold = false;
    /// Localisation term: when set, the text follows the current language.
    std::string term;
    /// Size the text would take unwrapped, for layout.
    glm::vec2 preferredSize() const;
    void populateMesh(UiMesh& mesh) const override;
    const Texture* mainTexture() const override;
    void enable() override;

private:
    std::string text_;
};

/// Hides what lies outside its rectangle (rectangular clipping of the graphics below it).
class RectMask : public Component {
public:
    RectTransform& rectTransform() const;
};

} // namespace engine
