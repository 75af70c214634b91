#pragma once
// The black fallback camera: made once from the resource "blackCam" and kept across scene loads, shown while
// no level camera draws (returning to the main menu, starting a level load) and hidden by every iris.

#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace zubo {

class BlackCam : public engine::Component {
public:
    static engine::Global<engine::Ref<BlackCam>> _instance;

    /// Makes the black camera when there is none.
    static void Create();
    /// Creates it first when needed.
    static BlackCam* instance();
    static void Destroy();
    /// Its object's own active flag; false, and writes ignored, while there is none.
    static bool visible();
    static void setVisible(bool visible);

    void wake() override;
};

} // namespace zubo
