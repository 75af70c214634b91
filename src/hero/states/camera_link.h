#pragma once
// What the hero's states ask of the level's camera: the iris that closes over a death, the bark distortion,
// and the world-touch raycaster that a bark switches off. The level's camera controller fills these in when
// it registers and clears them when it goes; calling one while no level camera is registered throws (a
// logged error), as every camera call without a camera does.

#include "engine/base/curve.h"
#include "engine/base/global.h"
#include "hero/camera/camera_movement_types.h"

#include <functional>

namespace engine {
class Object;
class Raycaster;
} // namespace engine

namespace zubo {

struct CameraLink {
    using Completion = std::function<void()>;
    /// Closes (`transitionIn`) or opens the iris around `target` over `duration` seconds of real time.
    std::function<void(bool transitionIn, float duration, engine::Object* target, Completion onComplete,
                       TransitionType type)>
        showTransition;
    /// Makes the hero bark at `barkTarget` with the distortion, unless a bark effect still plays.
    std::function<void(float duration, engine::Curve* curve, Completion onComplete,
                       engine::Object* barkTarget)>
        barkEffect;
    /// The pointer raycaster of level objects on the game camera.
    std::function<engine::Raycaster*()> raycaster;

    static engine::Global<CameraLink> current;

    static void ShowTransition(bool transitionIn, float duration, engine::Object* target,
                               Completion onComplete, TransitionType type);
    static void BarkEffect(float duration, engine::Curve* curve, Completion onComplete,
                           engine::Object* barkTarget);
    static engine::Raycaster* Raycaster();
};

} // namespace zubo
