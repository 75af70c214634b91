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
inline auto enumNames(Navigation::Mode) {
    using M = Navigation::Mode;
    return std::array<std::pair<std::string_view, M>, 5>{{{"None", M::None},
                                                          {"Horizontal", M::Horizontal},
                                                          {"Vertical", M::Vertical},
                                                          {"Automatic", M::Automatic},
                                                          {"Explicit", M::Explicit}}};
}

/// Which way a slider or scrollbar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline auto enumNames(SlideDirection) {
    using D = SlideDirection;
    return std::array<std::pair<std::string_view, D>, 4>{{{"LeftToRight", D::LeftToRight},
                                                          {"RightToLeft", D::RightToLeft},
                                                          {"BottomToTop", D::BottomToTop},
                                                          {"TopToBottom", D::TopToBottom}}};
}

class Selectable : public Component, public PointerListener, public SelectListener {
public:
    bool interactable = true;
    Navigation navigation;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColour{1, 1, 1, 1}, highlightedColour{0.95f, 0.95f, 0.95f, 1},
        pressedColour{0.8f, 0.8f, 0.8f, 1}, selectedColour{0.95f, 0.95f, 0.95f, 1},
        disabledColour{0.8f, 0.8f, 0.8f, 0.5f};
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
    void wake() override;
    void frame() override;
    void disable() override;

protected:
    /// The colour its state asks for.
    glm::vec4 stateColour() const;
    bool pressed_ = false, hovered_ = false;

private:
    Selectable* findAutomatic(glm::ivec2 direction) const;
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
    using Direction = SlideDirection;
    Direction direction = Direction::LeftToRight;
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
    void set(float v, bool notify);
    void updateVisuals();
    void valueFromPointer(const PointerPtr& p);
    float value_ = 0;
    float shownNormalized_ = -1;
};

class Scrollbar : public Selectable {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// 0..1 of the track that the handle covers.
    float size = 0.2f;
    int numberOfSteps = 0;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;
    /// Places the handle for the value and size.
    void updateHandle();
    unsigned pointerEvents() const override;
    void pointerDown(const PointerPtr&) override;
    void drag(const PointerPtr&) override;
    bool move(glm::ivec2 direction) override;

private:
    void set(float v, bool notify);
    void valueFromPointer(const PointerPtr& p);
    float value_ = 0;
};

/// Raises its events, with its own object, when the object gains or loses the navigation focus: a list
/// binds them to scroll the focused control into view.
class EventTrigger : public Component, public SelectListener {
public:
    Event<Ref<Object>> onSelect, onDeselect;
    void select() override;
    void deselect() override;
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
    void potentialDrag(const PointerPtr&) override;
    void beginDrag(const PointerPtr&) override;
    void drag(const PointerPtr&) override;
    void endDrag(const PointerPtr&) override;
    void scroll(const PointerPtr&) override;
    void enable() override;
    void disable() override;
    void lateFrame() override;

protected:
    RectTransform& viewRect() const;
    /// The viewport and the content's bounds, both in the viewport's space; content smaller than the view is
    /// widened to it about its pivot.
    void bounds(Rect& view, Rect& content) const;
    /// How far the content must move for it to cover the view, once moved by `delta`.
    glm::vec2 offsetFor(glm::vec2 delta) const;
    void setContentPosition(glm::vec2 position);
    void setNormalizedAlong(int axis, float value);
    void updateScrollbars();
    bool dragging_ = false;
    glm::vec2 dragStartContent_{0}, dragStartLocal_{0}, prevPosition_{0};

private:
    ListenerId horizontalListener_ = 0, verticalListener_ = 0;
    Rect prevView_, prevContent_;
    bool hasPrev_ = false;
};

inline auto enumNames(ScrollRect::MovementType) {
    using M = ScrollRect::MovementType;
    return std::array<std::pair<std::string_view, M>, 3>{
        {{"Unrestricted", M::Unrestricted}, {"Elastic", M::Elastic}, {"Clamped", M::Clamped}}};
}

} // namespace engine
