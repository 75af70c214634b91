#pragma once
// Animator parameters set from scene events, and a keeper of bool parameters across a deactivation of the
// animator's object (which puts an animator's parameters back to their defaults).

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zubo {

class AnimatorTrigger : public engine::Component {
public:
    engine::Ref<engine::Animator> target;
    std::string valueName;
    void SetBool(bool value) { target->setBool(valueName, value); }
    void SetFloat(float value) { target->setFloat(valueName, value); }
    void SetInteger(int value) { target->setInteger(valueName, value); }
};

class AnimatorSaveValues : public engine::Component {
public:
    std::vector<std::string> m_PersistBoolNames;
    engine::Ref<engine::Animator> m_Animator;
    std::vector<bool> m_BoolValues;

    /// Stores the value under the first matching name; the animator is not touched.
    void setValue(std::string name, bool value);

    void wake() override;
    void enable() override;
    void start() override;
    void disable() override;

private:
    void readFromAnimator();
};

class AnimatorSetBoolValue : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    /// Names the bool parameter it sets.
    std::string m_IntegerParameterName;
    engine::Ref<AnimatorSaveValues> m_Serialized;
    void setValue(bool value);
};

class AnimatorSetIntegerValue : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    std::string m_IntegerParameterName;
    void setValue(int value) { m_Animator->setInteger(m_IntegerParameterName, value); }
};

} // namespace zubo
