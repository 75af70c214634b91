#pragma once
// Scripted sequences. While one runs, the hero's animation holds his idle pose and the TV remote neither
// steers nor shows its pointer.

#include "engine/base/global.h"

namespace zubo {

class Cutscene {
public:
    /// True while a cutscene runs.
    static bool inCutscene() { return inCutscene_; }
    static void SetInCutScene(bool value) { inCutscene_ = value; }

private:
    static engine::Global<bool> inCutscene_;
};

} // namespace zubo
