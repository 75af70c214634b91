#pragma once
// A button that steps its scroller by about one view width. NEXT moves the content toward +x, that is to
// lower page indices, and is interactable while the current page is above 0; PREV the other way.

#include "engine/scene/component.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {
class Button;
}

namespace zubo {

class DrumScroller;

class DrumScrollerControlButton : public engine::Component {
public:
    enum class Function { NEXT = 1, PREV = 2 };

    Function m_Function = Function::NEXT;
    engine::Ref<DrumScroller> m_Scroller;
    engine::Ref<engine::Button> m_Button;

    void click();
    void wake() override;
    void frame() override;
};

inline auto enumNames(DrumScrollerControlButton::Function) {
    using F = DrumScrollerControlButton::Function;
    return std::array<std::pair<std::string_view, F>, 2>{{{"NEXT", F::NEXT}, {"PREV", F::PREV}}};
}

} // namespace zubo
