#pragma once
// Slides background layers sideways in proportion to a master layer's local x: speed 1 moves a layer with
// the master, 0 keeps it still.

#include "engine/base/codec.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace zubo {

struct ParalaxLayer {
    engine::Ref<engine::Object> layer;
    float speed = 1;
    static void describe(engine::StructFields<ParalaxLayer>& f);
};

class Paralax : public engine::Component {
public:
    engine::Ref<engine::Object> masterLayer;
    std::vector<ParalaxLayer> layers;
    std::vector<glm::vec3> originalLocalPositions;

    void wake() override;
    void lateFrame() override;
};

} // namespace zubo
