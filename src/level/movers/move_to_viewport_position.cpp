/*
 * A tween built at waking drives the move: Play records the start and restarts it, and its updates
 * place the object between that start and the current goal.
 */
#include "level/movers/move_to_viewport_position.h"

#include "core/tween/tiny_tween.h"
#include "engine/base/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(MoveToViewportPosition, engine::Component) {
    type.field("duration", &MoveToViewportPosition::duration);
    type.field("position", &MoveToViewportPosition::position);
    type.field("m_onComplete", &MoveToViewportPosition::m_onComplete);
    type.operation("Play", &MoveToViewportPosition::Play);
}

void MoveToViewportPosition::wake() {
    tinyTween = TinyTween::create(duration, std::make_shared<engine::Curve>(engine::Curve::linear()),
                                  TinyTween::WrapMode::ONCE);
    engine::Ref<MoveToViewportPosition> self(this);
    // The callbacks hold a reference that is tested before use, so a tween outliving the component
    // does nothing.
    tinyTween->OnUpdate = [self](TinyTween& t) {
        if (self) self->moveStep(engine::mathf::clamp01(t.normalizedProgress()));
    };
    tinyTween->OnComplete = [self](TinyTween&) {
        if (self) self->m_onComplete.raise();
    };
    tinyTween->target = this;
    // Keeps the tween still until Play is called.
    tinyTween->Stop();
}

void MoveToViewportPosition::destroy() {
    if (tinyTween) tinyTween->Destroy();
    tinyTween.reset();
}

void MoveToViewportPosition::Play() {
    // Taken before the restart, because every step interpolates from it.
    startPosition = transform().position();
    tinyTween->Restart();
}

void MoveToViewportPosition::moveStep(float share) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw engine::MissingReference("no main camera");
    // The distance along z keeps the goal at the object's own depth: camera at -10 and object at 0
    // give 10.
    float depth = std::fabs(camera->transform().position().z - transform().position().z);
    glm::vec3 goal = camera->viewportToWorld({position, depth});
    transform().setPosition(startPosition + (goal - startPosition) * share);
}

} // namespace zubo
