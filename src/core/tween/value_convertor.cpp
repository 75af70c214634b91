/*
 * Scales and offsets a number sent by a scene event, bounds it if asked, and raises the result to
 * its own listeners in the same call.
 */
#include "core/tween/value_convertor.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(ValueConvertor, engine::Component) {
    type.field("m_valueChanged", &ValueConvertor::m_valueChanged);
    type.field("m_UseMaxValue", &ValueConvertor::m_UseMaxValue);
    type.field("m_MaxValue", &ValueConvertor::m_MaxValue);
    type.field("m_UseMinValue", &ValueConvertor::m_UseMinValue);
    type.field("m_MinValue", &ValueConvertor::m_MinValue);
    type.field("m_MultiplyValue", &ValueConvertor::m_MultiplyValue);
    type.field("m_DivideValue", &ValueConvertor::m_DivideValue);
    type.field("m_AddValue", &ValueConvertor::m_AddValue);
    type.operation("setValue", &ValueConvertor::setValue);
}

void ValueConvertor::setValue(float value) {
    float divisor = m_DivideValue != 0 ? m_DivideValue : 1.0f;
    // With multiply 3, divide 2 and add 1, a value of 4 becomes 7.
    float r = m_MultiplyValue * value / divisor + m_AddValue;
    if (m_UseMaxValue) r = std::min(r, m_MaxValue);
    // Applied after the maximum: that 7 with maximum 5 and minimum 6 gives 6.
    if (m_UseMinValue) r = std::max(r, m_MinValue);
    m_valueChanged.raise(r);
}

} // namespace zubo
