/*
 * Gives a control its pressed, hovered and selected states, tints a graphic to match, and finds
 * the neighbour that a directional move selects. Pointer handlers set flags, and frame turns them
 * into a colour. The selection itself lives in the world's PointerEvents module, so select and
 * isSelected go through it. Derived controls such as Slider extend pointerDown and move, and fall
 * back on the versions here.
 */
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

#include <glm/geometric.hpp>

namespace engine {

void Navigation::describe(StructFields<Navigation>& f) {
    f("mode", &Navigation::mode)("wrapAround", &Navigation::wrapAround)("up", &Navigation::up)(
        "down", &Navigation::down)("left", &Navigation::left)("right", &Navigation::right);
}

ENGINE_TYPE(Selectable, engine::Component) {
    type.field("interactable", &Selectable::interactable);
    type.field("navigation", &Selectable::navigation);
    type.field("targetGraphic", &Selectable::targetGraphic);
    type.field("normalColour", &Selectable::normalColour);
    type.field("highlightedColour", &Selectable::highlightedColour);
    type.field("pressedColour", &Selectable::pressedColour);
    type.field("selectedColour", &Selectable::selectedColour);
    type.field("disabledColour", &Selectable::disabledColour);
    type.operation("select", &Selectable::select);
}

namespace {

// Null when the world has no such module; callers then treat nothing as selected.
PointerEvents* pointerEventsOf(World& w) {
    return w.findModule<PointerEvents>();
}

// Uses the middle of the rectangle instead of the pivot, so that where a pivot sits does not sway
// navigation.
glm::vec3 centreOf(const Selectable& s) {
    if (auto* r = s.component<RectTransform>()) return s.transform().transformPoint({r->rect().center(), 0});
    return s.transform().position();
}

} // namespace

bool Selectable::isSelected() const {
    PointerEvents* events = pointerEventsOf(world());
    return events && events->selected() == &object();
}

void Selectable::select() {
    if (PointerEvents* events = pointerEventsOf(world())) events->setSelected(&object());
}

bool Selectable::interactableNow() const {
    return interactable && CanvasGroup::interactableAt(object());
}

// The order is the priority: disabled hides every other state, and a pressed control shows as
// pressed though it is also hovered and selected.
glm::vec4 Selectable::stateColour() const {
    if (!interactableNow()) return disabledColour;
    if (pressed_) return pressedColour;
    if (hovered_) return highlightedColour;
    if (isSelected()) return selectedColour;
    return normalColour;
}

void Selectable::wake() {
    if (!targetGraphic.wasSet()) targetGraphic.reset(component<Graphic>());
}

// Asking anew each frame means that changes to the selection, a canvas group or the colours need
// no notice.
void Selectable::frame() {
    if (Graphic* g = targetGraphic.get()) g->setTint(stateColour());
}

void Selectable::disable() {
    // Otherwise an old press or hover would show again on enabling.
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get()) g->setTint(normalColour);
}

unsigned Selectable::pointerEvents() const {
    return Down | Up | Enter | Exit;
}

void Selectable::pointerDown(const PointerPtr& p) {
    if (p->button != 0 || !interactableNow()) return;
    pressed_ = true;
    select();
}

// Does not ask interactableNow, so a control switched off while held still lets go of its press.
void Selectable::pointerUp(const PointerPtr& p) {
    if (p->button == 0) pressed_ = false;
}

void Selectable::pointerEnter(const PointerPtr&) {
    hovered_ = true;
}

void Selectable::pointerExit(const PointerPtr&) {
    hovered_ = false;
}

Selectable* Selectable::findSelectable(glm::ivec2 direction) const {
    using Mode = Navigation::Mode;
    switch (navigation.mode) {
    case Mode::None:
        return nullptr;
    case Mode::Explicit: {
        // A diagonal direction follows its horizontal part.
        const Ref<Object>& next = direction.x < 0   ? navigation.left
                                  : direction.x > 0 ? navigation.right
                                  : direction.y > 0 ? navigation.up
                                                    : navigation.down;
        return next ? next->component<Selectable>() : nullptr;
    }
    case Mode::Horizontal:
        return direction.y == 0 ? findAutomatic(direction) : nullptr;
    case Mode::Vertical:
        return direction.x == 0 ? findAutomatic(direction) : nullptr;
    case Mode::Automatic:
        return findAutomatic(direction);
    }
    return nullptr;
}

// Scores the candidates ahead by projection over squared distance. A control 100 straight ahead
// scores 100 / 10000 = 0.01; one 100 ahead and 100 aside scores 100 / 20000 = 0.005 and loses. The
// farthest control behind is kept for wrapping, so that moving off the end of a row lands at its
// other end.
Selectable* Selectable::findAutomatic(glm::ivec2 direction) const {
    // Turned by the control's own rotation, so directions follow a rotated interface.
    glm::vec3 towards = glm::normalize(transform().rotation() * glm::vec3(direction, 0));
    glm::vec3 from = centreOf(*this);
    Selectable* best = nullptr;
    Selectable* farthestBehind = nullptr;
    float bestScore = 0, behindScore = 0;
    for (Selectable* other : world().findAll<Selectable>()) {
        if (other == this || !other->interactableNow() || other->navigation.mode == Navigation::Mode::None)
            continue;
        glm::vec3 offset = centreOf(*other) - from;
        float along = glm::dot(towards, offset);
        // Nearer and straighter ahead scores higher: the projection over the squared distance.
        if (along > 0) {
            float score = along / glm::dot(offset, offset);
            if (score > bestScore) bestScore = score, best = other;
        } else if (-along > behindScore) {
            behindScore = -along, farthestBehind = other;
        }
    }
    bool wraps = navigation.wrapAround && (navigation.mode == Navigation::Mode::Horizontal ||
                                           navigation.mode == Navigation::Mode::Vertical);
    return best ? best : wraps ? farthestBehind : nullptr;
}

bool Selectable::move(glm::ivec2 direction) {
    Selectable* next = findSelectable(direction);
    // An explicit link may lead to an inactive control, which must not take the selection.
    if (!next || !next->activeAndEnabled()) return false;
    next->select();
    return true;
}

} // namespace engine
