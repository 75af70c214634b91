#pragma once
// Graphics quality: turns the current slot's stored detail level into a quality state and the three effect
// switches the effects read (post-processing, the reflection level and the antialiasing level), holds the
// frame-rate target at 60 and answers the video settings page about resolutions. The switches live in the
// slot's settings, so they follow the selected slot; writing one stores it and tells the listeners, who
// rebuild their materials and textures.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/host/host.h"
#include "engine/scene/component.h"

namespace zubo {

class QualitySettingsManager : public engine::Component {
public:
    /// There is no AUTO state: a stored AUTO is resolved by the device probe.
    enum class QualityState { LOW = 0, MEDIUM = 1, HIGH = 2, CUSTOM = 3 };
    enum class DeviceSize { phone = 0, phablet = 1, tablet = 2, screen = 3 };

    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr const char* OBJECT_NAME = "Quality Settings Manager";

    /// The one manager, or null before `Init`.
    static QualitySettingsManager* instance();
    /// Raised after every quality update with the state; nothing in the game listens.
    static engine::Global<engine::Event<QualityState>> OnUpdateQuality;
    static engine::Global<engine::Event<bool>> onPostgprocessChanged;
    static engine::Global<engine::Event<int>> onReflectionChanged;
    static engine::Global<engine::Event<int>> onAntialiasingChanged;

    /// Makes the manager when there is none, sets the frame-rate target and applies the stored detail
    /// level; again at any time to reapply it. The stored level itself is not changed (AUTO stays AUTO).
    static void Init();
    static bool WasInited();

    /// HIGH until the first `Init`. Setting it runs `UpdateQuality`.
    static QualityState Quality();
    static void setQuality(QualityState state);
    /// Writes the switches of the current state through their setters, then raises `OnUpdateQuality`.
    /// Saves nothing: the switches reach the store with the next save.
    static void UpdateQuality();

    // The switches read the current slot's settings; a write stores the value (levels clamped to 0..3) and
    // raises its event with the value as given.
    static bool postprocess();
    static void setPostprocess(bool on);
    static int reflections();
    static void setReflections(int level);
    /// Also applied to the renderer at once while the game screen is not showing.
    static int antialiasing();
    static void setAntialiasing(int level);
    /// The renderer's multisampling for a level: 1 is 2 samples, 2 is 4, 3 is 8, any other level off.
    static void UpdateAntialiasing(int level);

    /// -1 finds the display's current mode in the list and stores its index in the global settings;
    /// another index gives that entry of the list, clamped into it.
    static engine::Resolution GetResolution(int index);
    /// The first entry of the list with the current mode's width and height; the last when none has.
    static int GetResolutionIndex();
    static void UpdateResolution();
    static void UpdateVSync();
    static void UpdateFullScreen() {}
    static bool SupportsVideoPlayback() { return true; }
    static DeviceSize GetDeviceSize() { return DeviceSize::phone; }

    // Device probes. Only the phone probe decides an AUTO level; the others are kept for other builds.
    static QualityState GetQualityAndroid();
    static QualityState GetQualityIOS() { return QualityState::HIGH; }
    static QualityState GetQualitySwitch() { return QualityState::HIGH; }
    static QualityState GetQualityStandalone();

    void wake() override;
};

} // namespace zubo
