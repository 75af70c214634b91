#pragma once
// Interface controls. All derive from Selectable, which takes part in keyboard and gamepad navigation and
// shows its state by tinting its target graphic. Non-interactable controls ignore input, but raising a
// button's click in code works even on an inactive one. Setting a value raises the change event only when it
// really changes.

#include "engine/base/event.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit } mode = Mode::Explicit;
    bool wrapAround = false;
    Ref<Object> up, down, left, right;
    static void describe(StructFields<Navigation>& f);
};

class Selectable : public Component, public PointerListener, public SelectListener {
public:
    bool interactable = true;
    Navigation navigation;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColour{1, 1, 1, 1}, highlightedColour{0.95f, 0.95f, 0.95f, 1},
        pressedColour{0.8f, 0.8f, 0.8f, 1}, selectedColour{0.95f, 0.95f, 0.95f, 1},
        disabledColour{0.8f, 0.8f, 0.8f, 0.5f};
    /// Optional animator with bools for the states instead of tints.
    bool isSelected() const;
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }
    void select();
    /// The neighbour in a direction, through the navigation record.
    Selectable* findSelectable(glm::ivec2 direction) const;
    bool interactableNow() const;

    unsigned pointerEvents() const override;
    void pointerDown(const PointerPtr&) override;
    void pointerUp(const PointerPtr&) override;
    void pointerEnter(const PointerPtr&) override;
    void pointerExit(const PointerPtr&) override;
    bool move(glm::ivec2 direction) override;
    void frame() override;

protected:
    bool pressed_ = false, hovered_ = false;
};

class Button : public Selectable {
public:
    Event<> onClick;
    unsigned pointerEvents() const override;
    void pointerClick(const PointerPtr&) override;
    void submit() override;
};

class Toggle : public Selectable {
public:
    Ref<Graphic> checkmark;
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    /// Sets the value without raising the event.
    void setIsOnWithoutNotify(bool on);
    Event<bool> onValueChanged;
    unsigned pointerEvents() const override;
    void pointerClick(const PointerPtr&) override;
    void submit() override;
    void wake() override;

private:
    bool on_ = false;
};

class Slider : public Selectable {
public:
    enum class Direction {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom
    } direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect, handleRect;
    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float v);
    Event<float> onValueChanged;
    unsigned pointerEvents() const override;
    void pointerDown(const PointerPtr&) override;
    void drag(const PointerPtr&) override;
    bool move(glm::ivec2 direction) override;
    void lateFrame() override;

private:
    float value_ = 0;
};

class Scrollbar : public Selectable {
public:
    float value() const { return value_; }
    void setValue(float v);
    float size = 0.2f;
    int numberOfSteps = 0;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

private:
    float value_ = 0;
};

/// A scroll view: content moved by dragging, with inertia and elastic edges, clipped by its viewport.
class ScrollRect : public Component, public PointerListener {
public:
    Ref<RectTransform> content, viewport;
    bool horizontal = true, vertical = true;
    enum class MovementType { Unrestricted, Elastic, Clamped } movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    /// 0..1; vertical 1 is the top.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v);
    glm::vec2 velocity{0};
    bool dragging() const { return dragging_; }
    void stopMovement() { velocity = {0, 0}; }
    Event<glm::vec2> onValueChanged;

    unsigned pointerEvents() const override;
    void beginDrag(const PointerPtr&) override;
    void drag(const PointerPtr&) override;
    void endDrag(const PointerPtr&) override;
    void scroll(const PointerPtr&) override;
    void lateFrame() override;

protected:
    bool dragging_ = false;
    glm::vec2 dragStartContent_{0}, dragStartLocal_{0}, prevPosition_{0};
};

} // namespace engine
