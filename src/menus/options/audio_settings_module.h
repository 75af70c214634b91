#pragma once
// Sound and music on or off. Showing the row reads the stored volumes first and only then listens to the
// toggles, so merely showing it never writes a volume back.

#include "menus/options/settings_module.h"

namespace zubo {

class AudioSettingsModule : public SettingsModule {
public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;

    void SelectSound(bool selected);
    void SelectMusic(bool selected);
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void onSoundToggleValueChange(bool on);
    void onMusicToggleValueChange(bool on);
    void UpdateNavigation(const engine::Navigation& navigation) override;

    void enable() override;
    void disable() override;

private:
    engine::ListenerId soundListener_ = 0, musicListener_ = 0;
};

} // namespace zubo
