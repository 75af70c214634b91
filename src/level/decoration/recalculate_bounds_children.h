#pragma once
// When enabled, recomputes the bounds of the meshes of its object and all below it from their vertices.

#include "engine/scene/component.h"

namespace zubo {

class RecalculateBoundsChildren : public engine::Component {
public:
    void RecalculateBounds(engine::Object& root);
    void enable() override { RecalculateBounds(object()); }
};

} // namespace zubo
