#pragma once
// One projection shared by several texture mappers: each frame every mapper takes the group's placement.

#include "core/maths/transform_2d.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class UVMapper2D;

class UVMapperGroup2D : public engine::Component {
public:
    std::vector<engine::Ref<UVMapper2D>> uvMappers;
    Transform2D vrTransform;

    void UpdateTransforms();
    void frame() override { UpdateTransforms(); }
};

} // namespace zubo
