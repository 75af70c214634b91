/*
 * Lays out a string with a font face and turns it into textured quads, one for each visible glyph.
 * Glyphs are requested at their size in screen pixels and scaled back to canvas units, which ties
 * a mesh to the scale it was built at. populateMesh records the style, atlas version and scale it
 * used, and meshStale compares them with the present ones. A text with a term takes its string
 * from the translation while enabled.
 */
#include "engine/content/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_internal.h"

#include <cmath>
#include <limits>

namespace engine {

ENGINE_TYPE(Text, engine::Graphic) {
    type.property("text", &Text::text, &Text::setText);
    type.field("fontSize", &Text::fontSize);
    type.field("align", &Text::align);
    type.field("wrap", &Text::wrap);
    type.field("bestFit", &Text::bestFit);
    type.field("lineSpacing", &Text::lineSpacing);
    type.field("bold", &Text::bold);
    type.field("term", &Text::term);
    type.operation("setText", &Text::setText);
}

namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
/// Best fit shrinks in steps of this factor, down to this share of the font size.
constexpr float bestFitStep = 0.92f;
constexpr float bestFitSmallest = 0.25f;

} // namespace

// A new string affects the mesh and also the preferred size, so the layout is marked as well. An
// equal string costs no rebuild.
void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    markDirty();
    if (Ui* ui = uiOf(world()))
        if (auto* r = component<RectTransform>()) ui->impl().markLayoutDirty(*r);
}

float Text::pixelsPerUnit() const {
    Canvas* canvas = Canvas::of(object());
    if (!canvas) return 1;
    Canvas& root = canvas->rootCanvas();
    float rootScale = root.transform().lossyScale().y;
    float ownScale = transform().lossyScale().y;
    // The root's own scale is divided out, leaving the text's scale relative to it. With a scale
    // factor of 2 and a text scaled 1.5 times, a unit covers 3 pixels.
    return root.scaleFactor() * (rootScale != 0 ? std::abs(ownScale / rootScale) : 1);
}

bool Text::layout(float width, float size, TextLayout& out) const {
    Ui* ui = uiOf(world());
    if (!ui || size <= 0) return false;
    float pixels = size * pixelsPerUnit();
    FontFace* face = ui->impl().fonts().face(pixels, bold);
    if (!face) return false;
    // The ratio uses the face's real pixel size, which leads back to canvas units: size 20 on a 60
    // pixel face gives a third of a unit per pixel.
    layoutText(decodeUtf8(text_), *face, size / float(face->pixelSize()), lineSpacing, width, out);
    return true;
}

glm::vec2 Text::preferredSize() const {
    TextLayout l;
    // Measured without wrapping, so the width is that of the longest line as written.
    if (!layout(unbounded, fontSize, l)) return {0, 0};
    float widest = 0;
    for (float w : l.lineWidths)
        widest = std::max(widest, w);
    return {widest, l.height};
}

float Text::preferredHeight(float width) const {
    TextLayout l;
    if (!layout(wrap ? width : unbounded, fontSize, l)) return 0;
    return l.height;
}

int Text::lineCount() const {
    TextLayout l;
    if (!layout(wrap ? rectTransform().rect().width : unbounded, fontSize, l)) return 0;
    return int(l.lineWidths.size());
}

void Text::populateMesh(UiMesh& mesh) const {
    mesh.clear();
    // Cleared before layout can fail, so an early return leaves an empty mesh with no texture.
    texture_ = nullptr;
    builtStyle_ = style();
    Rect r = rectTransform().rect();
    float width = wrap ? r.width : unbounded;
    TextLayout l;
    float size = fontSize;
    if (!layout(width, size, l)) return;
    // Tries smaller sizes until the text fits. From a font size of 20 it goes to 18.4, then about
    // 16.9, and takes no step that would end below 5.
    while (bestFit &&
           (l.height > r.height || (!wrap && !l.lineWidths.empty() && l.lineWidths[0] > r.width)) &&
           size * bestFitStep >= fontSize * bestFitSmallest) {
        size *= bestFitStep;
        layout(width, size, l);
    }
    FontFace& face = *l.face;
    Colour8 c = toColour8(colour);
    int index = static_cast<int>(align);
    // The alignments count through rows of three: index 5 gives 1 across and 0.5 down, which is
    // right and middle.
    float across = (index % 3) * 0.5f, down = (index / 3) * 0.5f;
    float top = r.y + r.height - (r.height - l.height) * down;
    float units = l.unitsPerPixel;
    glm::vec2 atlasSize = face.atlasSize();
    for (const auto& placed : l.letters) {
        const Glyph& g = face.glyph(placed.letter);
        // A glyph without width in the atlas has nothing to draw; the letters after it already
        // have their places from the layout.
        if (g.atlas.z == 0) continue;
        float lineX = r.x + (r.width - l.lineWidths[size_t(placed.line)]) * across;
        // With y up, later lines lie lower, so their height is subtracted.
        float baseline = top - face.ascent() * units - float(placed.line) * l.lineHeight;
        Rect quad{lineX + placed.x + g.left * units, baseline + (g.top - float(g.atlas.w)) * units,
                  float(g.atlas.z) * units, float(g.atlas.w) * units};
        glm::vec4 uv{float(g.atlas.x) / atlasSize.x, float(g.atlas.y) / atlasSize.y,
                     float(g.atlas.x + g.atlas.z) / atlasSize.x, float(g.atlas.y + g.atlas.w) / atlasSize.y};
        mesh.addQuad(quad, c, uv);
    }
    // Atlas coordinates were taken after every glyph was in: a glyph added late can grow the atlas.
    if (face.atlasSize() != glm::ivec2(atlasSize)) return populateMesh(mesh);
    texture_ = &face.atlas();
    builtFace_ = &face;
    builtAtlasVersion_ = face.atlasVersion();
    builtPixelsPerUnit_ = pixelsPerUnit();
}

bool Text::meshStale() const {
    // A newer atlas version may no longer match the coordinates stored in the mesh.
    if (builtFace_ && builtFace_->atlasVersion() != builtAtlasVersion_) return true;
    if (style() != builtStyle_) return true;
    return pixelsPerUnit() != builtPixelsPerUnit_;
}

const Texture* Text::mainTexture() const {
    return texture_;
}

void Text::followLanguage() {
    if (!term.empty()) setText(translate(term));
}

void Text::enable() {
    Graphic::enable();
    // The language may have changed while no listener was registered.
    followLanguage();
    if (Localisation* l = localisation(); l && !languageListener_)
        languageListener_ = l->onLanguageChanged.add(*this, [this] { followLanguage(); });
}

void Text::disable() {
    Graphic::disable();
    if (Localisation* l = localisation(); l && languageListener_)
        l->onLanguageChanged.remove(languageListener_);
    // Reset even when there is no Localisation, so the next enable can register again.
    languageListener_ = 0;
}

} // namespace engine
