/*
 * Checks the pause screen's counts of bones, skins and bulbs and the reward it offers for finding
 * bones. The fixture builds the screen by hand and lists its own bones and skins in the level; the
 * tests then change the saves and refresh the numbers, either by calling OnCanvasEnable or by
 * really showing the screen. Saving something does not alter the labels until such a refresh.
 */
#include "core/scene/level_fixture.h"

#include "core/catalogue/bone_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/render/texture.h"
#include "menus/screens/menu_pause_stats.h"

namespace flow_test {
namespace {

using zubo::MenuPauseStats;
using zubo::SaveManager;

/// The meadow with three bones and up to two skins listed, and the pause screen's numbers over it.
class MenuPauseStatsTest : public LevelTest {
protected:
    MenuPauseStatsTest() {
        // The level only refers to these bones; the fixture owns them, so the destructor has to
        // take them out of the list again.
        for (int i = 0; i < 3; ++i) {
            bones[i].guid = "bone-meadow-" + std::to_string(i);
            root->Level()->bones.emplace_back(&bones[i]);
        }
        for (int i = 0; i < 2; ++i) {
            skins[i].guid = "skin-meadow-" + std::to_string(i);
            // One small picture for each skin, so that a test can tell by its address whose
            // thumbnail is shown. The array keeps the pictures alive, since the skin just points
            // at them.
            thumbnails[i] = engine::Picture::fromPixels(1, 1, {0xffffffffu});
            skins[i].thumbnail.reset(thumbnails[i].get());
        }
        engine::Object& screen = world.create("Pause");
        // Stays inactive until a test activates it, so the component does not start before its
        // labels are set.
        screen.setActive(false);
        screen.add<engine::Canvas>();
        auto& control = screen.add<zubo::CanvasControl>();
        control.canvas.reset(screen.component<engine::Canvas>());
        stats = &screen.add<MenuPauseStats>();
        stats->canvasControl.reset(&control);
        stats->skinCountLabel.reset(&label("Skins", screen));
        stats->boneCountLabel.reset(&label("Bones", screen));
        stats->bulbCountLabel.reset(&label("Bulbs", screen));
        // The price label and the skin's image are children of this object, so switching it off
        // hides them together.
        engine::Object& reward = world.create("Reward", screen);
        stats->skinReward.reset(&reward);
        stats->maxSkinRewardLabel.reset(&label("Most", reward));
        stats->skinImage.reset(&world.create("Skin", reward).add<engine::Image>());
        pause = &control;
        pauseObject = &screen;
    }
    // The bones and skins are members and go right after this body; the lists must be emptied
    // first or the level would be left with dangling references.
    ~MenuPauseStatsTest() override {
        root->Level()->bones.clear();
        root->Level()->skins.clear();
    }
    engine::Text& label(const char* name, engine::Object& parent) {
        return world.create(name, parent).add<engine::Text>();
    }

    zubo::BoneAsset bones[3];
    zubo::SkinAsset skins[2];
    std::shared_ptr<engine::Picture> thumbnails[2];
    // These three point at objects owned by the world and must not be deleted here.
    MenuPauseStats* stats = nullptr;
    zubo::CanvasControl* pause = nullptr;
    engine::Object* pauseObject = nullptr;
};

TEST_F(MenuPauseStatsTest, TheBoneRewardShowsOnlyWhileItCanStillBeEarned) {
    struct Case {
        const char* what;
        int skins, bonesFound;
        zubo::SceneManager::GameType type;
        bool open;
    };
    // The reward needs a second skin, a bone still to be found and a run that is not a challenge.
    // Each closed case breaks just one of these conditions.
    const Case cases[] = {
        {"two skins, a bone to find", 2, 2, zubo::SceneManager::GameType::STANDARD, true},
        {"one skin: nothing to earn", 1, 1, zubo::SceneManager::GameType::STANDARD, false},
        {"every bone found", 2, 3, zubo::SceneManager::GameType::STANDARD, false},
        {"the challenge", 2, 1, zubo::SceneManager::GameType::CHALLENGE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one world and one save, so what the case before left is removed.
        // Otherwise the two bones of the first case would still count in the second, which expects
        // one.
        SaveManager::GetBones().clear();
        root->Level()->skins.clear();
        for (int i = 0; i < c.skins; ++i)
            root->Level()->skins.emplace_back(&skins[i]);
        for (int i = 0; i < c.bonesFound; ++i)
            SaveManager::SaveBone(&bones[i]);
        SceneManager::gameType = c.type;
        // Called directly while the screen is inactive, so the result comes from this method
        // alone.
        stats->OnCanvasEnable();
        EXPECT_EQ(stats->boneCountLabel->text(), std::to_string(c.bonesFound) + "/3");
        EXPECT_EQ(stats->skinCountLabel->text(), "0/" + std::to_string(c.skins));
        // activeSelf reads the object's own flag and ignores its parents, so the check works under
        // an inactive screen.
        EXPECT_EQ(stats->skinReward->activeSelf(), c.open);
        // The thumbnail is that of the second skin, index 1. In the closed cases the image must be
        // empty again, although the first case has filled it.
        EXPECT_EQ(stats->skinImage->picture.get(), c.open ? thumbnails[1].get() : nullptr);
        if (c.open) {
            // The price is the level's number of bones, 3, and not the 2 found so far.
            EXPECT_EQ(stats->maxSkinRewardLabel->text(), "3 x");
        }
    }
}

TEST_F(MenuPauseStatsTest, TheNumbersAreWrittenAtStartAndEachTimeTheScreenShowsAgain) {
    pauseObject->setActive(true);
    frame();
    EXPECT_EQ(stats->boneCountLabel->text(), "0/3");
    SaveManager::SaveBone(&bones[0]);
    // Hiding and showing again is enough to rewrite the label; no frame runs in between.
    pause->hide();
    pause->unhide();
    EXPECT_EQ(stats->boneCountLabel->text(), "1/3");
}

TEST_F(MenuPauseStatsTest, MoreBulbsSpentThanFoundShowsNoneLeft) {
    // With no bulb found, 0 - 3 would be -3; the label must stop at 0.
    SaveManager::AddSpentBulb(3);
    stats->OnCanvasEnable();
    EXPECT_EQ(stats->bulbCountLabel->text(), "0");
}

} // namespace
} // namespace flow_test
