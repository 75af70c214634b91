/*
 * Names the fields of clips, controllers and their nested records, and the values of their enums,
 * so that they can be reached by text. The strings are separate from the C++ names: renaming a
 * member leaves its string alone, while changing a string changes the name the data must use.
 */
#include "engine/animation/animator.h"

namespace engine {

ENGINE_TYPE(AnimationClip, engine::Asset) {
    type.field("length", &AnimationClip::length);
    type.field("loop", &AnimationClip::loop);
    type.field("curves", &AnimationClip::curves);
    type.field("events", &AnimationClip::events);
}

ENGINE_TYPE(AnimatorController, engine::Asset) {
    type.field("parameters", &AnimatorController::parameters);
    type.field("states", &AnimatorController::states);
    // Their order matters: among transitions of the same kind, the animator takes the first one
    // that can be taken.
    type.field("transitions", &AnimatorController::transitions);
    // A state's name, or its clip's; when it matches neither, the animator starts in the first
    // state.
    type.field("defaultState", &AnimatorController::defaultState);
}

// The parameter is unnamed because its type alone selects the overload; its value is not read.
std::vector<std::pair<std::string, AnimatorCondition::Test>> enumNames(AnimatorCondition::Test) {
    using T = AnimatorCondition::Test;
    return {{"If", T::If},     {"IfNot", T::IfNot},   {"Greater", T::Greater},
            {"Less", T::Less}, {"Equals", T::Equals}, {"NotEqual", T::NotEqual}};
}

std::vector<std::pair<std::string, AnimatorParameter::Kind>> enumNames(AnimatorParameter::Kind) {
    using K = AnimatorParameter::Kind;
    return {{"Bool", K::Bool}, {"Int", K::Int}, {"Float", K::Float}, {"Trigger", K::Trigger}};
}

void ClipCurve::describe(StructFields<ClipCurve>& f) {
    f("target", &ClipCurve::target)("curve", &ClipCurve::curve);
}

void ClipEvent::describe(StructFields<ClipEvent>& f) {
    f("time", &ClipEvent::time)("operation", &ClipEvent::operation)("argument", &ClipEvent::argument);
}

void AnimatorCondition::describe(StructFields<AnimatorCondition>& f) {
    // The threshold has no effect for If and IfNot, which just compare the parameter with zero.
    f("parameter", &AnimatorCondition::parameter)("test", &AnimatorCondition::test)(
        "threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::describe(StructFields<AnimatorTransition>& f) {
    // An empty from, or "Any", lets the transition leave any state. The duration is a fraction of
    // the target state's length, not seconds.
    f("from", &AnimatorTransition::from)("to", &AnimatorTransition::to)(
        "conditions", &AnimatorTransition::conditions)("duration", &AnimatorTransition::duration)(
        "exitTime", &AnimatorTransition::exitTime)("hasExitTime", &AnimatorTransition::hasExitTime);
}

void AnimatorState::describe(StructFields<AnimatorState>& f) {
    // Hooks are component type names, with "#2" and so on for later components of the same type.
    f("name", &AnimatorState::name)("clip", &AnimatorState::clip)("speed", &AnimatorState::speed)(
        "tag", &AnimatorState::tag)("hooks", &AnimatorState::hooks);
}

void AnimatorParameter::describe(StructFields<AnimatorParameter>& f) {
    // The string differs from the member here, as default is a C++ keyword.
    f("name", &AnimatorParameter::name)("kind", &AnimatorParameter::kind)("default",
                                                                          &AnimatorParameter::defaultValue);
}

} // namespace engine
