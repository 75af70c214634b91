#pragma once
// Platforms lifted while their trigger platforms are ridden, up to a common top; a while after the last
// rider left, they all glide back to where they started.

#include "engine/scene/component.h"
#include "level/platforms/connected_platforms_connection.h"

#include <vector>

namespace zubo {

class ConnectedPlatforms : public engine::Component {
public:
    float platformSpeed = 0.5f; ///< world units per second upward
    float restartDelay = 1;     ///< seconds without a rider before the glide back
    float restartTime = 0.5f;   ///< seconds the glide back takes
    engine::Ref<engine::Object> topLimit;
    std::vector<ConnectedPlatformsConnection> connectedPlatforms;
    float restartDelayCounter = 0;
    float restartTimeCounter = 0;
    bool characterEntered = false;
    bool restarting = false;
    bool topReached = false;
    engine::Event<> onTopReached;
    engine::Event<> onRestart;

    /// Starts the glide back at once.
    void Restart();

    void wake() override;
    void step() override;

private:
    void glideBack();
    bool lift();
};

} // namespace zubo
