/*
 * Sends a request for focus through one static routine that waits for the end of the frame and
 * then selects the control. Both `Select` overloads and `enable` end up there.
 */
#include "menus/widgets/select_ui_element.h"

#include "core/hosts/coroutiner.h"
#include "engine/base/log.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace zubo {

ENGINE_TYPE(SelectUIElement, engine::Component) {
    type.field("selectable", &SelectUIElement::selectable);
    type.field("selectOnEnabled", &SelectUIElement::selectOnEnabled);
    // The cast picks the overload without arguments, since the name alone is ambiguous.
    type.operation("Select", static_cast<void (SelectUIElement::*)()>(&SelectUIElement::Select));
}

void SelectUIElement::Select(engine::Selectable* selectable) {
    // The routine gets the control as a reference of its own and uses nothing of the component
    // that asked.
    Coroutiner::Add(selectAtEndOfFrame(engine::Ref<engine::Selectable>(selectable)));
}

void SelectUIElement::Select() {
    engine::log::message("Select");
    Select(selectable.get());
}

void SelectUIElement::enable() {
    if (selectOnEnabled) Select(selectable.get());
}

void SelectUIElement::disable() {
    stopAllRoutines();
}

engine::Routine SelectUIElement::selectAtEndOfFrame(engine::Ref<engine::Selectable> selectable) {
    co_await engine::endOfFrame();
    // Checked after the wait, because the control may have been destroyed during the frame.
    if (!selectable) co_return;
    auto* events = selectable->world().findModule<engine::PointerEvents>();
    if (!events) co_return;
    if (selectable->activeAndEnabled()) events->setFirstSelected(&selectable->object());
    selectable->select();
}

} // namespace zubo
