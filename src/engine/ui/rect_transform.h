#pragma once
// Rectangle layout for the interface. A RectTransform places its object's transform inside the parent's
// rectangle: anchors (0..1 of the parent), pivot (0..1 of itself), anchored position and size delta, in
// canvas units (y up). It writes the transform's local position; a canvas's root rectangle is the screen in
// reference units.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    glm::vec2 size() const { return {width, height}; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
    static void describe(StructFields<Rect>& f);
};

class Camera;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setPivot(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(glm::vec2 v);
    void setOffsetMax(glm::vec2 v);
    /// Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void setSize(int axis, float size);
    /// Places the rectangle at `inset` from a parent edge with a size (layout groups use it).
    enum class Edge { Left, Right, Top, Bottom };
    void setInsetAndSize(Edge edge, float inset, float size);

    /// The rectangle in local space, relative to the pivot (y up).
    Rect rect() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> worldCorners() const;
    /// A screen point as a point in this rectangle's local space; false when the ray misses its plane.
    bool screenToLocal(glm::vec2 screen, Camera* camera, glm::vec2& local) const;
    bool containsScreenPoint(glm::vec2 screen, Camera* camera) const;

    /// Raised when the rectangle's size changed (also when the root canvas gets its size).
    Event<> onSizeChanged;

    /// The rectangle of the parent's RectTransform, or an empty one at the origin when there is none.
    Rect parentRect() const;
    /// The rectangle rounded to whole screen pixels, in local space (crisp edges for text and borders).
    Rect pixelAdjustedRect() const;

    void wake() override;
    void enable() override;
    void disable() override;
    /// Recomputes the transform from the parent's rectangle, and the children's when the size changed.
    void apply();

private:
    friend class Ui;
    /// The anchor reference point in the parent's space: where an anchored position of zero puts the pivot.
    glm::vec2 anchorReference() const;
    /// Takes over a local position that code wrote straight into the transform.
    void adoptTransformPosition() const;
    void sizeMayHaveChanged();

    mutable glm::vec2 anchoredPosition_{0};
    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100, 100};
    glm::vec2 lastSize_{-1}, lastMin_{0};
    /// What apply() last wrote into the transform's x and y, to notice writes made behind its back.
    mutable glm::vec2 writtenLocal_{0};
    mutable glm::vec2 writtenReference_{0};
    bool written_ = false;
};

} // namespace engine
