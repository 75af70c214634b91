#pragma once
// An older frame-rate label that scenes may still carry: it switches its own object off when it wakes.

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace zubo {

class FPS : public engine::Component {
public:
    engine::Ref<engine::Text> fpsText;
    float fpsValue = 0;
    int intValue = 0;

    void wake() override;
};

} // namespace zubo
