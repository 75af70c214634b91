#pragma once

#include "engine/scene/component.h"

namespace zubo {

/// Saves when the application goes to the background and when it quits. Lives across scene loads.
class AutoSave : public engine::Component {
public:
    void wake() override;

private:
    void applicationPaused(bool paused);
};

} // namespace zubo
