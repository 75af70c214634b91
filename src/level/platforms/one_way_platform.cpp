/*
 * Registers the edge's collider, size and offset as fields; stepping and carrying stay inherited.
 */
#include "level/platforms/one_way_platform.h"

namespace zubo {

ENGINE_TYPE(OneWayPlatform, CorePlatform) {
    type.field("edgeCollider", &OneWayPlatform::edgeCollider);
    type.field("size", &OneWayPlatform::size);
    type.field("offset", &OneWayPlatform::offset);
}

} // namespace zubo
