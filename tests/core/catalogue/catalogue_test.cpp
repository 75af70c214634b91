/*
 * Checks how the game's catalogue finds its records by guid and what follows when a collectible is
 * added to the save. GameAsset is asked or told something, and the effects are read back from the
 * save slot, the reported achievements, the toasts and the number of saves. Achievements depend on
 * the loaded level, so most tests of collecting call playIn first; without it there is no level to
 * report for. The last fixture starts a world without game data and expects errors and zeros
 * instead of a crash.
 */
#include "core/catalogue/bone_asset.h"
#include "core/catalogue/bulb_asset.h"
#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/core_fixture.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "menus/toast/toast_manager.h"
#include "services/achievements/achievement_manager.h"

using namespace zubo;

namespace {

class CatalogueTest : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // `true` brings in the game data; without it GameAsset::Instance() gives null, as the last
        // test shows. It must therefore come before the lookup below.
        start(true);
        game = GameAsset::Instance();
        ASSERT_NE(game, nullptr);
        // Only the skins' own toasts are looked at here.
        AchievementManager::showToast = false;
    }

    /// Makes a root of that level the loaded scene.
    void playIn(const char* levelGuid) {
        // The root is made once per test. Later calls only swap its level, so a test can pass from
        // the ocean to the fairy level.
        if (!root) {
            engine::Object& o = world->create("Root");
            // Switched off before it gets its component and never switched on here: it only has to
            // carry the level.
            o.setActive(false);
            root = &o.add<SceneManager>();
            SceneManager::setLoadedScene(root);
        }
        root->level = game->GetLevel(levelGuid);
    }
    /// The achievements the slot holds, in the order they were first reported.
    const std::vector<std::string>& reported() const { return SaveManager::GetAchievements(); }
    // Oldest first. The list is also empty when there is no toast manager at all, so an empty
    // result means just that nothing was shown.
    std::vector<std::string> toasts() const {
        std::vector<std::string> shown;
        if (ToastManager* toast = ToastManager::Instance->get())
            for (const ToastManagerNotification& n : toast->notifications)
                shown.push_back(n.text);
        return shown;
    }
    /// Each save warns once about the empty slot 1.
    int saves() const { return warned("SaveManager, Save, Serialization Failed!, slot: 1"); }

    GameAsset* game = nullptr;
    // Null until playIn is called.
    SceneManager* root = nullptr;
};

TEST_F(CatalogueTest, LookupsFindTheFirstRecordInOrderAndNothingForAnUnknownOrEmptyGuid) {
    EXPECT_EQ(game->getLevelIndex("level-fairy"), 2);
    EXPECT_EQ(game->getLevelIndex("level-mars"), -1);
    EXPECT_EQ(game->getLevelIndex(""), -1);
    EXPECT_EQ(game->GetLevel(""), nullptr);
    // Listed in the forest and among the unique skins: the forest's record comes first.
    SkinAsset* skin = game->GetSkin("skin-forest-1");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->path(), "Skins/Forest1");
    // The same guid as above gives another record here, since this lookup goes through the unique
    // skins only.
    EXPECT_EQ(game->GetUniqueSkin("skin-forest-1")->path(), "Skins/ForestTwin");
    EXPECT_EQ(game->GetSkin("skin-tarvo")->path(), "Skins/TarvoSkin");
    EXPECT_EQ(game->GetSkin(""), nullptr);
    EXPECT_EQ(game->GetBone("bone-ocean-1")->level->guid, "level-ocean");
    // A valid guid of the wrong kind finds nothing: bones and bulbs are looked up apart.
    EXPECT_EQ(game->GetBulb("bone-ocean-1"), nullptr);

    LevelAsset& forest = *game->GetLevel("level-forest");
    EXPECT_EQ(forest.GetCheckpointIndex("cp-forest-2"), 1);
    // The cast picks the overload that takes a checkpoint; the line above uses the one that takes
    // a guid.
    EXPECT_EQ(forest.GetCheckpointIndex(static_cast<const CheckpointAsset*>(nullptr)), -1);
    EXPECT_EQ(forest.GetCheckpoint("cp-forest-1")->type, CheckpointType::BEGINNING);
    EXPECT_EQ(forest.GetCheckpoint("cp-forest-2")->part, -1);
    EXPECT_EQ(forest.GetSkinsIndex(game->GetSkin("skin-forest-reward")), 2);
    EXPECT_FALSE(forest.isLevelSplited());
    EXPECT_TRUE(game->GetLevel("level-ocean")->isLevelSplited());
    EXPECT_EQ(game->mainMenu->levelSceneName, "intro");
}

TEST_F(CatalogueTest, AStoredPathNamesTheResourceAfterResourcesLessItsExtension) {
    struct Case {
        const char* stored;
        const char* resource;
    } cases[] = {
        {"Assets/Resources/Skins/Tarvo.prefab", "Skins/Tarvo"},
        {"Skins/Tarvo.json", "Skins/Tarvo"},
        {"Skins/Tarvo", "Skins/Tarvo"},
        {"Assets/Resources/Menu/forest.background.svg", "Menu/forest.background"},
        {"Assets/MyResources/Menu/forest.svg", "Assets/MyResources/Menu/forest"},
        {"Assets/Resources/Levels.v2/Forest", "Levels.v2/Forest"},
    };
    // "Resources" counts only as a whole folder name, so "MyResources" is left alone. Only the
    // last extension goes, which keeps "forest.background", and a dot in a folder such as
    // "Levels.v2" does not count as one.
    for (auto& c : cases)
        EXPECT_EQ(engine::resourcePathOf(c.stored), c.resource) << c.stored;
    // One record, however its path is written.
    auto& resources = world->resources();
    // Compared by address: both spellings must lead to the same object, not to an equal copy.
    EXPECT_EQ(resources.load<SkinAsset>("Assets/Resources/Skins/Forest2.prefab"),
              game->GetSkin("skin-forest-2"));
    EXPECT_EQ(resources.load<LevelAsset>("Assets/Resources/Levels/Forest.asset"),
              game->GetLevel("level-forest"));
}

