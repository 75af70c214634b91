#pragma once
// The start-up of the game, run once the intro logos have played: wakes the objects it lists and starts the
// long-lived services (black camera, analytics, achievements, graphics quality, toasts) in their order. The
// level menu removes it once the menu is up.

#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class SplashScreenManager : public engine::Component {
public:
    /// Activated by `init`; absent entries are passed over.
    std::vector<engine::Ref<engine::Object>> objectsToActiveOnInit;

    void init();

    void wake() override;
};

} // namespace zubo
