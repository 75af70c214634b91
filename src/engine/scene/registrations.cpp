// The layer's own reflected base types.

#include "engine/base/asset.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_TYPE(Component, Reflected) {
    type.property("enabled", &Component::enabled, &Component::setEnabled);
    type.operation("setEnabled", &Component::setEnabled);
}

ENGINE_TYPE(Asset, Reflected) {}

} // namespace engine
