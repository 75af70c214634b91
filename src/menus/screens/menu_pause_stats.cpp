/*
 * Fills the labels of the pause screen from the loaded level and the save. One refresh does all
 * the work: it runs at start and again whenever the canvas raises OnScreenEnabled. It reads every
 * number afresh, so no count is held here between refreshes.
 */
#include "menus/screens/menu_pause_stats.h"

#include "core/catalogue/level_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "menus/screens/canvas_control.h"

#include <fmt/format.h>

#include <algorithm>

namespace zubo {

ENGINE_TYPE(MenuPauseStats, engine::Component) {
    type.field("canvasControl", &MenuPauseStats::canvasControl);
    type.field("skinCountLabel", &MenuPauseStats::skinCountLabel);
    type.field("boneCountLabel", &MenuPauseStats::boneCountLabel);
    type.field("bulbCountLabel", &MenuPauseStats::bulbCountLabel);
    type.field("skinReward", &MenuPauseStats::skinReward);
    type.field("maxSkinRewardLabel", &MenuPauseStats::maxSkinRewardLabel);
    type.field("skinImage", &MenuPauseStats::skinImage);
    type.operation("OnCanvasEnable", &MenuPauseStats::OnCanvasEnable);
}

namespace {

/// A level with fewer skins has no bone reward: its one skin lies in the level itself.
constexpr size_t rewardMinimumSkins = 2;

} // namespace

void MenuPauseStats::start() {
    canvasControl->OnScreenEnabled.add(*this, [this] { OnCanvasEnable(); });
    // The first refresh is made by hand, so the labels are filled even if the screen was enabled
    // before the listener was added.
    OnCanvasEnable();
}

void MenuPauseStats::OnCanvasEnable() {
    SceneManager* scene = SceneManager::loadedScene();
    // With no scene or level loaded the labels keep the text they had.
    if (!scene || !scene->Level()) return;
    const LevelAsset& level = *scene->Level();
    int bones = SaveManager::GetBonesInLevel(level);
    int boneTotal = int(level.bones.size());
    skinCountLabel->setText(fmt::format("{}/{}", SaveManager::GetSkinsInLevel(level), level.skins.size()));
    boneCountLabel->setText(fmt::format("{}/{}", bones, boneTotal));

    // With 9 of 10 bones found the reward is open, and the tenth closes it. A level without bones
    // gives 0 < 0, so it never offers one.
    bool rewardOpen = SceneManager::gameType.get() == SceneManager::GameType::STANDARD && bones < boneTotal &&
                      level.skins.size() >= rewardMinimumSkins;
    skinReward->setActive(rewardOpen);
    if (rewardOpen) {
        maxSkinRewardLabel->setText(fmt::format("{} x", boneTotal));
        // An open reward means at least two skins, so the list has a last element.
        skinImage->picture = level.skins.back()->thumbnail;
    } else {
        skinImage->picture.reset(nullptr);
    }

    // More spent than found would read as a debt: a player never sees less than nothing.
    int left = std::max(SaveManager::GetBulbsTotal() - SaveManager::GetSpentBulbs(), 0);
    bulbCountLabel->setText(fmt::format("{}", left));
}

} // namespace zubo
