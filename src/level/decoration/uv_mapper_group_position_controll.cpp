/*
 * Writes this object's placement into the group each frame, and the group passes it on to its
 * mappers in its own frame step.
 */
#include "level/decoration/uv_mapper_group_position_controll.h"

#include "level/decoration/uv_mapper_group_2d.h"

namespace zubo {

ENGINE_TYPE(UvMapperGroupPositionControll, engine::Component) {
    type.field("group", &UvMapperGroupPositionControll::group);
    type.field("positionOffset", &UvMapperGroupPositionControll::positionOffset);
    type.field("rotationOffset", &UvMapperGroupPositionControll::rotationOffset);
    type.field("scaleOffset", &UvMapperGroupPositionControll::scaleOffset);
}

void UvMapperGroupPositionControll::frame() {
    if (!group) return;
    const engine::Transform& t = transform();
    Transform2D& placement = group->vrTransform;
    placement.position = t.position2D() + positionOffset;
    placement.rotation = t.eulerAngles().z + rotationOffset;
    // The scale offset multiplies where the other two add, so 1 leaves the size unchanged and 0
    // collapses it.
    placement.scale = glm::vec2(t.localScale()) * scaleOffset;
}

} // namespace zubo
