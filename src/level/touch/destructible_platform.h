#pragma once
// A platform that breaks after a number of taps: it stops carrying anyone, its collider goes and it takes
// no more taps.

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace zubo {

class CorePlatform;

class DestructiblePlatform : public engine::Component, public engine::PointerListener {
public:
    engine::Ref<CorePlatform> platform;
    int taps = 0;
    int requiredTaps = 3;
    engine::Event<> onComplete;
    engine::Event<int> onTap; ///< the tap count

    void Tap();

    unsigned pointerEvents() const override { return Down; }
    void pointerDown(const engine::PointerPtr& p) override;
};

} // namespace zubo