TEST_F(CatalogueTest, TheLastBoneReportsTheBonesAchievementAndHandsOutTheRewardSkin) {
    playIn("level-forest");
    // Put straight into the slot, which completes the forest's bulbs unnoticed. They are reported
    // when the next collectible is added, even though that is a bone.
    SaveManager::SaveBulb("bulb-forest-1");
    game->SaveAddCollectible(game->GetBone("bone-forest-1"));
    EXPECT_EQ(reported(), std::vector<std::string>{"com.plomvard.zubo2.forestbulbs"});
    EXPECT_EQ(saves(), 1);

    // This bone completes the set, so the reward skin is handed out within the same call. Saves go
    // from 1 to 3. The whole level is not reported yet, as two of its skins are still missing.
    game->SaveAddCollectible(game->GetBone("bone-forest-2"));
    EXPECT_TRUE(SaveManager::HasSkin("skin-forest-reward"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"New skin!"});
    EXPECT_EQ(saves(), 3); // the reward's own save, then the bone's
    EXPECT_EQ(reported(),
              (std::vector<std::string>{"com.plomvard.zubo2.forestbulbs", "com.plomvard.zubo2.forestbones"}));
}

TEST_F(CatalogueTest, EverythingInALevelReportsTheWholeLevel) {
    playIn("level-forest");
    // The reward is owned beforehand, so that the last bone has nothing to hand out.
    for (auto* skin : {"skin-forest-1", "skin-forest-2", "skin-forest-reward"})
        SaveManager::SaveSkin(skin);
    SaveManager::SaveBone("bone-forest-1");
    SaveManager::SaveBulb("bulb-forest-1");
    game->SaveAddCollectible(game->GetBone("bone-forest-2"));
    // The order is part of the check: bones, then bulbs, then the whole level.
    EXPECT_EQ(reported(),
              (std::vector<std::string>{"com.plomvard.zubo2.forestbones", "com.plomvard.zubo2.forestbulbs",
                                        "com.plomvard.zubo2.forestall"}));
    // A reward already owned is not given again and shows no toast, unlike a skin that is added
    // directly.
    EXPECT_TRUE(toasts().empty());
}

TEST_F(CatalogueTest, NoRewardWithoutAnAchievementsRecordForASingleSkinOrForASkinWithoutGuid) {
    playIn("level-ocean");
    game->SaveAddCollectible(game->GetBone("bone-ocean-1"));
    EXPECT_FALSE(SaveManager::HasSkin("skin-ocean-1"));

    // The fairy level's last skin has no guid: it is skipped instead of being handed out without end.
    playIn("level-fairy");
    game->SaveAddCollectible(game->GetBone("bone-fairy-1"));
    EXPECT_EQ(SaveManager::GetSkins().size(), 0u);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(reported().empty());
    // One save for each of the two bones; a reward would have added another.
    EXPECT_EQ(saves(), 2);
}

TEST_F(CatalogueTest, ASkinAlreadyOwnedStillShowsItsToastAndSaves) {
    SkinAsset* skin = game->GetSkin("skin-tarvo");
    EXPECT_TRUE(game->SaveHasCollectible(game->GetBone("bone-forest-1")) == false);
    game->SaveAddCollectible(skin);
    game->SaveAddCollectible(skin);
    EXPECT_TRUE(game->SaveHasCollectible(skin));
    // Adding the skin twice leaves one entry, although toast and save happen both times.
    EXPECT_EQ(SaveManager::GetSkins().size(), 1u);
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_EQ(saves(), 2);
    // Without a loaded level nothing is reported.
    EXPECT_TRUE(reported().empty());
}

TEST_F(CatalogueTest, TheToastTextFollowsTheLanguage) {
    localisation().setLanguage("Czech");
    game->SaveAddCollectible(game->defaultSkin.get());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Nový vzhled!"});
    // Null is passed through and saves nothing: the count below is still the 1 from the default
    // skin.
    EXPECT_EQ(game->SaveAddCollectible(nullptr), nullptr);
    EXPECT_EQ(saves(), 1);
}

class MissingCatalogueTest : public test::CoreFixture {};

TEST_F(MissingCatalogueTest, AWorldWithoutGameDataLogsTheErrorEachTimeItIsAskedFor) {
    start();
    EXPECT_EQ(GameAsset::Instance(), nullptr);
    EXPECT_EQ(GameAsset::Instance(), nullptr);
    // The failure is not remembered: two requests log two errors.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "There is no Game Asset in Resource Folder!"), 2);
    // With no catalogue the totals and the progress come out as zero, and no level pack counts as
    // completed.
    EXPECT_EQ(SaveManager::GetBonesTotal(), 0);
    EXPECT_EQ(SaveManager::UserGameProgress(0), 0.0f);
    EXPECT_FALSE(SaveManager::CompletedFirstLevelPack());
    // These errors were provoked on purpose, so the list is emptied before the fixture is torn
    // down.
    errors.clear();
}

} // namespace
