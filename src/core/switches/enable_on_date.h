#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zubo {

/// Shows its targets only on the holidays that are ticked, hides them on every other day.
class EnableOnDate : public engine::Component {
public:
    bool isJanuaryHoliday = false;
    bool isFebruaryHoliday = false;
    bool isMarchHoliday = false;
    bool isEaster = false;
    bool isHalloween = false;
    bool isThanksGivings = false;
    bool isIndependeceDay = false;
    bool isBlackFriday = false;
    bool isChristmas = false;
    bool isNewYear = false;
    std::vector<engine::Ref<engine::Object>> targets;

    void wake() override;

private:
    bool today() const;
};

} // namespace zubo
