#pragma once
// A linear move of an object to a point over a short time, for things that snap into slots. It belongs to
// one component: it runs only while that component is active and enabled, and dies with it.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace zubo {

class TinyTween;

class SnapTween {
public:
    SnapTween() = default;
    SnapTween(const SnapTween&) = delete;
    SnapTween& operator=(const SnapTween&) = delete;
    ~SnapTween();

    /// Moves `moved` from where it is now to `to` in `seconds`, replacing a snap still running.
    void start(engine::Component& owner, engine::Object& moved, glm::vec3 to, float seconds);
    void stop();
    bool running() const;

private:
    std::shared_ptr<TinyTween> tween_;
    engine::Ref<engine::Object> moved_;
    glm::vec3 from_{0}, to_{0};
};

} // namespace zubo
