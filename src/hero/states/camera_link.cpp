/*
 * Forwards each static call to a std::function in the shared current link, after checking that it
 * is set.
 */
#include "hero/states/camera_link.h"

#include "engine/base/ref.h"

namespace zubo {

engine::Global<CameraLink> CameraLink::current;

namespace {
[[noreturn]] void noCamera() {
    throw engine::MissingReference("no level camera is registered");
}
} // namespace

void CameraLink::ShowTransition(bool transitionIn, float duration, engine::Object* target,
                                Completion onComplete, TransitionType type) {
    // Calling an empty std::function would throw std::bad_function_call; this check raises
    // MissingReference with a readable message instead.
    if (!current->showTransition) noCamera();
    // onComplete was taken by value, so it can be moved on without another copy.
    current->showTransition(transitionIn, duration, target, std::move(onComplete), type);
}

void CameraLink::BarkEffect(float duration, engine::Curve* curve, Completion onComplete,
                            engine::Object* barkTarget) {
    if (!current->barkEffect) noCamera();
    current->barkEffect(duration, curve, std::move(onComplete), barkTarget);
}

engine::Raycaster* CameraLink::Raycaster() {
    if (!current->raycaster) noCamera();
    return current->raycaster();
}

} // namespace zubo
