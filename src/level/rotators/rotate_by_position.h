#pragma once
// Points its object along the direction to a target by the unsigned angle from the world's right axis,
// turned clockwise: targets at or below its height are the ones it points at truly.

#include "engine/scene/component.h"

namespace zubo {

class RotateByPosition : public engine::Component {
public:
    engine::Ref<engine::Object> m_TargetPosition;

    void wake() override;
    void frame() override;

private:
    void face();
};

} // namespace zubo
