#pragma once
// One pointer-event system for the interface and the world. Each pointer (the mouse buttons, ids -1, -2, -3;
// each finger, its id from 0) has one shared, live PointerEvent record. Raycasters (canvases, cameras over
// world colliders) find what lies under a pointer, ranked as it is drawn: the interface above the world,
// overlays above camera canvases and later cameras above earlier ones, then by sorting layer, order, depth
// and distance. Events go to the nearest ancestor (the object itself first) with a component that handles
// them; disabled components get none. Up, drag and end-drag go to the pressed object wherever the pointer
// has moved; a drag begins only past the drag threshold, so taps stay taps, and a drag that begins on a
// button cancels its click and moves the enclosing scroller instead. The drop reaches the target before the
// end-drag reaches the dragged object.

#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine {

class Camera;

struct PointerEvent {
    int pointerId = -1;
    int button = 0; ///< 0 left (and every finger), 1 right, 2 middle
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    Ref<Object> pressed;     ///< the object that took the press
    Ref<Object> dragging;    ///< the object that takes the drag, found at the press; see isDragging
    Ref<Object> entered;     ///< the object under the pointer
    Ref<Camera> pressCamera; ///< the camera of the press raycast (null for overlay canvases)
    Ref<Camera> camera;      ///< the camera of the current raycast
    glm::vec3 worldPosition{0};
    bool isDragging = false; ///< the pointer moved past the drag threshold and the drag began
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    glm::vec2 scrollDelta{0};
    /// Whether the primary button is held: true for a touch.
    bool primaryHeld = false;
};
using PointerPtr = std::shared_ptr<PointerEvent>;

/// Pointer events pass through scene events (a touch on a world object raises one with its pointer); content
/// cannot write one, only bind to events that carry it.
template <> struct Codec<PointerPtr> {
    static std::string label() { return "pointer event"; }
    static void read(const Value&, PointerPtr&, LoadContext& c) { c.error("a pointer event is not content"); }
    static Value write(const PointerPtr&, SaveContext&) { return {}; }
    static bool accepts(const Value& v) {
        return v.kind() == Value::Kind::Any && v.asAny().type() == typeid(PointerPtr);
    }
    static PointerPtr fromArgument(const Value& v) { return std::any_cast<PointerPtr>(v.asAny()); }
    static Value toArgument(const PointerPtr& p) { return Value::any(p); }
};

/// Components implement the events they want.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    /// Which of the calls below this listener takes (a bit per event), so others pass it by.
    enum : unsigned {
        Down = 1,
        Up = 2,
        Click = 4,
        Enter = 8,
        Exit = 16,
        BeginDrag = 32,
        Drag = 64,
        EndDrag = 128,
        Drop = 256,
        PotentialDrag = 512,
        Scroll = 1024
    };
    virtual unsigned pointerEvents() const = 0;
    virtual void pointerDown(const PointerPtr&) {}
    virtual void pointerUp(const PointerPtr&) {}
    virtual void pointerClick(const PointerPtr&) {}
    virtual void pointerEnter(const PointerPtr&) {}
    virtual void pointerExit(const PointerPtr&) {}
    virtual void potentialDrag(const PointerPtr&) {}
    virtual void beginDrag(const PointerPtr&) {}
    virtual void drag(const PointerPtr&) {}
    virtual void endDrag(const PointerPtr&) {}
    virtual void drop(const PointerPtr&) {}
    virtual void scroll(const PointerPtr&) {}
};

struct RaycastResult {
    Ref<Object> object;
    Ref<Camera> camera;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    float distance = 0;
    glm::vec3 worldPosition{0};
    int module = 0; ///< index of the raycaster, last tie-break
};

/// Finds the objects under a screen point. Canvases and world cameras each have one.
class Raycaster : public Component {
public:
    /// Higher ranks first: interface raycasters rank above world ones.
    static constexpr int interfacePriority = 1, worldPriority = 0;
    virtual int priority() const = 0;
    /// Appends what lies under `screen` (pixels from the bottom left); the module ranks the results and
    /// fills in `module`.
    virtual void raycast(glm::vec2 screen, std::vector<RaycastResult>& out) = 0;
    /// Join and leave the module's list; subclasses that override them call these.
    void enable() override;
    void disable() override;
};

/// Something other than the mouse that drives the mouse pointer: the gamepad's on-screen cursor. While it
/// is active, its position and buttons stand in for the mouse's (the system mouse is ignored meanwhile).
class CustomMouseInputSource {
public:
    virtual ~CustomMouseInputSource() = default;
    virtual bool active() const = 0;
    /// Screen pixels from the bottom left.
    virtual glm::vec2 position() const = 0;
    virtual bool buttonHeld(int button) const = 0;
};

/// The module that turns mouse and touch input into pointer events, and keeps the selection for gamepad
/// and keyboard navigation ("Select Horizontal", "Select Vertical", "Submit").
class PointerEvents : public Module {
public:
    explicit PointerEvents(World& world);
    ~PointerEvents() override;

    /// Pixels a pointer must move before a drag begins; scaled to the screen's dpi by the game.
    int dragThreshold = 10;
    /// The live record of a pointer, or null when it is not down and has no position.
    PointerPtr pointer(int id) const;
    std::vector<PointerPtr> activePointers() const;
    /// Objects under a screen point, best first.
    std::vector<RaycastResult> raycastAll(glm::vec2 screen) const;
    bool pointerOverObject(int pointerId) const;

    // Selection, for navigation.
    Object* selected() const { return selected_.get(); }
    /// Raises deselect on the old object and select on the new one; a selected object that goes inactive
    /// stays selected.
    void setSelected(Object* object);
    Object* firstSelected() const { return firstSelected_.get(); }
    void setFirstSelected(Object* o) { firstSelected_.reset(o); }
    /// Whether navigation actions move the selection (off while a text field takes keys).
    bool sendNavigationEvents = true;

    /// A finger (or the left mouse button, index -1) went down or up anywhere: index and screen position;
    /// held seconds for up.
    Event<int, glm::vec2> onFingerDown;
    Event<int, glm::vec2, float> onFingerUp;

    /// Forwarding by hand, for widgets that pass events on: `event` (PointerListener bits) goes to the
    /// nearest of `target` and its ancestors that takes it.
    static void send(Object& target, unsigned event, const PointerPtr& p);

    /// The source polled each frame in place of the mouse while it is active; null for none.
    void setCustomMouseSource(std::shared_ptr<CustomMouseInputSource> source);
    CustomMouseInputSource* customMouseSource() const;

    void beginFrame() override;
    void registerRaycaster(Raycaster& r);
    void unregisterRaycaster(Raycaster& r);

    struct Impl;

private:
    Ref<Object> selected_, firstSelected_;
    std::unique_ptr<Impl> impl_;
};

/// Components that take part in navigation implement this (buttons, toggles, sliders).
class SelectListener {
public:
    virtual ~SelectListener() = default;
    virtual void select() {}
    virtual void deselect() {}
    virtual void submit() {}
    /// A navigation move while selected: (-1, 0) left, (0, 1) up...; return true when handled.
    virtual bool move(glm::ivec2) { return false; }
};

} // namespace engine
