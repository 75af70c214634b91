/*
 * Filters incoming numbers: call drops a value while blocked or when the comparison fails, and
 * otherwise raises the event with the value unchanged.
 */
#include "level/triggers/check_value_on_call.h"

namespace zubo {

ENGINE_TYPE(CheckValueOnCall, engine::Component) {
    type.field("m_CheckNumber", &CheckValueOnCall::m_CheckNumber);
    type.field("m_CheckMethod", &CheckValueOnCall::m_CheckMethod);
    type.field("m_BlockAfterCall", &CheckValueOnCall::m_BlockAfterCall);
    type.field("m_Blocked", &CheckValueOnCall::m_Blocked);
    type.field("m_onValidCall", &CheckValueOnCall::m_onValidCall);
    type.operation("call", &CheckValueOnCall::call);
    type.operation("block", &CheckValueOnCall::block);
    type.operation("unblock", &CheckValueOnCall::unblock);
}

std::array<std::pair<const char*, CheckValueOnCall::CheckMethod>, 3>
enumNames(CheckValueOnCall::CheckMethod) {
    using M = CheckValueOnCall::CheckMethod;
    return {{{"NONE", M::NONE},
             {"VALUE_IS_LOWER_THAN_CHECK_NUMBER", M::VALUE_IS_LOWER_THAN_CHECK_NUMBER},
             {"VALUE_IS_HIGHER_THAN_CHECK_NUMBER", M::VALUE_IS_HIGHER_THAN_CHECK_NUMBER}}};
}

bool CheckValueOnCall::passes(float value) const {
    switch (m_CheckMethod) {
    case CheckMethod::VALUE_IS_LOWER_THAN_CHECK_NUMBER:
        // Strict: with m_CheckNumber 5, a value of 4.9 passes and 5 itself does not, here or in
        // the opposite test.
        return value < m_CheckNumber;
    case CheckMethod::VALUE_IS_HIGHER_THAN_CHECK_NUMBER:
        return value > m_CheckNumber;
    // The default method lets nothing through.
    case CheckMethod::NONE:
    default:
        return false;
    }
}

void CheckValueOnCall::call(float value) {
    if (m_Blocked || !passes(value)) return;
    // Set before raising, so a listener that calls back into call is already blocked, and one that
    // calls unblock has the last word.
    if (m_BlockAfterCall) m_Blocked = true;
    m_onValidCall.raise(value);
}

} // namespace zubo
