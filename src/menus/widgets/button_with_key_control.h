#pragma once
// A button that treats some arrow directions as a press instead of a move: the arrows of a picker.

#include "engine/ui/widgets.h"

namespace zubo {

class ButtonWithKeyControl : public engine::Button {
public:
    bool m_UseLeftAsClick = false;
    bool m_UseRightAsClick = false;
    bool m_UseUpAsClick = false;
    bool m_UseDownAsClick = false;

    bool move(glm::ivec2 direction) override;

private:
    bool clicksOn(glm::ivec2 direction) const;
};

} // namespace zubo
