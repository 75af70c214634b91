#pragma once
// Off-screen pictures of one object tree alone: an orthographic camera of its own, on a layer nothing else
// uses, renders the tree once into a new texture. Needs the renderer.

#include <glm/vec2.hpp>

#include <memory>

namespace engine {
class Object;
class RenderTexture;
} // namespace engine

namespace zubo::RenderTextureUtils {

/// The layer the tree is moved to while it is drawn.
inline constexpr int EMPTY_LAYER = 31;

/// `size` in world units (the camera's view), seen from `distance` in front of the root along its forward
/// axis and shifted by `offset`; the texture is `pixelsPerUnit` high and as wide as the size's aspect. The
/// background is clear grey (0.5, 0.5, 0.5, 0). The tree's layers and activity are put back afterwards.
/// Throws std::invalid_argument for a size that is not positive or less than one pixel a unit.
std::shared_ptr<engine::RenderTexture> CaptureScreen(glm::vec2 size, engine::Object& root, float distance,
                                                     float pixelsPerUnit);
std::shared_ptr<engine::RenderTexture> CaptureScreen(glm::vec2 size, glm::vec2 offset, engine::Object& root,
                                                     float distance, float pixelsPerUnit);

} // namespace zubo::RenderTextureUtils
