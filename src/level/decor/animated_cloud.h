#pragma once
// Lets the parts of a cloud circle slowly and breathe in scale, each part at a random phase drawn when the
// cloud wakes. Radii and scale swings are in world units; one turn takes 2 pi seconds of game time.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace zubo {

struct AnimatedCloudPart {
    engine::Ref<engine::Object> transform;
    float movementSize = 0.05f;
    float scaleSize = 0.05f;
    float timePositionOffset = 0, timeScaleOffset = 0; ///< radians
    glm::vec3 startPosition{0}, startScale{1};
    static void describe(engine::StructFields<AnimatedCloudPart>& f);
};

class AnimatedCloud : public engine::Component {
public:
    std::vector<AnimatedCloudPart> cloudParts;

    void wake() override;
    void frame() override;
};

} // namespace zubo
