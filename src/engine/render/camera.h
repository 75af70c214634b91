#pragma once
// Cameras draw in order of depth. Orthographic cameras show `orthographicSize` units from the centre to the
// top edge; perspective ones look down +z with `fieldOfView` degrees vertically. Screen coordinates are
// pixels from the bottom left; viewport coordinates run 0..1.

#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Material;
class Camera;

enum class ClearMode { Colour, Depth, Nothing };
inline std::array<std::pair<const char*, ClearMode>, 3> enumNames(ClearMode) {
    return {{{"Colour", ClearMode::Colour}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}}};
}

/// Implemented by components on a camera's object that take part in its drawing. Called only on enabled
/// components of an enabled camera.
class CameraListener {
public:
    virtual ~CameraListener() = default;
    virtual void preCull(Camera&) {}
    virtual void postRender(Camera&) {}
    /// An image effect: draw `source` into `destination` (null is the screen), e.g. with `Graphics::blit`;
    /// false when it drew nothing (the picture then passes on unchanged).
    virtual bool imageEffect(Camera&, RenderTexture& /*source*/, RenderTexture* /*destination*/) {
        return false;
    }
    /// True for listeners that implement `imageEffect`: only then does the camera draw into a texture first.
    virtual bool hasImageEffect() const { return false; }
};

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClip = -100, farClip = 1000;
    float depth = 0;
    uint32_t cullingMask = ~0u;
    ClearMode clear = ClearMode::Colour;
    glm::vec4 background{0.5f, 0.7f, 0.9f, 1};
    /// Draws into this texture instead of the screen.
    std::shared_ptr<RenderTexture> target;
    /// Viewport rectangle on the target, 0..1: x, y, width, height.
    glm::vec4 viewport{0, 0, 1, 1};

    float aspect() const;
    glm::vec2 pixelSize() const;
    glm::mat4 view() const;
    glm::mat4 projection() const;
    glm::vec3 screenToWorld(glm::vec3 screen) const; ///< z: distance from the camera plane
    glm::vec3 worldToScreen(glm::vec3 world) const;
    glm::vec3 viewportToWorld(glm::vec3 viewport) const;
    glm::vec3 worldToViewport(glm::vec3 world) const;
    /// World units per second the camera moved during the last frame; 0 when the frame time was 0.
    glm::vec3 velocity() const { return velocity_; }

    /// The camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    /// Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& all();
    /// Size in pixels of what it draws into: its target, else the screen.
    glm::ivec2 targetSize() const;

    void enable() override;
    void disable() override;
    void lateFrame() override;

private:
    glm::vec3 lastPosition_{0};
    glm::vec3 velocity_{0};
    bool hasLast_ = false;
};

} // namespace engine
