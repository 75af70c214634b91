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

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine {

/// A vertex-coloured mesh in the graphic's local space, and the texture it samples.
struct UiMesh {
    std::vector<glm::vec3> positions;
    std::vector<Colour8> colours;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> indices;
    void clear();
    /// Two triangles over `r`; `uvRect` is u0, v0, u1, v1.
    void addQuad(Rect r, Colour8 c, glm::vec4 uvRect = {0, 0, 1, 1});
};

Colour8 toColour8(glm::vec4 c);

class Graphic : public Component {
public:
    glm::vec4 colour{1, 1, 1, 1};
    /// Whether pointer rays stop at it.
    bool raycastTarget = true;
    RectTransform& rectTransform() const;
    /// Asks for a new mesh before the next draw.
    void markDirty() { dirty_ = true; }
    /// A state colour from a control (pressed, disabled...), multiplied into the mesh when drawn.
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 t) { tint_ = t; }
    /// The mesh to draw, rebuilt first when it was marked or its colour or rectangle changed.
    const UiMesh& mesh();
    /// Builds the mesh; the default is the rectangle in `colour`.
    virtual void populateMesh(UiMesh& mesh) const;
    /// The texture sampled; null for white.
    virtual const Texture* mainTexture() const { return nullptr; }
    /// Whether a screen point hits it (after the rectangle test); images may test the picture's alpha.
    virtual bool raycastHit(glm::vec2 localPoint) const;

    void wake() override;
    void enable() override;
    void disable() override;

    bool dirty_ = true;
    UiMesh mesh_;

protected:
    /// Whether the mesh went out of date by something the graphic watches itself (a text's atlas grew).
    virtual bool meshStale() const { return false; }

private:
    glm::vec4 tint_{1, 1, 1, 1};
    glm::vec4 builtColour_{-1};
    Rect builtRect_;
    uint64_t builtRegions_ = 0; ///< the pictures' atlases the mesh was built against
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

protected:
    /// A picture swapped after the mesh was built needs a new one, and so do one whose atlas was cleared and
    /// a new fill or aspect.
    bool meshStale() const override;

private:
    /// The part of the rectangle the picture takes, keeping its proportions when asked.
    Rect pictureRect() const;
    void addRadialFill(UiMesh& mesh, Rect r, Colour8 c, glm::vec4 uv) const;
    mutable const Texture* texture_ = nullptr;
    mutable const Picture* builtPicture_ = nullptr;
    mutable uint64_t builtGeneration_ = 0;
    /// What the mesh was built with, so that a write to a field (or a clip animating it) shows.
    mutable Fill builtFill_ = Fill::None;
    mutable float builtFillAmount_ = 1;
    mutable bool builtPreserveAspect_ = false;
};

inline auto enumNames(Image::Fill) {
    using F = Image::Fill;
    return std::array<std::pair<std::string_view, F>, 4>{
        {{"None", F::None}, {"Horizontal", F::Horizontal}, {"Vertical", F::Vertical}, {"Radial", F::Radial}}};
}

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0, 0, 1, 1}; ///< x, y, width, height
    void populateMesh(UiMesh& mesh) const override;
    const Texture* mainTexture() const override { return texture.get(); }

protected:
    /// A uv rectangle written since the mesh was built needs a new one.
    bool meshStale() const override { return uvRect != builtUvRect_; }

private:
    mutable glm::vec4 builtUvRect_{0, 0, 1, 1};
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
inline auto enumNames(TextAlign) {
    using A = TextAlign;
    return std::array<std::pair<std::string_view, A>, 9>{{{"TopLeft", A::TopLeft},
                                                          {"Top", A::Top},
                                                          {"TopRight", A::TopRight},
                                                          {"Left", A::Left},
                                                          {"Center", A::Center},
                                                          {"Right", A::Right},
                                                          {"BottomLeft", A::BottomLeft},
                                                          {"Bottom", A::Bottom},
                                                          {"BottomRight", A::BottomRight}}};
}

struct TextLayout;
class FontFace;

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
    /// Height the text takes wrapped into `width` (unwrapped when it does not wrap).
    float preferredHeight(float width) const;
    /// Lines the text takes in its rectangle now.
    int lineCount() const;
    void populateMesh(UiMesh& mesh) const override;
    const Texture* mainTexture() const override;
    void enable() override;
    void disable() override;

protected:
    bool meshStale() const override;

private:
    void followLanguage();
    /// Lays the text out into a width at a font size, in canvas units.
    bool layout(float width, float size, TextLayout& out) const;
    float pixelsPerUnit() const;
    /// The fields that shape the mesh, so that a write to one (or a clip animating it) shows.
    using Style = std::tuple<float, TextAlign, bool, bool, float, bool>;
    Style style() const { return {fontSize, align, wrap, bestFit, lineSpacing, bold}; }
    mutable Style builtStyle_{};
    std::string text_;
    ListenerId languageListener_ = 0;
    mutable const Texture* texture_ = nullptr;
    mutable const FontFace* builtFace_ = nullptr;
    mutable int builtAtlasVersion_ = -1;
    mutable float builtPixelsPerUnit_ = 0;
};

/// Hides what lies outside its rectangle (rectangular clipping of the graphics below it).
class RectMask : public Component {
public:
    RectTransform& rectTransform() const;
    void wake() override;
};

} // namespace engine
