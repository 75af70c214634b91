/*
 * Each call starts a linear tween from the current angles and replaces the one still running.
 */
#include "level/rotators/rotate_on_call.h"

#include "core/tween/tiny_tween.h"
#include "engine/base/mathf.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(RotateOnCall, engine::Component) {
    type.field("m_TargetRotation", &RotateOnCall::m_TargetRotation);
    type.field("m_Duration", &RotateOnCall::m_Duration);
    type.field("m_AdditionalRotation", &RotateOnCall::m_AdditionalRotation);
    type.operation("rotate", &RotateOnCall::rotate);
    type.operation("rotateInverse", &RotateOnCall::rotateInverse);
}

void RotateOnCall::turnTo(glm::vec3 target) {
    from_ = transform().eulerAngles();
    // Angles are blended per axis with no shortest-way search: from 350 to 10 turns back through
    // 340 degrees.
    to_ = m_AdditionalRotation ? from_ + target : target;
    // Two live tweens would both write the rotation, working from the same from_ and to_.
    if (tween_) tween_->Destroy();
    auto update = [this](TinyTween& t) {
        float k = std::clamp(t.normalizedProgress(), 0.0f, 1.0f);
        transform().setRotation(engine::mathf::euler(from_ + (to_ - from_) * k));
    };
    tween_ = TinyTween::create(m_Duration, std::make_shared<engine::Curve>(engine::Curve::linear()),
                               TinyTween::WrapMode::ONCE, {}, update, update);
    tween_->target = this;
    // A turn of no length ends where it is asked to at once.
    if (m_Duration <= 0) update(*tween_);
}

void RotateOnCall::destroy() {
    // The tween's callback captures this object, so it must not outlive it.
    if (tween_) tween_->Destroy();
}

} // namespace zubo
