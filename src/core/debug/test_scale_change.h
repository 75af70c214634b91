#pragma once
// Breathes its object's scale between two sizes, a step every fixed step, x a little less than y and z.

#include "engine/scene/component.h"

namespace zubo {

class TestScaleChange : public engine::Component {
public:
    float maxScale = 0, minScale = 0, scaleStep = 0;
    float timeout = 0;
    bool turn = false;
    bool scaleUp = false;

    void step() override;
};

} // namespace zubo
