#pragma once
// Scene-bound: blurs the game view over a second of real time and clears it over the next.

#include "engine/scene/component.h"

namespace zubo {

class BlurTrigger : public engine::Component {
public:
    void Blur();
};

} // namespace zubo
