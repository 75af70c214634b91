#pragma once
// A canvas draws the interface below it: over the screen (overlay) or in front of a camera (camera space).
// Its scaler maps a reference resolution onto the screen. Switching a canvas off hides it and takes away its
// pointer hits, while its objects stay active and keep updating.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class CanvasMode { Overlay, Camera };

class Canvas : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;
    /// Distance in front of the camera in camera mode.
    float planeDistance = 10;
    /// Higher draws later (on top); up to 32767.
    int sortingOrder = 0;
    /// Reference resolution of the scaler, and how width and height weigh (0 width, 1 height).
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    /// Canvas units per world unit in camera mode.
    float referencePixelsPerUnit = 100;

    bool visible() const { return visible_; }
    /// The canvas's own switch, separate from its object's activity.
    void setVisible(bool v) { visible_ = v; }
    float scaleFactor() const { return scaleFactor_; }
    RectTransform& rect() const;
    /// The canvas to which an object belongs (nearest ancestor), or null.
    static Canvas* of(const Object& o);

    void wake() override;
    void enable() override;
    void disable() override;

    struct Impl;

private:
    friend class Ui;
    bool visible_ = true;
    float scaleFactor_ = 1;
};

/// Multiplies the alpha of everything below it; can let pointer rays through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    /// The product of this and the enclosing groups.
    static float alphaOf(const Object& o);
    static bool interactableAt(const Object& o);
    static bool blocksRaycastsAt(const Object& o);
};

} // namespace engine
