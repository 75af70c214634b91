/*
 * Binds two toggles to the stored sound and music volumes, which they write as exactly 0 or 1. A
 * change runs from the toggle to the save slot, then to the audio mixer, and last to the toggle's
 * look. The listeners live from enable to disable, and the look is also set directly in enable
 * because they are not attached by then.
 */
#include "menus/options/audio_settings_module.h"

#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "menus/options/toggle_look.h"

namespace zubo {

ENGINE_TYPE(AudioSettingsModule, SettingsModule) {
    type.field("soundToggle", &AudioSettingsModule::soundToggle);
    type.field("musicToggle", &AudioSettingsModule::musicToggle);
    type.operation("SelectSound", &AudioSettingsModule::SelectSound);
    type.operation("SelectMusic", &AudioSettingsModule::SelectMusic);
    type.operation("SetSoundOn", &AudioSettingsModule::SetSoundOn);
    type.operation("SetMusicOn", &AudioSettingsModule::SetMusicOn);
    type.operation("onSoundToggleValueChange", &AudioSettingsModule::onSoundToggleValueChange);
    type.operation("onMusicToggleValueChange", &AudioSettingsModule::onMusicToggleValueChange);
}

void AudioSettingsModule::enable() {
    // A volume between 0 and 1 (from a slider) shows as off, and stays as it is until the player toggles.
    soundToggle->setIsOn(SaveManager::soundVolume() == 1);
    musicToggle->setIsOn(SaveManager::musicVolume() == 1);
    SetSoundOn(soundToggle->isOn());
    SetMusicOn(musicToggle->isOn());
    // The id is kept so that disable can detach the listener; otherwise showing the row again
    // would add a second one and each change would be handled twice.
    soundListener_ =
        soundToggle->onValueChanged.add(*this, [this](bool on) { onSoundToggleValueChange(on); });
    musicListener_ =
        musicToggle->onValueChanged.add(*this, [this](bool on) { onMusicToggleValueChange(on); });
}

void AudioSettingsModule::disable() {
    // A toggle that is already gone has nothing left to detach from.
    if (soundToggle) soundToggle->onValueChanged.remove(soundListener_);
    if (musicToggle) musicToggle->onValueChanged.remove(musicListener_);
}

// Changes the selected look alone; the toggle's value and the stored volume stay as they are.
void AudioSettingsModule::SelectSound(bool selected) {
    ToggleLook::set(*soundToggle, ToggleLook::SELECTED, selected);
}

void AudioSettingsModule::SelectMusic(bool selected) {
    ToggleLook::set(*musicToggle, ToggleLook::SELECTED, selected);
}

void AudioSettingsModule::SetSoundOn(bool on) {
    ToggleLook::set(*soundToggle, ToggleLook::ENABLED, on);
}

void AudioSettingsModule::SetMusicOn(bool on) {
    ToggleLook::set(*musicToggle, ToggleLook::ENABLED, on);
}

void AudioSettingsModule::onSoundToggleValueChange(bool on) {
    SaveManager::setSoundVolume(on ? 1.0f : 0.0f);
    // The mixer call takes no volume, so the new one has to be stored before it.
    CanvasSwitcher::instance()->UpdateAudioMixer();
    SetSoundOn(on);
}

void AudioSettingsModule::onMusicToggleValueChange(bool on) {
    SaveManager::setMusicVolume(on ? 1.0f : 0.0f);
    CanvasSwitcher::instance()->UpdateAudioMixer();
    SetMusicOn(on);
}

void AudioSettingsModule::UpdateNavigation(const engine::Navigation& nav) {
    // Right is left out here, and Left for the music toggle below, so each keeps the link it
    // already has on that side.
    wire(*soundToggle, nav, Up | Down | Left);
    wire(*musicToggle, nav, Up | Down | Right);
}

} // namespace zubo
