#pragma once
// While debug mode is on, shows its root and a label with the loaded level, the respawn checkpoint and the
// version; hides the root again when it is off.

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace zubo {

class CanvasDebugUI : public engine::Component {
public:
    engine::Ref<engine::Text> debugLabel;
    engine::Ref<engine::Object> debugRoot;

    static constexpr const char* VERSION = "v7.10";

    void frame() override;

private:
    /// The respawn checkpoint's object name; empty when there is none.
    static std::string checkpointName();
};

} // namespace zubo
