#pragma once
// Components that help while a scene is being edited or inspected. Scenes may carry them; apart from
// `DebugLayerMask`, which shows its object's layer, they do nothing while the game runs.

#include "engine/scene/component.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace zubo {

/// Copies its object's layer into a field every frame, for the inspector.
class DebugLayerMask : public engine::Component {
public:
    int layerMaskIndex = 0;
    void frame() override;
};

/// A place to break into the debugger from a scene event.
class DebugPauseOnCall : public engine::Component {
public:
    void call() {}
};

enum class DEBUG_VERTICES_OPTION {
    POSITION = 0,
    COLORS = 1,
    INDEX = 2,
    UV0 = 3,
    UV1 = 4,
    UV2 = 5,
    NORMAL = 6,
    TANGENT = 7
};
inline auto enumNames(DEBUG_VERTICES_OPTION) {
    using O = DEBUG_VERTICES_OPTION;
    return std::array<std::pair<std::string_view, O>, 8>{{{"POSITION", O::POSITION},
                                                          {"COLORS", O::COLORS},
                                                          {"INDEX", O::INDEX},
                                                          {"UV0", O::UV0},
                                                          {"UV1", O::UV1},
                                                          {"UV2", O::UV2},
                                                          {"NORMAL", O::NORMAL},
                                                          {"TANGENT", O::TANGENT}}};
}

/// Which vertex attribute the editor labels on a mesh.
class DebugVertices : public engine::Component {
public:
    DEBUG_VERTICES_OPTION option = DEBUG_VERTICES_OPTION::POSITION;
};

class CreateScreenshot : public engine::Component {};
class SetChildrenLayer : public engine::Component {};
class SVGDebugMesh : public engine::Component {};
class SpriteUtils : public engine::Component {};

/// Remembers which objects were on while one is edited alone.
class EditInIsolation : public engine::Component {
public:
    std::vector<bool> _wasEnabled;
};

} // namespace zubo
