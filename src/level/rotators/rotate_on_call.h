#pragma once
// Turns its object to a set of Euler angles (or by them) over a duration, when told to.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace zubo {

class TinyTween;

class RotateOnCall : public engine::Component {
public:
    glm::vec3 m_TargetRotation{0}; ///< Euler degrees, world
    float m_Duration = 0;          ///< seconds
    bool m_AdditionalRotation = false;

    void rotate() { turnTo(m_TargetRotation); }
    void rotateInverse() { turnTo(-m_TargetRotation); }

    void destroy() override;

private:
    void turnTo(glm::vec3 target);
    std::shared_ptr<TinyTween> tween_;
    glm::vec3 from_{0}, to_{0};
};

} // namespace zubo
