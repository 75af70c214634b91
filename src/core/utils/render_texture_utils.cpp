/*
 * Draws one object tree into a new texture by moving it to a layer of its own and rendering that
 * layer with a temporary camera. IsolatedTree holds the changed state for the length of the call:
 * its constructor saves and changes layers and activity, and its destructor restores them, also
 * when an exception leaves the function. The shorter CaptureScreen forwards to the longer one with
 * no offset.
 */
#include "core/utils/render_texture_utils.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zubo::RenderTextureUtils {

namespace {

/// Bits of the depth buffer the picture is drawn with.
constexpr int captureDepthBits = 16;
const glm::vec4 captureBackground{0.5f, 0.5f, 0.5f, 0};

/// Moves the root and every renderer below it to the empty layer, and puts them back when it ends.
class IsolatedTree {
public:
    explicit IsolatedTree(engine::Object& root) : root_(root), wasActive_(root.activeSelf()) {
        root.setActive(true);
        layers_.emplace_back(&root, root.layer());
        for (engine::Renderer* r : root.componentsInChildren<engine::Renderer>(true))
            layers_.emplace_back(&r->object(), r->object().layer());
        // Layers change only after all of them are saved. An object with two renderers is listed
        // twice, and both entries must hold its original layer for the restore to be right.
        for (auto& [object, layer] : layers_)
            object->setLayer(EMPTY_LAYER);
    }
    ~IsolatedTree() {
        for (auto& [object, layer] : layers_)
            object->setLayer(layer);
        root_.setActive(wasActive_);
    }
    IsolatedTree(const IsolatedTree&) = delete;
    IsolatedTree& operator=(const IsolatedTree&) = delete;

private:
    engine::Object& root_;
    bool wasActive_;
    std::vector<std::pair<engine::Object*, int>> layers_;
};

} // namespace

std::shared_ptr<engine::RenderTexture> CaptureScreen(glm::vec2 size, engine::Object& root, float distance,
                                                     float pixelsPerUnit) {
    return CaptureScreen(size, glm::vec2(0), root, distance, pixelsPerUnit);
}

std::shared_ptr<engine::RenderTexture> CaptureScreen(glm::vec2 size, glm::vec2 offset, engine::Object& root,
                                                     float distance, float pixelsPerUnit) {
    // The width is the aspect times the height: a view of no height has none, and no camera can frame it.
    if (!(size.y > 0) || !(size.x > 0) || !(pixelsPerUnit >= 1) ||
        !std::isfinite(size.x / size.y * pixelsPerUnit))
        throw std::invalid_argument("CaptureScreen needs a view with a positive size and at least one pixel");
    engine::World& world = root.world();
    IsolatedTree isolated(root);

    const engine::Transform& pose = root.transform();
    engine::Object& holder = world.create("Render Camera");
    // The camera stands back from the root against its forward axis and shares its rotation, so it
    // looks along that axis at the root. The offset is added along the world's x and y, not the
    // root's.
    holder.transform().setPosition(pose.position() + glm::vec3(offset, 0) - pose.forward() * distance);
    holder.transform().setRotation(pose.rotation());
    auto& camera = holder.add<engine::Camera>();
    camera.setEnabled(false);
    // The unsigned 1 matters: layer 31 is the top bit of the mask.
    camera.cullingMask = 1u << EMPTY_LAYER;
    camera.clear = engine::ClearMode::Colour;
    camera.background = captureBackground;
    camera.orthographic = true;
    // Half the view's height: a size of 4 by 2 gives 1. With pixelsPerUnit at 256 the texture is
    // then 4 / 2 * 256 = 512 wide and 256 high.
    camera.orthographicSize = size.y / 2;

    int width = int(std::nearbyint(size.x / size.y * pixelsPerUnit));
    auto texture = std::make_shared<engine::RenderTexture>(width, int(pixelsPerUnit), captureDepthBits);
    world.module<engine::Graphics>().renderToTexture(camera, *texture);
    // The camera goes before the function returns, while the tree is still on the empty layer;
    // isolated puts the layers back after this.
    engine::destroyImmediate(&holder);
    return texture;
}

} // namespace zubo::RenderTextureUtils
