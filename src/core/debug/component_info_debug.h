#pragma once
// Shows over the whole screen where a camera is and whether its object is active.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace zubo {

class ComponentInfoDebug : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Object;

    void wake() override;
    void frame() override;

private:
    engine::Ref<engine::Text> label_;
};

} // namespace zubo
