#pragma once
// Starts crash reporting when it wakes; its button raises an error on purpose, to try the reports out.

#include "engine/scene/component.h"

namespace zubo {

class ThrowMeAnException : public engine::Component {
public:
    void wake() override;
    /// Throws "Button press exception".
    void CrashForMe();
};

} // namespace zubo
