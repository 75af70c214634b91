#pragma once
// Finding and calling the components that take a pointer event. Only enabled components of active objects
// take events; an event bubbles from the object under the pointer to the first ancestor that takes it.

#include "engine/input/pointer_events.h"

namespace engine {

/// Whether an enabled component of `o` takes `event` (one PointerListener bit).
bool takesPointerEvent(const Object& o, unsigned event);
/// The nearest of `start` and its ancestors, itself first, that takes `event`; null when none does.
Object* pointerHandler(Object* start, unsigned event);
/// Calls `event` on every component of `target` that takes it. What a listener throws is logged with its
/// path and the others still run; a listener may destroy or disable the others.
void deliverPointerEvent(Object& target, unsigned event, const PointerPtr& p);

} // namespace engine
