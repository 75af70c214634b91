#pragma once
// Re-raises a platform's rider arrivals and departures as scene events while enabled.

#include "level/platforms/core_platform.h"

namespace zubo {

class PressurePadTrigger : public engine::Component {
public:
    using CharacterEvent = engine::Event<ZBOCharacterController*>;

    engine::Ref<CorePlatform> platform;
    CharacterEvent onCharacterEnter;
    CharacterEvent onCharacterExit;

    void enable() override;
    void disable() override;

private:
    engine::ListenerId entered_ = 0, exited_ = 0;
};

} // namespace zubo
