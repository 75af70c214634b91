/*
 * Connects the controls of three settings modules to the saved settings and to the managers that
 * apply them. Enabling the video or the console module adds listeners, then loads the stored
 * values into the controls; disabling removes the same listeners by their ids. A change by the
 * player runs the other way: the handler stores the value, has it applied where there is something
 * to apply, and updates the toggle's look. The controls-mapping module and its Done button hold no
 * settings and switch between two screens.
 */
#include "menus/options/video_settings_module.h"

#include "core/quality/quality_settings_manager.h"
#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "menus/options/toggle_look.h"

#include <fmt/format.h>

#include <algorithm>

namespace zubo {

// The registered names are strings apart from the member pointers, so renaming a member in C++
// leaves its registered name as it was, and the two have to be kept in step by hand.
ENGINE_TYPE(VideoSettingsModule, SettingsModule) {
    type.field("previousResolutionButton", &VideoSettingsModule::previousResolutionButton);
    type.field("nextResolutionButton", &VideoSettingsModule::nextResolutionButton);
    type.field("resolutionLabel", &VideoSettingsModule::resolutionLabel);
    type.field("vSyncToggle", &VideoSettingsModule::vSyncToggle);
    type.field("fullscreenToggle", &VideoSettingsModule::fullscreenToggle);
    type.operation("PreviousResolution", &VideoSettingsModule::PreviousResolution);
    type.operation("NextResolution", &VideoSettingsModule::NextResolution);
    type.operation("UpdateResolution", &VideoSettingsModule::UpdateResolution);
    type.operation("SelectVSYNC", &VideoSettingsModule::SelectVSYNC);
    type.operation("SelectFullScreen", &VideoSettingsModule::SelectFullScreen);
    type.operation("SetVSYNC", &VideoSettingsModule::SetVSYNC);
    type.operation("SetFullScreen", &VideoSettingsModule::SetFullScreen);
    type.operation("onVSYNCtoggleValueChange", &VideoSettingsModule::onVSYNCtoggleValueChange);
    type.operation("onFullScreenToggleValueChange", &VideoSettingsModule::onFullScreenToggleValueChange);
}

ENGINE_TYPE(SwitchSettingsModule, SettingsModule) {
    type.field("configureButton", &SwitchSettingsModule::configureButton);
    type.field("motionControlToggle", &SwitchSettingsModule::motionControlToggle);
    type.operation("SelectMotionControl", &SwitchSettingsModule::SelectMotionControl);
    type.operation("SetMotionControlOn", &SwitchSettingsModule::SetMotionControlOn);
    type.operation("onMusicToggleValueChange", &SwitchSettingsModule::onMusicToggleValueChange);
    type.operation("onConfigureButtonClick", &SwitchSettingsModule::onConfigureButtonClick);
    type.operation("OpenControllerApplet", &SwitchSettingsModule::OpenControllerApplet);
}

ENGINE_TYPE(ControlsMapSettingsModule, SettingsModule) {
    type.field("mapControlButton", &ControlsMapSettingsModule::mapControlButton);
    type.operation("OpenControlsMapping", &ControlsMapSettingsModule::OpenControlsMapping);
}

ENGINE_TYPE(ControlsMappingDoneButton, engine::Component) {
    type.operation("Done", &ControlsMappingDoneButton::Done);
}

// Video ---------------------------------------------------------------------------------------------------

void VideoSettingsModule::enable() {
    // The id is kept because disable needs it to remove this very listener; without the removal,
    // each further enable would add another one and a single change would be handled several
    // times.
    vsyncListener_ =
        vSyncToggle->onValueChanged.add(*this, [this](bool on) { onVSYNCtoggleValueChange(on); });
    fullscreenListener_ =
        fullscreenToggle->onValueChanged.add(*this, [this](bool on) { onFullScreenToggleValueChange(on); });
    GlobalSettingsData& global = SaveManager::globalSettings();
    vSyncToggle->setIsOn(global.vsync);
    fullscreenToggle->setIsOn(global.fullscreen);
    // The look is set here explicitly, so it matches the stored value even where setIsOn had
    // nothing to change and no listener ran.
    SetVSYNC(vSyncToggle->isOn());
    SetFullScreen(fullscreenToggle->isOn());
    // Only the label is written: opening the page shows the stored resolution without applying it
    // again.
    showResolution(global.resolution);
}

void VideoSettingsModule::disable() {
    // The toggle may already be gone when the module is disabled, and then there is nothing to
    // remove the listener from.
    if (vSyncToggle) vSyncToggle->onValueChanged.remove(vsyncListener_);
    if (fullscreenToggle) fullscreenToggle->onValueChanged.remove(fullscreenListener_);
}

// The index is a position in the list of resolutions, not a size. A resolution of 1280 by 720 is
// shown as "1280x720".
void VideoSettingsModule::showResolution(int index) {
    engine::Resolution r = QualitySettingsManager::GetResolution(index);
    resolutionLabel->setText(fmt::format("{}x{}", r.width, r.height));
}

// Steps down one entry and stops at the first instead of wrapping round: from index 0 the step
// gives -1, which is clamped back to 0.
void VideoSettingsModule::PreviousResolution() {
    int last = int(world().host().resolutions().size()) - 1;
    // With an empty list, last is -1, and std::clamp must not be given an upper bound below the
    // lower one; std::max raises it to 0, so the index becomes 0.
    UpdateResolution(std::clamp(SaveManager::globalSettings().resolution - 1, 0, std::max(last, 0)));
}

// Stops at the last entry: with three resolutions, last is 2, and a step from 2 gives 3, which is
// clamped to 2. At either end the same index is still stored and applied again.
void VideoSettingsModule::NextResolution() {
    int last = int(world().host().resolutions().size()) - 1;
    UpdateResolution(std::clamp(SaveManager::globalSettings().resolution + 1, 0, std::max(last, 0)));
}

// Does no range check of its own; the two step methods clamp before they call it, and any other
// caller has to pass a valid index.
void VideoSettingsModule::UpdateResolution(int index) {
    // Stored first, because the manager's call below takes no index.
    SaveManager::globalSettings().resolution = index;
    QualitySettingsManager::UpdateResolution();
    showResolution(index);
}

void VideoSettingsModule::SelectVSYNC(bool selected) {
    ToggleLook::set(*vSyncToggle, ToggleLook::SELECTED, selected);
}

void VideoSettingsModule::SelectFullScreen(bool selected) {
    ToggleLook::set(*fullscreenToggle, ToggleLook::SELECTED, selected);
}

void VideoSettingsModule::SetVSYNC(bool on) {
    ToggleLook::set(*vSyncToggle, ToggleLook::ENABLED, on);
}

void VideoSettingsModule::SetFullScreen(bool on) {
    ToggleLook::set(*fullscreenToggle, ToggleLook::ENABLED, on);
}

void VideoSettingsModule::onVSYNCtoggleValueChange(bool on) {
    // The setting is written before the manager is called, since UpdateVSync is not given the new
    // value.
    SaveManager::globalSettings().vsync = on;
    QualitySettingsManager::UpdateVSync();
    SetVSYNC(on);
}

void VideoSettingsModule::onFullScreenToggleValueChange(bool on) {
    SaveManager::globalSettings().fullscreen = on;
    QualitySettingsManager::UpdateFullScreen();
    SetFullScreen(on);
}

// The resolution buttons are wired with Up and the side on which they face each other, the toggles
// with Down and their outer side. The other directions are left out of the masks.
void VideoSettingsModule::UpdateNavigation(const engine::Navigation& nav) {
    wire(*previousResolutionButton, between(nav, nullptr, nextResolutionButton.get()), Up | Right);
    wire(*nextResolutionButton, between(nav, previousResolutionButton.get(), nullptr), Up | Left);
    wire(*vSyncToggle, nav, Down | Left);
    wire(*fullscreenToggle, nav, Down | Right);
}

// Console controls ----------------------------------------------------------------------------------------

void SwitchSettingsModule::enable() {
    clickListener_ = configureButton->onClick.add(*this, [this] { onConfigureButtonClick(); });
    toggleListener_ =
        motionControlToggle->onValueChanged.add(*this, [this](bool on) { onMusicToggleValueChange(on); });
    // The value comes from SaveManager::motionControl, not from the global settings the video
    // module uses.
    motionControlToggle->setIsOn(SaveManager::motionControl());
    SetMotionControlOn(motionControlToggle->isOn());
}

void SwitchSettingsModule::disable() {
    // Each control is checked by itself, so one that is already gone does not keep the other's
    // listener from being removed.
    if (configureButton) configureButton->onClick.remove(clickListener_);
    if (motionControlToggle) motionControlToggle->onValueChanged.remove(toggleListener_);
}

void SwitchSettingsModule::SelectMotionControl(bool selected) {
    ToggleLook::set(*motionControlToggle, ToggleLook::SELECTED, selected);
}

void SwitchSettingsModule::SetMotionControlOn(bool on) {
    ToggleLook::set(*motionControlToggle, ToggleLook::ENABLED, on);
}

// Handles the motion control toggle: stores the new state, then shows it. The listener added in
// enable leads here.
void SwitchSettingsModule::onMusicToggleValueChange(bool on) {
    SaveManager::setMotionControl(on);
    SetMotionControlOn(on);
}

// The button and the toggle are each other's neighbour, and both are wired in all directions.
void SwitchSettingsModule::UpdateNavigation(const engine::Navigation& nav) {
    wire(*configureButton, between(nav, nullptr, motionControlToggle.get()), All);
    wire(*motionControlToggle, between(nav, configureButton.get(), nullptr), All);
}

// Controls mapping ----------------------------------------------------------------------------------------

void ControlsMapSettingsModule::OpenControlsMapping() {
    // The counterpart of ControlsMappingDoneButton::Done, which shows the settings screen with the
    // same second argument.
    CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::MAPCONTROLS), false);
}

void ControlsMapSettingsModule::UpdateNavigation(const engine::Navigation& nav) {
    wire(*mapControlButton, nav, All);
}

void ControlsMappingDoneButton::Done() {
    CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::SETTINGS), false);
}

} // namespace zubo
