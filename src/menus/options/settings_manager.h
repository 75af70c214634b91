#pragma once
// A settings screen of plain controls: sound and music sliders that store any volume from 0 to 1, and a
// row of detail-level buttons. `LanguageSettings` steps the language; `QualityLevelButton` gives buttons
// bound in a scene one handler per detail level.

#include "menus/options/quality_button.h"

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace zubo {

class SettingsManager : public engine::Component {
public:
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    std::vector<QualityButton> qualityButtons;

    void setGraphicsButtonsSelection();
    void OnSelectGraphics(GraphicsSettings detail);
    void UpdateMenu();
    void onSoundSliderValueChange(float value);
    void onMusicSliderValueChange(float value);

    void wake() override;
};

class LanguageSettings : public engine::Component {
public:
    engine::Ref<engine::Text> languageLabel;

    void PreviousLanguage();
    void NextLanguage();
    void wake() override;

private:
    void stepLanguage(int by);
};

class QualityLevelButton : public engine::Component {
public:
    void LowQuality() { GraphicsDetailChoice::apply(GraphicsSettings::LOW); }
    void MediumQuality() { GraphicsDetailChoice::apply(GraphicsSettings::MEDIUM); }
    void HighQuality() { GraphicsDetailChoice::apply(GraphicsSettings::HIGH); }
    void AutoQuality() { GraphicsDetailChoice::apply(GraphicsSettings::AUTO); }
    void CustomQuality() { GraphicsDetailChoice::apply(GraphicsSettings::CUSTOM); }
};

} // namespace zubo
