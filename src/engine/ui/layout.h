#pragma once
// Automatic layout, run once a frame after the late hooks, in four passes: horizontal sizes, horizontal
// placement, vertical sizes, vertical placement. Elements report minimum, preferred and flexible sizes;
// groups place their active children.

#include "engine/ui/rect_transform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void describe(StructFields<Padding>& f);
};

/// What an element asks of its group.
class LayoutElement : public Component {
public:
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1, flexibleWidth = -1,
          flexibleHeight = -1;
    bool ignoreLayout = false;
};

/// Base of layout groups; subclasses override the four passes.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAlign childAlignment = TextAlign::TopLeft;
    RectTransform& rectTransform() const;
    /// The children that take part: active, not ignoring layout.
    std::vector<RectTransform*> layoutChildren() const;
    virtual void calculateHorizontal() {}
    virtual void calculateVertical() {}
    virtual void placeHorizontal() {}
    virtual void placeVertical() {}
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    void markDirty();
    void enable() override;
    void disable() override;

protected:
    /// Places a child along an axis from the left (0) or top (1) edge.
    void placeChild(RectTransform& child, int axis, float position, float size);
    void setTotals(int axis, float min, float preferred, float flexible);
    float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

class LinearLayoutGroup : public LayoutGroup {
public:
    bool horizontalAxis = true;
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    void calculateHorizontal() override;
    void calculateVertical() override;
    void placeHorizontal() override;
    void placeVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    int columns = 0; ///< 0: as many as fit
    void calculateHorizontal() override;
    void calculateVertical() override;
    void placeHorizontal() override;
    void placeVertical() override;
};

/// Sizes its own rectangle to the preferred size of its contents.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false, fitHeight = false;
};

/// Minimum, preferred and flexible sizes of an element along an axis.
float minSize(const RectTransform& r, int axis);
float preferredSize(const RectTransform& r, int axis);
float flexibleSize(const RectTransform& r, int axis);

/// The interface module: layout, canvas raycasting and drawing of canvases.
class Ui : public Module {
public:
    explicit Ui(World& world);
    ~Ui() override;
    /// Runs the layout now (a forced rebuild).
    void layoutNow();
    bool rebuilding() const { return rebuilding_; }
    Event<> onLayoutDone;
    void afterLateFrame() override;
    void render() override;
    struct Impl;

private:
    bool rebuilding_ = false;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
