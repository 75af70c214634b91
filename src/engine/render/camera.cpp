/*
 * Maps between world, viewport and screen coordinates and keeps the list of enabled cameras. The
 * conversions share the pixel size of the viewport rectangle on the target, so a change of target
 * or viewport takes effect at the next call. Depth in screen and viewport points is the distance
 * along the camera's forward axis, which lets a point go to the screen and back. Velocity comes
 * from comparing positions in successive lateFrame calls.
 */
#include "engine/render/camera.h"

#include "engine/base/global.h"
#include "engine/base/mathf.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Holds plain pointers in the order of enabling; a camera must be taken out through disable before
// it is destroyed.
Global<std::vector<Camera*>> enabledCameras;
/// Perspective projections need a near plane in front of the eye.
constexpr float nearestPerspectiveClip = 0.01f;

} // namespace

glm::ivec2 Camera::targetSize() const {
    return target ? glm::ivec2(target->width(), target->height()) : screen::size();
}

glm::vec2 Camera::pixelSize() const {
    return glm::vec2(viewport.z, viewport.w) * glm::vec2(targetSize());
}

float Camera::aspect() const {
    glm::vec2 p = pixelSize();
    // A viewport without height counts as square, which keeps the projection finite.
    return p.y > 0 ? p.x / p.y : 1.0f;
}

glm::mat4 Camera::view() const {
    // The camera looks down +z; GL's eye space looks down -z.
    glm::mat4 pose =
        glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // The flip follows the inverse pose: with the camera at the origin and unrotated, a point at z
    // = 5 ends at z = -5 in eye space, in front of the viewer.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projection() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        // An orthographic view may start behind the camera, so the negative default of nearClip is
        // used as it stands.
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    // The default nearClip of -100 becomes 0.01 here, and the far plane is held at twice the near
    // plane or more, so the depth range cannot collapse.
    float nearPlane = std::max(nearClip, nearestPerspectiveClip);
    return glm::perspective(fieldOfView * mathf::deg2rad, aspect(), nearPlane,
                            std::max(farClip, nearPlane * 2));
}

glm::vec3 Camera::worldToScreen(glm::vec3 world) const {
    glm::vec4 clip = projection() * view() * glm::vec4(world, 1);
    // Points in the plane of a perspective camera have w = 0 and skip the division.
    glm::vec2 ndc = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(clip);
    glm::vec2 offset = glm::vec2(viewport.x, viewport.y) * glm::vec2(targetSize());
    // Maps -1..1 to pixels: on a full 800 x 600 viewport, 0, 0 lands at 400, 300.
    glm::vec2 screen = offset + (ndc * 0.5f + 0.5f) * pixelSize();
    float depth = glm::dot(world - transform().position(), transform().forward());
    return {screen, depth};
}

glm::vec3 Camera::screenToWorld(glm::vec3 screen) const {
    glm::vec2 offset = glm::vec2(viewport.x, viewport.y) * glm::vec2(targetSize());
    // The tiny minimum avoids a division by zero for an empty viewport.
    glm::vec2 size = glm::max(pixelSize(), glm::vec2(1e-6f));
    glm::vec2 ndc = (glm::vec2(screen) - offset) / size * 2.0f - 1.0f;
    glm::vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, screen.z};
    } else {
        float t = std::tan(fieldOfView * mathf::deg2rad * 0.5f);
        // The ray is built for depth 1 and then scaled. With a field of view of 90 degrees t is 1,
        // so the top edge at depth 10 lies 10 units up.
        local = glm::vec3(ndc.x * t * aspect(), ndc.y * t, 1) * screen.z;
    }
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::viewportToWorld(glm::vec3 v) const {
    glm::vec2 offset = glm::vec2(viewport.x, viewport.y) * glm::vec2(targetSize());
    return screenToWorld({offset + glm::vec2(v) * pixelSize(), v.z});
}

glm::vec3 Camera::worldToViewport(glm::vec3 world) const {
    glm::vec3 s = worldToScreen(world);
    glm::vec2 offset = glm::vec2(viewport.x, viewport.y) * glm::vec2(targetSize());
    glm::vec2 size = glm::max(pixelSize(), glm::vec2(1e-6f));
    return {(glm::vec2(s) - offset) / size, s.z};
}

Camera* Camera::main() {
    for (Camera* c : enabledCameras.get())
        if (c->object().compareTag("MainCamera")) return c;
    return enabledCameras->empty() ? nullptr : enabledCameras->front();
}

const std::vector<Camera*>& Camera::all() {
    // This is the live list, which enabling or disabling a camera changes; copy it before running
    // code that might do so.
    return enabledCameras.get();
}

void Camera::enable() {
    // A second enable without a disable keeps the camera's place and adds no duplicate.
    if (std::find(enabledCameras->begin(), enabledCameras->end(), this) == enabledCameras->end())
        enabledCameras->push_back(this);
    // The camera may have been moved while disabled; forgetting the last position stops that jump
    // from counting as speed.
    hasLast_ = false;
    velocity_ = glm::vec3(0);
}

void Camera::disable() {
    std::erase(enabledCameras.get(), this);
}

void Camera::lateFrame() {
    glm::vec3 now = transform().position();
    float dt = time().deltaTime;
    // Moving 0.5 units in 0.02 seconds gives 25 units per second.
    velocity_ = hasLast_ && dt > 0 ? (now - lastPosition_) / dt : glm::vec3(0);
    lastPosition_ = now;
    hasLast_ = true;
}

ENGINE_TYPE(Camera, engine::Component) {
    type.field("orthographic", &Camera::orthographic);
    type.field("orthographicSize", &Camera::orthographicSize);
    type.field("fieldOfView", &Camera::fieldOfView);
    type.field("nearClip", &Camera::nearClip);
    type.field("farClip", &Camera::farClip);
    type.field("depth", &Camera::depth);
    type.field("cullingMask", &Camera::cullingMask);
    type.field("clear", &Camera::clear);
    type.field("background", &Camera::background);
    type.field("viewport", &Camera::viewport);
}

} // namespace engine
