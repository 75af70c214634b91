#pragma once
// Floats and tilts a row of objects between two offsets on eased ping-pong clocks, each object a little
// ahead of the one before.

#include "engine/base/curve.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace zubo {

class Levitation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> targets;
    float timeOffset = 0; ///< start of both clocks
    engine::Curve animationCurve = engine::Curve::easeInOut();
    float speed = 1;
    float speedOffset = 1; ///< added per target to the position clock
    glm::vec3 localStartOffset{0}, localEndOffset{0};
    float rotationSpeed = 1;
    float rotationSpeedOffset = 1;
    engine::Curve rotationCurve = engine::Curve::easeInOut();
    float localStartRotation = 0, localEndRotation = 0; ///< degrees
    bool randomizeOffsets = false;
    std::vector<glm::vec3> originalLocalPositions;
    std::vector<float> originalLocalRotations; ///< degrees about z
    float elaspedMoveTime = 0, elaspedRotateTime = 0;

    void start() override;
    void frame() override;
};

} // namespace zubo
