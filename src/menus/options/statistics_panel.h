#pragma once
// The statistics page: every achievement (locked ones faded, hidden locked ones left out), then the bones,
// bulbs and skins collected over all worlds and per world. Built when the page wakes and again after a
// change of language; at most one rebuild waits at a time, and none outlives the page.

#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Selectable;
} // namespace engine

namespace zubo {

class AutoScrollContent;
class CanvasControl;
class LevelAsset;
class ScrollRectEx;
class StatsUIItemNameValue;

class StatisticsPanel : public engine::Component {
public:
    static constexpr float headerAlpha = 0.25f, evenStripeAlpha = 0.1f, oddStripeAlpha = 0;

    engine::Ref<CanvasControl> control;
    engine::Ref<ScrollRectEx> scrollrect;
    /// Rows are made under it.
    engine::Ref<AutoScrollContent> autoScrollContent;
    /// Templates by resource path.
    std::string buttonPrefab, nameValuePrefab, achievementPrefab;
    std::vector<engine::Ref<engine::Object>> statObjects;
    engine::Ref<engine::Button> gameCenterButton;
    engine::Ref<engine::Selectable> categoryButton;
    /// Rows made since the panel was built; never reset, so stripes may swap after a rebuild.
    int itemIndex = 0;

    /// Adds the achievements service's button above the list.
    void CreateGameCenter();
    /// The title term of a level by its scene name; empty for a scene of no known world.
    static std::string_view levelTitleTerm(std::string_view sceneName);

    void wake() override;
    void destroy() override;

private:
    void build();
    void clearRows();
    StatsUIItemNameValue& createNameValue(const std::string& name, const std::string& value);
    void createHeader(const std::string& name);
    void createAchievement(std::string_view id);
    void createLevelRows(const LevelAsset& level);
    engine::Object& createRow(const std::string& prefab);
    glm::vec4 nextStripe();
    void onLanguageChanged();
    static engine::Routine rebuild(engine::Ref<StatisticsPanel> panel);
    void wireGameCenter();

    bool rebuildPending_ = false;
    engine::ListenerId languageListener_ = 0;
};

} // namespace zubo
