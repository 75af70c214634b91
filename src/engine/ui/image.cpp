/*
 * Builds the meshes of pictures and raw textures for the interface. Image::populateMesh() fits the
 * picture into the rectangle, asks the picture for a texture region at its on-screen size, and
 * emits a quad or a radial fan. It also records the inputs it used, which meshStale() later
 * compares with the current ones. The chosen texture is kept the same way, so mainTexture()
 * answers for the last mesh built.
 */
#include "engine/base/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_TYPE(Image, engine::Graphic) {
    type.field("picture", &Image::picture);
    type.field("preserveAspect", &Image::preserveAspect);
    type.field("fill", &Image::fill);
    type.field("fillAmount", &Image::fillAmount);
}

ENGINE_TYPE(RawImage, engine::Graphic) {
    type.field("uvRect", &RawImage::uvRect);
}

Rect Image::pictureRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect || !picture || picture->size.x <= 0 || picture->size.y <= 0) return r;
    float aspect = picture->size.x / picture->size.y;
    // A rectangle wider than the picture is limited by its height, otherwise by its width: a
    // square picture in 200 x 100 becomes 100 x 100, and a pivot of 0.5 puts 50 units on either
    // side.
    glm::vec2 size = r.width / r.height > aspect ? glm::vec2(r.height * aspect, r.height)
                                                 : glm::vec2(r.width, r.width / aspect);
    glm::vec2 pivot = rectTransform().pivot();
    // The spare room is shared out as the pivot says, so a picture pinned left stays left.
    return {r.x + (r.width - size.x) * pivot.x, r.y + (r.height - size.y) * pivot.y, size.x, size.y};
}

// Has to stay in step with the values populateMesh() records: an input missing from either place
// would not trigger a rebuild. The region generation matters only while there is a picture.
bool Image::meshStale() const {
    return picture.get() != builtPicture_ || (picture && builtGeneration_ != Picture::regionGeneration()) ||
           fill != builtFill_ || fillAmount != builtFillAmount_ || preserveAspect != builtPreserveAspect_;
}

void Image::populateMesh(UiMesh& mesh) const {
    mesh.clear();
    texture_ = nullptr;
    builtPicture_ = picture.get();
    // Read before region() is called, so if that call moves the generation on, this mesh counts as
    // stale.
    builtGeneration_ = Picture::regionGeneration();
    builtFill_ = fill;
    builtFillAmount_ = fillAmount;
    builtPreserveAspect_ = preserveAspect;
    Rect whole = pictureRect();
    // The part of the rectangle that the picture's kept pixels cover: its empty margins are not drawn.
    Rect r = whole;
    glm::vec4 uv{0, 0, 1, 1};
    if (picture) {
        // Rasterised at the size it takes on screen, so vector art stays sharp.
        glm::vec3 scale = transform().lossyScale();
        Canvas* canvas = Canvas::of(object());
        float pixelsPerUnit = canvas ? canvas->rootCanvas().scaleFactor() : std::abs(scale.x);
        // Dividing by the root canvas's scale leaves only the scale between canvas and image,
        // since scaleFactor() already accounts for the canvas itself.
        if (canvas) pixelsPerUnit *= std::abs(scale.y / canvas->rootCanvas().transform().lossyScale().y);
        Picture::Region region = picture->region(whole.size() * pixelsPerUnit);
        texture_ = region.texture;
        uv = region.uv;
        // Bounds are fractions of the whole rectangle, minimum corner then maximum: 0.1 to 0.9
        // across a width of 200 starts 20 in and is 160 wide.
        glm::vec4 b = region.bounds;
        r = {whole.x + whole.width * b.x, whole.y + whole.height * b.y, whole.width * (b.z - b.x),
             whole.height * (b.w - b.y)};
    }
    Colour8 c = toColour8(colour);
    float amount = mathf::clamp01(fillAmount);
    switch (fill) {
    case Fill::None:
        mesh.addQuad(r, c, uv);
        break;
    case Fill::Horizontal:
        // The amount is of the whole picture, margins included.
        if (float width = std::min(r.width, whole.x + whole.width * amount - r.x); width > 0)
            mesh.addQuad({r.x, r.y, width, r.height}, c,
                         {uv.x, uv.y, mathf::lerp(uv.x, uv.z, width / r.width), uv.w});
        break;
    case Fill::Vertical:
        if (float height = std::min(r.height, whole.y + whole.height * amount - r.y); height > 0)
            mesh.addQuad({r.x, r.y, r.width, height}, c,
                         {uv.x, uv.y, uv.z, mathf::lerp(uv.y, uv.w, height / r.height)});
        break;
    case Fill::Radial:
        addRadialFill(mesh, r, c, uv);
        break;
    }
}

// Unlike the straight fills, the sweep is centred on the drawn part, not on the whole picture with
// its margins.
void Image::addRadialFill(UiMesh& mesh, Rect r, Colour8 c, glm::vec4 uv) const {
    // A fan from the centre, clockwise from twelve o'clock; each point lies on the rectangle's edge.
    float amount = mathf::clamp01(fillAmount);
    if (amount <= 0) return;
    constexpr int segmentsForFullTurn = 64;
    // Segments follow the amount, so the angular step stays about the same: a quarter fill uses 16
    // of the 64.
    int segments = std::max(1, int(std::ceil(segmentsForFullTurn * amount)));
    glm::vec2 centre = r.center(), half = r.size() / 2.0f;
    auto toUv = [&](glm::vec2 p) {
        // The lower limit on the size avoids dividing by zero for an empty rectangle.
        glm::vec2 t = (p - r.min()) / glm::max(r.size(), glm::vec2(1e-6f));
        return glm::vec2(mathf::lerp(uv.x, uv.z, t.x), mathf::lerp(uv.y, uv.w, t.y));
    };
    auto first = uint32_t(mesh.positions.size());
    mesh.positions.push_back({centre, 0});
    mesh.colours.push_back(c);
    mesh.uv.push_back(toUv(centre));
    for (int i = 0; i <= segments; ++i) {
        float angle = 2 * mathf::pi * amount * float(i) / float(segments);
        glm::vec2 dir{std::sin(angle), std::cos(angle)};
        // The ray ends at whichever edge it meets first. A direction almost parallel to an axis
        // never meets that pair of edges, so it gets a huge distance and the other pair decides.
        float reach = std::min(std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f,
                               std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f);
        glm::vec2 p = centre + dir * reach;
        mesh.positions.push_back({p, 0});
        mesh.colours.push_back(c);
        mesh.uv.push_back(toUv(p));
        // The first rim point only opens the fan. From then on the centre joins the previous rim
        // point, at first + i, and the one just added, at first + i + 1.
        if (i > 0)
            mesh.indices.insert(mesh.indices.end(), {first, first + uint32_t(i), first + uint32_t(i) + 1});
    }
}

const Texture* Image::mainTexture() const {
    // texture_ keeps its value until the next rebuild, so a picture removed since then is checked
    // for here.
    return picture ? texture_ : nullptr;
}

void RawImage::populateMesh(UiMesh& mesh) const {
    builtUvRect_ = uvRect;
    mesh.clear();
    // uvRect holds a corner and a size while the quad takes two corners: {0.5, 0, 0.5, 1} becomes
    // {0.5, 0, 1, 1}.
    mesh.addQuad(rectTransform().rect(), toColour8(colour),
                 {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w});
}

} // namespace engine
