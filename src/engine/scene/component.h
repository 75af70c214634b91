#pragma once
// Base of all behaviour. A component lives on one object and acts in its hooks:
//   wake      once, at the object's first activation (or when added to an active object), inside that call
//   enable    each time it becomes active and enabled
//   start     once, before its first step or frame, after the whole activation woke
//   step      each fixed step of 0.02 s (order by class: see StepOrder), before physics
//   frame     each frame, after the steps
//   lateFrame each frame, after animators
//   disable   each time it stops being active and enabled
//   destroy   when destroyed, if it ever woke
// Hooks are public so the registrar can see which a class overrides; one that is not overridden costs
// nothing. Public operations work on disabled components, inactive objects and components that have not
// woken.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/base/type.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class Transform;
class World;
struct Time;

class Component : public Reflected {
public:
    using HookBase = Component;

    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;
    std::string describe() const override;

    bool enabled() const { return enabled_; }
    /// Writing the current value runs no hook.
    void setEnabled(bool enabled);
    bool activeAndEnabled() const;
    bool awake() const { return awake_; }

    /// Components of the same object.
    template <class T> T* component() const;

    virtual void wake() {}
    virtual void enable() {}
    virtual void start() {}
    virtual void step() {}
    virtual void frame() {}
    virtual void lateFrame() {}
    virtual void disable() {}
    virtual void destroy() {}

    // Routines hosted by this component (they end with its object's deactivation).
    RoutineHandle run(Routine routine);
    void stopAllRoutines();
    /// Calls the operation `name` after `seconds` of game time; calls stack, and die with the component.
    void invoke(std::string name, float seconds);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();

    /// Component types implement this through ENGINE_TYPE.
    const Type& type() const override { return *type_; }

private:
    friend class Object;
    friend class World;
    friend struct RoutineState;
    friend class Scheduler;
    friend class Builder;

    Object* object_ = nullptr;
    const Type* type_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledRan_ = false;        ///< enable ran and disable did not, yet
    int hookSlot_[3] = {-1, -1, -1}; ///< places in the world's step, frame and late lists
    std::vector<std::weak_ptr<RoutineState>> routines_;
    std::vector<std::pair<std::string, RoutineHandle>> invocations_;
};

} // namespace engine

#include "engine/scene/object.h"

namespace engine {
template <class T> T* Component::component() const {
    return object_->component<T>();
}
} // namespace engine

#include "engine/scene/ref_codec.h"
