/*
 * Reuses one linear tween, created by the first start, to move an object to a fixed point.
 */
#include "level/touch/snap_tween.h"

#include "core/tween/tiny_tween.h"
#include "engine/scene/transform.h"

namespace zubo {

// The update callback captures this, so the tween must not outlive the object.
SnapTween::~SnapTween() {
    if (tween_) tween_->Destroy();
}

void SnapTween::start(engine::Component& owner, engine::Object& moved, glm::vec3 to, float seconds) {
    if (!tween_) {
        tween_ = TinyTween::create(seconds, std::make_shared<engine::Curve>(engine::Curve::linear()),
                                   TinyTween::WrapMode::ONCE);
        tween_->OnUpdate = [this](TinyTween& t) {
            if (moved_) moved_->transform().setPosition(from_ + (to_ - from_) * t.easingProgress());
        };
    }
    tween_->target = &owner;
    tween_->duration = seconds;
    moved_ = &moved;
    // Read at every start, so a replacing snap continues from where the interrupted one left the
    // object.
    from_ = moved.transform().position();
    to_ = to;
    tween_->Restart();
}

void SnapTween::stop() {
    if (tween_) tween_->Stop();
}

bool SnapTween::running() const {
    return tween_ && tween_->isPlaying();
}

} // namespace zubo
