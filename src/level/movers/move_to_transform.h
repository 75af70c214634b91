#pragma once
// Closes a share of the remaining gap to a target late in each frame (frame time times `speed`), an
// exponential catch-up in 3D.

#include "engine/scene/component.h"

namespace zubo {

class MoveToTransform : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float speed = 10; ///< share of the gap closed per second

    void lateFrame() override;
};

} // namespace zubo
