#pragma once
// How the game camera moves, and which easing an iris uses.

#include <array>
#include <utility>

namespace zubo {

/// trajectory: follows the hero along a designer's spline; target: follows a transform; custom: a behaviour
/// handed in by the caller.
enum class CameraMovementTypes { trajectory = 0, target = 1, custom = 2 };
inline std::array<std::pair<const char*, CameraMovementTypes>, 3> enumNames(CameraMovementTypes) {
    return {{{"trajectory", CameraMovementTypes::trajectory},
             {"target", CameraMovementTypes::target},
             {"custom", CameraMovementTypes::custom}}};
}

/// Only chooses the easing curve of the iris.
enum class TransitionType { DEFAULT = 0, DEATH = 1 };
inline std::array<std::pair<const char*, TransitionType>, 2> enumNames(TransitionType) {
    return {{{"DEFAULT", TransitionType::DEFAULT}, {"DEATH", TransitionType::DEATH}}};
}

} // namespace zubo
