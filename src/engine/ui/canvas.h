#pragma once
// A canvas draws the interface below it: over the screen (overlay) or in front of a camera (camera space).
// Its scaler maps a reference resolution onto the screen. Switching a canvas off hides it and takes away its
// pointer hits, while its objects stay active and keep updating.

#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class CanvasMode { Overlay, Camera };
inline auto enumNames(CanvasMode) {
    return std::array<std::pair<std::string_view, CanvasMode>, 2>{
        {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}}};
}

/// The scaler: how many screen pixels one canvas unit takes when `reference` is laid out on `screen`.
/// Width and height are weighed in log space, so a screen twice as wide and half as high at 0.5 gives 1.
float canvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;
    /// Distance in front of the camera in camera mode, where the canvas fills the camera's view: under an
    /// orthographic camera of size 540 a canvas of reference height 1080 has one unit to the world unit.
    float planeDistance = 10;
    /// Higher draws later (on top); up to 32767.
    int sortingOrder = 0;
    /// Reference resolution of the scaler, and how width and height weigh (0 width, 1 height). A reference
    /// of zero size keeps one canvas unit to the screen pixel.
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    /// Canvas units per picture unit: an image's natural size is its picture's size times this.
    float referencePixelsPerUnit = 100;

    bool visible() const { return visible_; }
    /// The canvas's own switch, separate from its object's activity.
    void setVisible(bool v) { visible_ = v; }
    float scaleFactor() const { return scaleFactor_; }
    RectTransform& rect() const;
    /// The canvas to which an object belongs (nearest ancestor), or null.
    static Canvas* of(const Object& o);

    /// Whether it draws and takes hits: it and every canvas above it active, enabled and visible.
    bool showing() const;
    /// The root canvas above this one (itself when it is a root).
    Canvas& rootCanvas();
    bool isRoot() const;
    /// The camera whose rays and view reach this canvas, the root canvas's for a nested one: null for an
    /// overlay canvas, or a camera-mode one without a camera (which then shows as an overlay).
    Camera* eventCamera() const;

    void wake() override;
    void enable() override;
    void disable() override;

private:
    friend class Ui;
    bool visible_ = true;
    float scaleFactor_ = 1;
    /// Whether its rectangles have heard of the canvas's size since it was enabled.
    bool sized_ = false;
};

/// Finds the graphics of a canvas under a pointer; every canvas has one.
class CanvasRaycaster : public Raycaster {
public:
    /// Interface raycasters rank above world ones.
    int priority() const override { return 1; }
    void raycast(glm::vec2 screen, std::vector<RaycastResult>& out) override;
};

/// Multiplies the alpha of everything below it; can let pointer rays through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    /// The product of this and the enclosing groups (each clamped to 0..1), up to one that ignores its
    /// parents.
    static float alphaOf(const Object& o);
    static bool interactableAt(const Object& o);
    static bool blocksRaycastsAt(const Object& o);
};

} // namespace engine
