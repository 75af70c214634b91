#pragma once
// Maps a value linearly for scene wiring: multiply, divide, add, then the optional bounds (the minimum wins
// when they cross).

#include "engine/scene/component.h"

namespace zubo {

class ValueConvertor : public engine::Component {
public:
    engine::Event<float> m_valueChanged;
    bool m_UseMaxValue = false;
    float m_MaxValue = 0;
    bool m_UseMinValue = false;
    float m_MinValue = 0;
    float m_MultiplyValue = 1;
    /// A divisor of 0 counts as 1, so a scene left at 0 passes values through instead of infinity.
    float m_DivideValue = 1;
    float m_AddValue = 0;

    engine::Event<float>& valueChanged() { return m_valueChanged; }
    void setValue(float value);
};

} // namespace zubo
