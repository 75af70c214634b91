#pragma once
// Chooses the credit blocks this build shows: every block is switched off, then the default ones on.

#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class PlatformCreditsController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> m_AllItems;
    std::vector<engine::Ref<engine::Object>> m_Default;
    /// The blocks of a console build; this build shows none of them.
    std::vector<engine::Ref<engine::Object>> m_NintendoSwitch;

    void wake() override;
};

} // namespace zubo
