/*
 * Turns the stored detail level into a quality state and pushes its effect switches out. `Init`
 * runs the chain: `stateFor` maps the stored level, probing the device for AUTO, `setQuality`
 * keeps the state, and `UpdateQuality` applies a preset through the switch setters. Each setter
 * stores its value through `SaveManager` and then raises its event. The state itself lives in a
 * file-wide global, so the static functions work without touching the manager object. The rest
 * answers questions about display modes.
 */
#include "core/quality/quality_settings_manager.h"

#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

#include <algorithm>

#if __has_include("core/screens/canvas_switcher.h")
#include "core/screens/canvas_switcher.h"
#define ZUBO_HAS_CANVAS_SWITCHER 1
#endif

namespace zubo {
namespace {

using QualityState = QualitySettingsManager::QualityState;

engine::Global<engine::Ref<QualitySettingsManager>> manager;
engine::Global<QualityState> quality{QualityState::HIGH};

// Thresholds of the device probes: graphics shader level and system memory in megabytes.
constexpr int MODERN_SHADER_LEVEL = 30;
constexpr int PHONE_HIGH_MEMORY_MB = 1800;
constexpr int PHONE_MEDIUM_MEMORY_MB = 1000;
constexpr int DESKTOP_HIGH_MEMORY_MB = 7000;
constexpr int DESKTOP_MEDIUM_MEMORY_MB = 3000;

// A modern shader level gives at least MEDIUM, an older one at most MEDIUM, and memory decides
// between the two states left. With the phone limits, 1500 MB gives MEDIUM either way, while 2000
// MB gives HIGH on a modern device only. The comparisons are strict: exactly 1000 MB on an older
// device is LOW.
QualityState probe(int highMemory, int mediumMemory) {
    const engine::Host& host = engine::world().host();
    int memory = host.systemMemoryMB();
    if (host.shaderLevel() >= MODERN_SHADER_LEVEL)
        return memory > highMemory ? QualityState::HIGH : QualityState::MEDIUM;
    return memory > mediumMemory ? QualityState::MEDIUM : QualityState::LOW;
}

QualityState stateFor(GraphicsSettings detail) {
    switch (detail) {
    case GraphicsSettings::LOW:
        return QualityState::LOW;
    case GraphicsSettings::MEDIUM:
        return QualityState::MEDIUM;
    case GraphicsSettings::HIGH:
        return QualityState::HIGH;
    case GraphicsSettings::AUTO:
        return QualitySettingsManager::GetQualityAndroid();
    case GraphicsSettings::CUSTOM:
        // CUSTOM and any value outside the enum end up below as CUSTOM, which leaves the stored
        // switches alone.
        break;
    }
    return QualityState::CUSTOM;
}

bool gameScreenShowing() {
#ifdef ZUBO_HAS_CANVAS_SWITCHER
    return CanvasSwitcher::isGame();
#else
    // Without the switcher header in the build the game screen counts as not showing, so
    // antialiasing changes reach the renderer at once.
    return false;
#endif
}

/// The presets turn vertical sync on and every effect off but, above LOW, the lowest antialiasing.
void applyPreset(int antialiasingLevel) {
    // Vertical sync goes to the host and to the global settings, so the stored setting agrees with
    // what was applied.
    engine::world().host().setVsyncCount(1);
    SaveManager::globalSettings().vsync = true;
    QualitySettingsManager::setPostprocess(false);
    QualitySettingsManager::setReflections(0);
    QualitySettingsManager::setAntialiasing(antialiasingLevel);
}

} // namespace

engine::Global<engine::Event<QualityState>> QualitySettingsManager::OnUpdateQuality;
engine::Global<engine::Event<bool>> QualitySettingsManager::onPostgprocessChanged;
engine::Global<engine::Event<int>> QualitySettingsManager::onReflectionChanged;
engine::Global<engine::Event<int>> QualitySettingsManager::onAntialiasingChanged;

ENGINE_TYPE(QualitySettingsManager, engine::Component) {}

QualitySettingsManager* QualitySettingsManager::instance() {
    return manager->get();
}

bool QualitySettingsManager::WasInited() {
    return instance() != nullptr;
}

void QualitySettingsManager::wake() {
    // The object outlives level loads, so a later `Init` finds this manager instead of making
    // another.
    object().keepAcrossLoads();
}

void QualitySettingsManager::Init() {
    if (!WasInited()) manager = &engine::world().create(OBJECT_NAME).add<QualitySettingsManager>();
    engine::world().host().setTargetFrameRate(TARGET_FRAME_RATE);
    UpdateResolution();
    setQuality(stateFor(SaveManager::GraphicsDetail()));
}

QualityState QualitySettingsManager::Quality() {
    return quality;
}

void QualitySettingsManager::setQuality(QualityState state) {
    // Must be set first, as `UpdateQuality` reads the state back through `Quality()`.
    quality = state;
    UpdateQuality();
}

void QualitySettingsManager::UpdateQuality() {
    switch (Quality()) {
    case QualityState::LOW:
        applyPreset(0);
        break;
    case QualityState::MEDIUM:
    // Both states write the same switches; they differ only in the value the listeners of
    // `OnUpdateQuality` receive.
    case QualityState::HIGH:
        applyPreset(1);
        break;
    case QualityState::CUSTOM:
        break; // the switches set on the settings page stay in force
    }
    // Raised last, so a listener that reads the switches finds the new values.
    OnUpdateQuality->raise(Quality());
}

bool QualitySettingsManager::postprocess() {
    return SaveManager::postprocess();
}

void QualitySettingsManager::setPostprocess(bool on) {
    // Stored before the event, so a listener calling `postprocess()` sees the new value; the other
    // two setters keep the same order.
    SaveManager::setPostprocess(on);
    onPostgprocessChanged->raise(on);
}

int QualitySettingsManager::reflections() {
    return SaveManager::reflections();
}

void QualitySettingsManager::setReflections(int level) {
    SaveManager::setReflections(level);
    onReflectionChanged->raise(level);
}

int QualitySettingsManager::antialiasing() {
    return SaveManager::antialiasing();
}

void QualitySettingsManager::setAntialiasing(int level) {
    // Level 5 is stored as 3; the renderer is given the stored level, hence 8 samples, while the
    // event below still carries 5.
    SaveManager::setAntialiasing(level);
    // In the game the switcher applies it at the next level load, pause or resume.
    if (!gameScreenShowing()) UpdateAntialiasing(SaveManager::antialiasing());
    onAntialiasingChanged->raise(level);
}

void QualitySettingsManager::UpdateAntialiasing(int level) {
    int samples = level == 1 ? 2 : level == 2 ? 4 : level == 3 ? 8 : 0;
    // Logic-only worlds have no renderer to tell.
    if (auto* graphics = engine::world().findModule<engine::Graphics>()) graphics->setMultisampling(samples);
}

engine::Resolution QualitySettingsManager::GetResolution(int index) {
    const engine::Host& host = engine::world().host();
    std::vector<engine::Resolution> modes = host.resolutions();
    engine::Resolution current = host.currentResolution();
    if (index != -1) {
        // The clamp needs at least one entry: with an empty list its upper bound would be -1,
        // below its lower bound.
        if (modes.empty()) throw engine::MissingReference("the display lists no resolutions");
        return modes[size_t(std::clamp(index, 0, int(modes.size()) - 1))];
    }
    // Fallback for when the size matches but no refresh rate does; it ends as the last such entry.
    // With modes of one size at 30, 60 and 120 Hz, a current 60 Hz stores 1 at once, while 75 Hz
    // stores 2. With no match in size the stored index stays as it was.
    int sameSize = -1;
    for (size_t i = 0; i < modes.size(); ++i) {
        if (modes[i].width != current.width || modes[i].height != current.height) continue;
        sameSize = int(i);
        if (modes[i].refreshRate == current.refreshRate) {
            SaveManager::globalSettings().resolution = sameSize;
            return current;
        }
    }
    if (sameSize >= 0) SaveManager::globalSettings().resolution = sameSize;
    return current;
}

int QualitySettingsManager::GetResolutionIndex() {
    const engine::Host& host = engine::world().host();
    std::vector<engine::Resolution> modes = host.resolutions();
    engine::Resolution current = host.currentResolution();
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i].width == current.width && modes[i].height == current.height) return int(i);
    // An empty list gives -1, which `GetResolution` takes as a request for the current mode.
    return int(modes.size()) - 1;
}

void QualitySettingsManager::UpdateResolution() {
    // Only logs; the display mode and the stored index stay unchanged.
    engine::log::message("Cannot Change Resolution on this device!");
}

void QualitySettingsManager::UpdateVSync() {
    engine::world().host().setTargetFrameRate(TARGET_FRAME_RATE);
}

QualityState QualitySettingsManager::GetQualityAndroid() {
    return probe(PHONE_HIGH_MEMORY_MB, PHONE_MEDIUM_MEMORY_MB);
}

QualityState QualitySettingsManager::GetQualityStandalone() {
    return probe(DESKTOP_HIGH_MEMORY_MB, DESKTOP_MEDIUM_MEMORY_MB);
}

} // namespace zubo
