#pragma once
// Flips a condition between complete and incomplete, for levers and switches.

#include "engine/scene/component.h"

namespace zubo {

class Condition;

class ConditionToggle : public engine::Component {
public:
    engine::Ref<Condition> condition;

    void Toggle();
};

} // namespace zubo
