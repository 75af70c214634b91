/*
 * Passes selection and deselection on to onSelect and onDeselect, with a reference to the object
 * this component sits on.
 */
#include "engine/scene/ref_codec.h"
#include "engine/ui/widgets.h"

namespace engine {

ENGINE_TYPE(EventTrigger, engine::Component) {
    type.field("onSelect", &EventTrigger::onSelect);
    type.field("onDeselect", &EventTrigger::onDeselect);
}

void EventTrigger::select() {
    onSelect.raise(Ref<Object>(&object()));
}

void EventTrigger::deselect() {
    onDeselect.raise(Ref<Object>(&object()));
}

} // namespace engine
