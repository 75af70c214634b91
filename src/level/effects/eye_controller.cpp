/*
 * Places the pupil and runs two separate timers, one for the blink and one for the eyebrow, late
 * in each frame. Starting up finds the hero and draws the random extra time; without a hero the
 * eye is left as it stands. Each timer fills a waiting counter, then an action counter, then
 * clears both and begins again. A change of the open state shows at the next late frame.
 */
#include "level/effects/eye_controller.h"

#include "core/scene/scene_manager.h"
#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zubo {

ENGINE_TYPE(EyeController, engine::Component) {
    type.field("eyeGraphics", &EyeController::eyeGraphics);
    type.field("blinkGraphics", &EyeController::blinkGraphics);
    type.field("pupilGraphics", &EyeController::pupilGraphics);
    type.field("eyebrowGraphics", &EyeController::eyebrowGraphics);
    type.field("areaRadius", &EyeController::areaRadius);
    type.field("pupilMoveRadius", &EyeController::pupilMoveRadius);
    type.field("blinkInterval", &EyeController::blinkInterval);
    type.field("blinkDuration", &EyeController::blinkDuration);
    type.field("eyeBrowWiggleInterval", &EyeController::eyeBrowWiggleInterval);
    type.field("eyeBrowWiggleScale", &EyeController::eyeBrowWiggleScale);
    type.field("eyeBrowWiggleDuration", &EyeController::eyeBrowWiggleDuration);
    type.field("randomOffset", &EyeController::randomOffset);
    type.property("eyeOpen", &EyeController::eyeOpen, &EyeController::setEyeOpen);
    type.operation("Blink", &EyeController::Blink);
}

namespace {
/// The most random extra time an eye takes, in seconds.
constexpr float extraSpread = 0.1f;
/// The share of the extra time the counters gain each frame.
constexpr float extraPerFrame = 0.1f;
constexpr float twoPi = 6.28318530718f;
} // namespace

void EyeController::start() {
    if (ZBOCharacterController* hero = SceneManager::GetPlayer()) characterTransform = &hero->object();
    // The random part is added to the value set in the scene: 0.05 there ends up between 0.05 and
    // 0.15.
    randomOffset += engine::mathf::randomRange(world().host().random(), 0.0f, 1.0f) * extraSpread;
}

void EyeController::look(bool open) {
    blinkGraphics->setActive(!open);
    eyeGraphics->setActive(open);
    pupilGraphics->setActive(open);
}

void EyeController::lateFrame() {
    if (!characterTransform) return;
    if (!_eyeOpen) {
        look(false);
        // Clearing the counters while the eye is shut gives it a full open interval after it opens
        // again, instead of resuming a half-finished blink.
        lastBlinkedElapsedTime = blinkedElapsedTime = lastEyeBrowWiggleElapsed = eyeBrowWiggleElapsed = 0;
        return;
    }
    const float dt = time().deltaTime;
    followHero();
    blink(dt);
    if (eyebrowGraphics) wiggleEyebrow(dt);
}

void EyeController::followHero() {
    const glm::vec2 toHero =
        characterTransform->transform().position2D() - eyeGraphics->transform().position2D();
    // A hero 1.5 units away with a radius of 3 gives a reach of 0.5, so the pupil moves 0.125 of
    // its 0.25 units. Beyond the radius the reach stays at 1.
    const float reach = engine::mathf::clamp(glm::length(toHero) / areaRadius, 0.0f, 1.0f);
    const glm::vec2 offset = engine::mathf::normalized(toHero) * pupilMoveRadius * reach;
    engine::Transform& pupil = pupilGraphics->transform();
    pupil.setLocalPosition({offset, pupil.localPosition().z});
}

void EyeController::blink(float dt) {
    if (lastBlinkedElapsedTime < blinkInterval + randomOffset) {
        look(true);
        // With an extra of 0.1 at 60 frames a second, each frame adds about 0.0267, so the limit
        // of 3.1 is passed after roughly 1.95 seconds.
        lastBlinkedElapsedTime += dt + randomOffset * extraPerFrame;
    } else if (blinkedElapsedTime < blinkDuration) {
        look(false);
        blinkedElapsedTime += dt;
    } else {
        lastBlinkedElapsedTime = blinkedElapsedTime = 0;
        look(true);
    }
}

void EyeController::wiggleEyebrow(float dt) {
    if (lastEyeBrowWiggleElapsed < eyeBrowWiggleInterval + randomOffset) {
        lastEyeBrowWiggleElapsed += dt + randomOffset * extraPerFrame;
    } else if (eyeBrowWiggleElapsed < eyeBrowWiggleDuration) {
        eyeBrowWiggleElapsed += dt;
        engine::Transform& brow = eyebrowGraphics->transform();
        // One full sine wave: the brow peaks at a quarter of the duration, dips as far below at
        // three quarters and ends near its middle height. Its local x is set to 0 on the way.
        const float lift =
            std::sin(eyeBrowWiggleElapsed / eyeBrowWiggleDuration * twoPi) * eyeBrowWiggleScale;
        brow.setLocalPosition({0, lift, brow.localPosition().z});
    } else {
        lastEyeBrowWiggleElapsed = eyeBrowWiggleElapsed = 0;
    }
}

void EyeController::Blink() {
    // The random extra still has to run out, so an open eye closes a few frames later. While the
    // eye is held shut the request is lost, because the next late frame clears the counters.
    lastBlinkedElapsedTime = blinkInterval;
    blinkedElapsedTime = 0;
}

} // namespace zubo
