#pragma once
// Moves its object to a point of the camera's view over `duration` seconds, following the camera if it
// moves meanwhile: the goal is taken again at every step of the move.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace zubo {

class TinyTween;

class MoveToViewportPosition : public engine::Component {
public:
    float duration = 1;
    glm::vec2 position{1, 1}; ///< viewport point, 0..1 from the bottom left
    std::shared_ptr<TinyTween> tinyTween;
    engine::Event<> m_onComplete;
    glm::vec3 startPosition{0};

    engine::Event<>& onComplete() { return m_onComplete; }

    void Play();

    void wake() override;
    void destroy() override;

private:
    void moveStep(float share);
};

} // namespace zubo
