/*
 * Drives a checkpoint's turn and fade with a single tween. InitTween builds the tween once and
 * leaves it stopped in the starting pose, and Trigger plays it from there. OnTweenUpdate applies
 * the eased progress to both the angle and the opacity.
 */
#include "core/level/checkpoint_renderer.h"

#include "core/level/checkpoint.h"
#include "core/scene/scene_manager.h"
#include "core/tween/tiny_tween.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(CheckpointRenderer, engine::Component) {
    type.field("checkpoint", &CheckpointRenderer::checkpoint);
    type.field("graphicsTrasform", &CheckpointRenderer::graphicsTrasform);
    type.field("graphicsUnlocked", &CheckpointRenderer::graphicsUnlocked);
    type.field("graphicsLocked", &CheckpointRenderer::graphicsLocked);
    type.field("svg", &CheckpointRenderer::svg);
    type.field("easing", &CheckpointRenderer::easing);
    type.field("startRotation", &CheckpointRenderer::startRotation);
    type.field("endRotation", &CheckpointRenderer::endRotation);
    type.operation("Trigger", &CheckpointRenderer::Trigger);
}

namespace {
constexpr float turnSeconds = 0.5f;
} // namespace

void CheckpointRenderer::wake() {
    // The checkpoint may wake first and raise its event for a saved visit, so Trigger can run
    // before this. Going on would hide the graphics that it has just shown.
    if (tween) return;
    if (graphicsLocked) graphicsLocked->setActive(false);
    if (graphicsUnlocked) graphicsUnlocked->setActive(false);
    if (!checkpoint) {
        engine::log::error("{} has no checkpoint", describe());
        return;
    }
    if (!checkpoint->visited()) InitTween();
}

void CheckpointRenderer::InitTween() {
    if (!tween) {
        // The tween gets its own copy of the curve, so a later change to easing does not reach it.
        tween = TinyTween::create(turnSeconds, std::make_shared<engine::Curve>(easing),
                                  TinyTween::WrapMode::ONCE);
        engine::Ref<CheckpointRenderer> self(this);
        tween->OnUpdate = [self](TinyTween& t) {
            if (self) self->OnTweenUpdate(t);
        };
    }
    tween->target = this;
    Reset();
    // Reset has restarted the tween to show the starting pose; it must now stand still until
    // Trigger plays it.
    tween->Stop();
    // The update sets the opacity to the eased value, which need not be 0 at the start of a curve.
    if (svg) svg->colour.a = 0;
}

void CheckpointRenderer::Reset() {
    if (!tween) return;
    tween->Restart();
    OnTweenUpdate(*tween);
}

void CheckpointRenderer::OnTweenUpdate(TinyTween& t) {
    float e = t.easingProgress();
    float sign = endRotation >= 0 ? 1.0f : -1.0f;
    // The sign of endRotation gives the direction, and 0 counts as positive: from -180 to 0, an
    // eased value of 0.5 gives -180 + 0.5 * 180 = -90.
    float angle = startRotation + e * std::abs(startRotation - endRotation) * sign;
    if (graphicsTrasform) {
        engine::Transform& turned = graphicsTrasform->transform();
        glm::vec3 euler = turned.localEulerAngles();
        turned.setLocalEulerAngles({euler.x, euler.y, angle});
    }
    if (svg) svg->colour.a = e;
}

void CheckpointRenderer::Trigger() {
    InitTween();
    tween->Play();
    if (graphicsLocked) graphicsLocked->setActive(false);
    if (graphicsUnlocked)
        graphicsUnlocked->setActive(SceneManager::gameType.get() != SceneManager::GameType::CHALLENGE);
}

void CheckpointRenderer::destroy() {
    if (!tween) return;
    tween->Destroy();
    tween.reset();
}

} // namespace zubo
