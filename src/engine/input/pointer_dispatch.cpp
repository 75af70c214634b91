/*
 * Decides which components take a pointer event and calls them. One test, enabledListener, serves
 * the query, the search up the ancestors and the delivery, so all three agree on what counts as a
 * taker. Delivery does not bubble: a caller that wants bubbling first finds the object with
 * pointerHandler, then delivers to it.
 */
#include "engine/input/pointer_dispatch.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

PointerListener* enabledListener(Component& c, unsigned event) {
    if (!c.alive() || !c.activeAndEnabled()) return nullptr;
    auto* l = dynamic_cast<PointerListener*>(&c);
    return l && (l->pointerEvents() & event) ? l : nullptr;
}

// `event` must be a single bit: a mask such as Down | Up is 3, matches no case and calls nothing.
void call(PointerListener& l, unsigned event, const PointerPtr& p) {
    switch (event) {
    case PointerListener::Down:
        l.pointerDown(p);
        break;
    case PointerListener::Up:
        l.pointerUp(p);
        break;
    case PointerListener::Click:
        l.pointerClick(p);
        break;
    case PointerListener::Enter:
        l.pointerEnter(p);
        break;
    case PointerListener::Exit:
        l.pointerExit(p);
        break;
    case PointerListener::BeginDrag:
        l.beginDrag(p);
        break;
    case PointerListener::Drag:
        l.drag(p);
        break;
    case PointerListener::EndDrag:
        l.endDrag(p);
        break;
    case PointerListener::Drop:
        l.drop(p);
        break;
    case PointerListener::PotentialDrag:
        l.potentialDrag(p);
        break;
    case PointerListener::Scroll:
        l.scroll(p);
        break;
    default:
        break;
    }
}

} // namespace

bool takesPointerEvent(const Object& o, unsigned event) {
    if (!o.alive() || !o.activeInHierarchy()) return false;
    for (auto& c : o.allComponents())
        if (enabledListener(*c, event)) return true;
    return false;
}

Object* pointerHandler(Object* start, unsigned event) {
    for (Object* o = start; o; o = o->parent())
        if (takesPointerEvent(*o, event)) return o;
    return nullptr;
}

void deliverPointerEvent(Object& target, unsigned event, const PointerPtr& p) {
    // The target may have been deactivated since it was found, for instance by the Up that comes
    // before a Click; it then hears nothing more.
    if (!target.alive() || !target.activeInHierarchy()) return;
    // Listeners may add, remove or disable components: call a list taken beforehand, checked again each time.
    std::vector<Ref<Component>> listeners;
    for (auto& c : target.allComponents())
        if (enabledListener(*c, event)) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        Component* c = ref.get();
        if (!c) continue;
        // Tested a second time because an earlier listener in this loop may have disabled this
        // component.
        PointerListener* l = enabledListener(*c, event);
        if (!l) continue;
        try {
            call(*l, event, p);
        } catch (const std::exception& e) {
            log::error("{}: pointer event: {}", c->describe(), e.what());
        }
    }
}

} // namespace engine
