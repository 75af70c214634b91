/*
 * Runs in one of two modes on each fixed step: lifting the targets of ridden triggers, or gliding
 * all targets back. Once nobody rides any more, a countdown leads to Restart(), which records
 * where the glide begins. The start positions taken in wake() are where it ends.
 */
#include "level/platforms/connected_platforms.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "level/platforms/core_platform.h"

#include <glm/common.hpp>

namespace zubo {

namespace {
constexpr float dt = engine::Time::fixedStep;
}

void ConnectedPlatformsConnection::describe(engine::StructFields<ConnectedPlatformsConnection>& f) {
    f("triggerPlatform", &ConnectedPlatformsConnection::triggerPlatform);
    f("targetPlatform", &ConnectedPlatformsConnection::targetPlatform);
    f("targetStartPosition", &ConnectedPlatformsConnection::targetStartPosition);
    f("targetRestartPosition", &ConnectedPlatformsConnection::targetRestartPosition);
}

ENGINE_TYPE(ConnectedPlatforms, engine::Component) {
    type.field("platformSpeed", &ConnectedPlatforms::platformSpeed);
    type.field("restartDelay", &ConnectedPlatforms::restartDelay);
    type.field("restartTime", &ConnectedPlatforms::restartTime);
    type.field("topLimit", &ConnectedPlatforms::topLimit);
    type.field("connectedPlatforms", &ConnectedPlatforms::connectedPlatforms);
    type.field("onTopReached", &ConnectedPlatforms::onTopReached);
    type.field("onRestart", &ConnectedPlatforms::onRestart);
    type.operation("Restart", &ConnectedPlatforms::Restart);
}

void ConnectedPlatforms::wake() {
    for (auto& link : connectedPlatforms)
        link.targetStartPosition = glm::vec3(link.targetPlatform->position(), 0);
}

void ConnectedPlatforms::Restart() {
    topReached = false;
    // Cleared so that the countdown in step() does not run again after the glide until somebody
    // has ridden once more.
    characterEntered = false;
    restarting = true;
    restartTimeCounter = 0;
    // The glide blends from a fixed point; blending from the current position would change its
    // pace with each step.
    for (auto& link : connectedPlatforms)
        link.targetRestartPosition = glm::vec3(link.targetPlatform->position(), 0);
    onRestart.raise();
}

void ConnectedPlatforms::step() {
    if (restarting) {
        glideBack();
        return;
    }
    if (lift()) return;
    if (!characterEntered) return;
    restartDelayCounter += dt;
    if (restartDelayCounter > restartDelay) Restart();
}

void ConnectedPlatforms::glideBack() {
    // Riders do not count while the targets glide back.
    if (restartTimeCounter > restartTime) {
        restartTimeCounter = restartTime;
        restarting = false;
        for (auto& link : connectedPlatforms)
            link.targetPlatform->setPosition(glm::vec2(link.targetStartPosition));
        return;
    }
    restartTimeCounter += dt;
    // With a restartTime of 0.5 a counter of 0.25 gives 0.5, half the way back. A time of 0 goes
    // straight to the start without dividing by it.
    float t = restartTime > 0 ? restartTimeCounter / restartTime : 1;
    for (auto& link : connectedPlatforms) {
        glm::vec3 p =
            glm::mix(link.targetRestartPosition, link.targetStartPosition, engine::mathf::clamp01(t));
        link.targetPlatform->setPosition(glm::vec2(p));
    }
}

bool ConnectedPlatforms::lift() {
    bool ridden = false;
    float top = topLimit->transform().position().y;
    for (auto& link : connectedPlatforms) {
        if (!link.triggerPlatform->occupied()) continue;
        CorePlatform& target = *link.targetPlatform;
        glm::vec2 p = target.position();
        if (p.y < top) {
            target.setPosition({p.x, p.y + platformSpeed * dt});
        } else {
            // The last step upward can pass the top by less than one step's travel, and this
            // brings the target back to the line.
            target.setPosition({p.x, top});
            // One flag serves all links, so the event is raised once per round, by the first
            // target to arrive, until Restart() clears it.
            if (!topReached) {
                topReached = true;
                onTopReached.raise();
            }
        }
        characterEntered = true;
        // Each ridden step sets the countdown back, so the delay counts from the moment the last
        // rider left.
        restartDelayCounter = 0;
        ridden = true;
    }
    return ridden;
}

} // namespace zubo
