/*
 * Writes parameters to animators on behalf of scene events and carries named bools over a
 * deactivation. AnimatorSaveValues reads them from the animator in start() and disable() and
 * writes them back in enable(). Its wake() has to run before these, as it finds the animator and
 * sizes the stored values.
 */
#include "level/animation/animator_parameters.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(AnimatorTrigger, engine::Component) {
    type.field("target", &AnimatorTrigger::target);
    type.field("valueName", &AnimatorTrigger::valueName);
    type.operation("SetBool", &AnimatorTrigger::SetBool);
    type.operation("SetFloat", &AnimatorTrigger::SetFloat);
    type.operation("SetInteger", &AnimatorTrigger::SetInteger);
}

ENGINE_TYPE(AnimatorSaveValues, engine::Component) {
    type.field("m_PersistBoolNames", &AnimatorSaveValues::m_PersistBoolNames);
    type.operation("setValue", &AnimatorSaveValues::setValue);
}

ENGINE_TYPE(AnimatorSetBoolValue, engine::Component) {
    type.field("m_Animator", &AnimatorSetBoolValue::m_Animator);
    type.field("m_IntegerParameterName", &AnimatorSetBoolValue::m_IntegerParameterName);
    type.field("m_Serialized", &AnimatorSetBoolValue::m_Serialized);
    type.operation("setValue", &AnimatorSetBoolValue::setValue);
}

ENGINE_TYPE(AnimatorSetIntegerValue, engine::Component) {
    type.field("m_Animator", &AnimatorSetIntegerValue::m_Animator);
    type.field("m_IntegerParameterName", &AnimatorSetIntegerValue::m_IntegerParameterName);
    type.operation("setValue", &AnimatorSetIntegerValue::setValue);
}

void AnimatorSetBoolValue::setValue(bool value) {
    m_Animator->setBool(m_IntegerParameterName, value);
    // Keeps the stored copy in step, so the saver's next enable() writes this value and not an
    // older one. The saver is optional.
    if (m_Serialized) m_Serialized->setValue(m_IntegerParameterName, value);
}

void AnimatorSaveValues::wake() {
    m_Animator = component<engine::Animator>();
    // One slot for each name, in the same order. All begin as false, so an enable() that directly
    // follows sets the named bools to false.
    m_BoolValues.assign(m_PersistBoolNames.size(), false);
}

void AnimatorSaveValues::enable() {
    engine::Animator& animator = *m_Animator;
    // Both lists are indexed together; the smaller size keeps this in range if the names change
    // after wake().
    for (size_t i = 0; i < std::min(m_PersistBoolNames.size(), m_BoolValues.size()); ++i)
        animator.setBool(m_PersistBoolNames[i], m_BoolValues[i]);
}

void AnimatorSaveValues::start() {
    readFromAnimator();
}

void AnimatorSaveValues::disable() {
    readFromAnimator();
}

// When called from disable(), this relies on the animator still holding its current values.
void AnimatorSaveValues::readFromAnimator() {
    engine::Animator& animator = *m_Animator;
    for (size_t i = 0; i < std::min(m_PersistBoolNames.size(), m_BoolValues.size()); ++i)
        m_BoolValues[i] = animator.getBool(m_PersistBoolNames[i]);
}

void AnimatorSaveValues::setValue(std::string name, bool value) {
    auto found = std::find(m_PersistBoolNames.begin(), m_PersistBoolNames.end(), name);
    size_t index = size_t(found - m_PersistBoolNames.begin());
    // An unknown name gives the index one past the last name: with three names and three values
    // that is 3, which fails the test, and the call does nothing.
    if (index < m_BoolValues.size()) m_BoolValues[index] = value;
}

} // namespace zubo
