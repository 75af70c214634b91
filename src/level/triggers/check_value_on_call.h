#pragma once
// Passes a number on only when it lies strictly below, or strictly above, a fixed one; optionally only once
// until unblocked.

#include "engine/scene/component.h"

#include <array>
#include <utility>

namespace zubo {

class CheckValueOnCall : public engine::Component {
public:
    enum class CheckMethod {
        NONE = 0,
        VALUE_IS_LOWER_THAN_CHECK_NUMBER = 1,
        VALUE_IS_HIGHER_THAN_CHECK_NUMBER = 2
    };
    using FloatValueEvent = engine::Event<float>;

    float m_CheckNumber = 0;
    CheckMethod m_CheckMethod = CheckMethod::NONE;
    bool m_BlockAfterCall = false;
    bool m_Blocked = false;
    FloatValueEvent m_onValidCall;

    FloatValueEvent& onValidCall() { return m_onValidCall; }

    void call(float value);
    void block() { m_Blocked = true; }
    void unblock() { m_Blocked = false; }

private:
    bool passes(float value) const;
};

std::array<std::pair<const char*, CheckValueOnCall::CheckMethod>, 3> enumNames(CheckValueOnCall::CheckMethod);

} // namespace zubo
