#pragma once
// Automatic layout, run once a frame after the late hooks, in four passes: horizontal sizes, horizontal
// placement, vertical sizes, vertical placement. Elements report minimum, preferred and flexible sizes;
// groups place their active children.

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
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
    /// Asks for the layout around it to be rebuilt after its numbers changed.
    void markDirty();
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
    /// Places a child along an axis from the left (0) or top (1) edge, with a size or keeping its own.
    void placeChild(RectTransform& child, int axis, float position, float size);
    void placeChild(RectTransform& child, int axis, float position);
    void setTotals(int axis, float min, float preferred, float flexible);
    /// Where content of that size starts from the left or top edge: the padding plus the share of the free
    /// space that the alignment gives before it.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// The alignment along an axis: 0 left or top, 0.5 centre, 1 right or bottom.
    float alignmentOnAxis(int axis) const;
    float paddingOnAxis(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

/// Children in a row (or a column), each given its minimum, then its preferred size as the space allows,
/// then a share of what is left by flexibility.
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

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes childSizes(RectTransform& child, int axis) const;
    void calculateAlong(int axis);
    void placeAlong(int axis);
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() { horizontalAxis = true; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() { horizontalAxis = false; }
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

private:
    int columnCount(size_t children) const;
    void placeAlong(int axis);
};

/// Sizes its own rectangle to the preferred size of its contents.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false, fitHeight = false;
    /// Sets the size along an axis, when it fits that axis (the layout's placement passes call it).
    void fit(int axis);
    void enable() override;
    void disable() override;
};

/// Minimum, preferred and flexible sizes of an element along an axis.
float minSize(const RectTransform& r, int axis);
float preferredSize(const RectTransform& r, int axis);
float flexibleSize(const RectTransform& r, int axis);

/// The interface module: layout, canvas sizes, and the drawing of canvases that the renderer calls for.
class Ui : public Module {
public:
    explicit Ui(World& world);
    ~Ui() override;
    /// Runs the layout now (a forced rebuild) of everything marked, or of one rectangle and what it holds.
    void layoutNow();
    void layoutNow(RectTransform& root);
    bool rebuilding() const { return rebuilding_; }
    Event<> onLayoutDone;
    /// The screen in pixels that overlay canvases fill: the renderer's drawable, or the size set here when
    /// nothing draws (tests and tools).
    glm::vec2 screenSize() const;
    void setScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }
    void afterLateFrame() override;
    void forget(Object& object) override;
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    glm::vec2 screenSize_{1920, 1080};
    bool rebuilding_ = false;
    std::unique_ptr<Impl> impl_;
};

/// Adds the interface module to a world.
void installUi(World& world);

} // namespace engine
