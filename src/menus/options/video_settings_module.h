#pragma once
// Screen resolution, vertical sync and full screen, kept in the install's global settings (in memory).

#include "menus/options/settings_module.h"

namespace engine {
class Text;
}

namespace zubo {

class VideoSettingsModule : public SettingsModule {
public:
    engine::Ref<engine::Button> previousResolutionButton;
    engine::Ref<engine::Button> nextResolutionButton;
    engine::Ref<engine::Text> resolutionLabel;
    engine::Ref<engine::Toggle> vSyncToggle;
    engine::Ref<engine::Toggle> fullscreenToggle;

    void PreviousResolution();
    void NextResolution();
    void UpdateResolution(int index);
    void SelectVSYNC(bool selected);
    void SelectFullScreen(bool selected);
    void SetVSYNC(bool on);
    void SetFullScreen(bool on);
    void onVSYNCtoggleValueChange(bool on);
    void onFullScreenToggleValueChange(bool on);
    void UpdateNavigation(const engine::Navigation& navigation) override;

    void enable() override;
    void disable() override;

private:
    void showResolution(int index);
    engine::ListenerId vsyncListener_ = 0, fullscreenListener_ = 0;
};

/// Motion control on a console and a button for its controller settings, which do nothing on this build.
class SwitchSettingsModule : public SettingsModule {
public:
    engine::Ref<engine::Button> configureButton;
    engine::Ref<engine::Toggle> motionControlToggle;

    void SelectMotionControl(bool selected);
    void SetMotionControlOn(bool on);
    void onMusicToggleValueChange(bool on);
    void onConfigureButtonClick() {}
    void OpenControllerApplet() {}
    void UpdateNavigation(const engine::Navigation& navigation) override;

    void enable() override;
    void disable() override;

private:
    engine::ListenerId clickListener_ = 0, toggleListener_ = 0;
};

/// Opens the controls-mapping screen.
class ControlsMapSettingsModule : public SettingsModule {
public:
    engine::Ref<engine::Button> mapControlButton;

    void OpenControlsMapping();
    void UpdateNavigation(const engine::Navigation& navigation) override;
};

/// Leaves the controls-mapping screen for the settings.
class ControlsMappingDoneButton : public engine::Component {
public:
    void Done();
};

} // namespace zubo
