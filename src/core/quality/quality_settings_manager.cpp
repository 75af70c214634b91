#include "core/quality/quality_settings_manager.h"

#include "core/save/save_manager.h"

namespace zubo {

engine::Global<engine::Event<bool>> QualitySettingsManager::onPostgprocessChanged;
engine::Global<engine::Event<int>> QualitySettingsManager::onReflectionChanged;
engine::Global<engine::Event<int>> QualitySettingsManager::onAntialiasingChanged;

bool QualitySettingsManager::postprocess() {
    return SaveManager::postprocess();
}

void QualitySettingsManager::setPostprocess(bool on) {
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
    SaveManager::setAntialiasing(level);
    onAntialiasingChanged->raise(level);
}

} // namespace zubo
