#pragma once
// A tap target in the level: a press of the primary button or a finger on it raises `onTap`.

#include "engine/input/pointer_events.h"
#include "level/platforms/core_platform.h"

namespace zubo {

class ClickPlatform : public engine::Component, public engine::PointerListener {
public:
    engine::Ref<CorePlatform> platform;
    engine::Event<> onTap;

    void Tap() { onTap.raise(); }

    unsigned pointerEvents() const override { return Down; }
    void pointerDown(const engine::PointerPtr& pointer) override;
};

} // namespace zubo
