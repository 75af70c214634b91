#pragma once
// The graphics switches that effects read: post-processing, the reflection level and the antialiasing level.
// They live in the current slot's settings (so they follow the selected slot); writing one stores it and
// tells the listeners, who rebuild their materials and textures.

#include "engine/base/event.h"
#include "engine/base/global.h"

namespace zubo {

class QualitySettingsManager {
public:
    static engine::Global<engine::Event<bool>> onPostgprocessChanged;
    static engine::Global<engine::Event<int>> onReflectionChanged;
    static engine::Global<engine::Event<int>> onAntialiasingChanged;

    static bool postprocess();
    static void setPostprocess(bool on);
    /// 0..3; a write is stored clamped and announced with the value given.
    static int reflections();
    static void setReflections(int level);
    /// 0..3; a write is stored clamped and announced with the value given.
    static int antialiasing();
    static void setAntialiasing(int level);
};

} // namespace zubo
