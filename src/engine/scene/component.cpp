/*
 * Connects a component to its object, its world and the scheduler. Enabling changes a flag and
 * calls the world just when the object is active and the component awake; otherwise the flag waits
 * for the next activation. Delayed calls are routines hosted by the component, with their handles
 * kept by name for cancelling.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
const Time& Component::time() const {
    return object_->world().time();
}

std::string Component::describe() const {
    return (object_ ? object_->path() : std::string("?")) + " (" + (type_ ? type_->name() : "?") + ")";
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->activeInHierarchy() || !awake_) return;
    if (enabled)
        world().enableComponent(*this);
    else
        world().disableComponent(*this);
}

bool Component::activeAndEnabled() const {
    return alive() && enabled_ && object_->activeInHierarchy();
}

RoutineHandle Component::run(Routine routine) {
    if (!alive() || !object_->activeInHierarchy()) {
        log::warning("{}: a routine cannot start on an inactive object", describe());
        return {};
    }
    return world().scheduler().start(std::move(routine), *this);
}

void Component::stopAllRoutines() {
    // Moved out first, so the loop does not depend on `routines_` while routines are being
    // stopped. Entries whose state has already gone fail to lock and are skipped.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& weak : routines)
        if (auto s = weak.lock()) s->scheduler->stop(s);
}

namespace {

// `name` is taken by value because the coroutine outlives the call that started it. The operation
// is looked up after the wait, and an overload with parameters does not count.
Routine invokeLater(Component* self, std::string name, float delay) {
    co_await seconds(delay);
    auto ops = self->type().findOperations(name);
    for (const Operation* op : ops)
        if (op->arity == 0) {
            op->invoke(*self, {});
            co_return;
        }
    log::error("{}: no operation \"{}\" to invoke", self->describe(), name);
}

} // namespace

void Component::invoke(std::string name, float seconds) {
    invocations_.emplace_back(name, run(invokeLater(this, name, seconds)));
}

void Component::cancelInvoke(std::string_view name) {
    std::erase_if(invocations_, [&](auto& entry) {
        // Entries under other names are dropped too once their routine has ended, which keeps the
        // list short.
        if (entry.first != name) return !entry.second.running();
        entry.second.stop();
        return true;
    });
}

void Component::cancelInvoke() {
    for (auto& [name, handle] : invocations_)
        handle.stop();
    invocations_.clear();
}

} // namespace engine
