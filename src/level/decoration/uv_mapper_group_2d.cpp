/*
 * Copies the group's placement into each mapper that still exists, skipping empty references and
 * overwriting whatever placement the mapper held of its own.
 */
#include "level/decoration/uv_mapper_group_2d.h"

#include "level/decoration/uv_mapper_2d.h"

namespace zubo {

ENGINE_TYPE(UVMapperGroup2D, engine::Component) {
    type.field("uvMappers", &UVMapperGroup2D::uvMappers);
    type.field("vrTransform", &UVMapperGroup2D::vrTransform);
    type.operation("UpdateTransforms", &UVMapperGroup2D::UpdateTransforms);
}

void UVMapperGroup2D::UpdateTransforms() {
    for (auto& mapper : uvMappers)
        if (mapper) mapper->vrTransform = vrTransform;
}

} // namespace zubo
