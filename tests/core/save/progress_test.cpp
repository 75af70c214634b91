/*
 * Tests the progress kept in a save slot: collected guids, statistics, hints, high scores, levels,
 * checkpoints, skins and settings. The tests change the current slot through SaveManager, then
 * read it back through its getters or directly from data(). Those that deal with levels compare
 * the slot with the game's catalogue, so their expected numbers depend on how many checkpoints,
 * hints and skins the catalogue lists.
 */
#include "core/catalogue/game_asset.h"
#include "core/core_fixture.h"
#include "core/save/save_manager.h"
#include "services/highscores/highscore.h"

using namespace zubo;

namespace {

class ProgressTest : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        start(true);
    }
};

TEST_F(ProgressTest, AGuidIsStoredOnceAndAnEmptyOneNever) {
    EXPECT_TRUE(SaveManager::SaveBone("bone-forest-1"));
    EXPECT_FALSE(SaveManager::SaveBone("bone-forest-1"));
    // An empty guid is refused when saving and not found when asked for, so an asset without a
    // guid can't count as collected.
    EXPECT_FALSE(SaveManager::SaveBone(""));
    EXPECT_EQ(SaveManager::GetBones(), std::vector<std::string>{"bone-forest-1"});
    EXPECT_FALSE(SaveManager::HasBone(""));
    // Bones and skins are kept apart, so a guid saved as one is not found as the other.
    EXPECT_FALSE(SaveManager::HasSkin("bone-forest-1"));
}

TEST_F(ProgressTest, CountsReturnTheValueBeforeDistancesTheNewTotal) {
    // The return value is the count before this death: 0, then 1, while the stored total is
    // already 2. Code that needs the new total has to read it from the stats.
    EXPECT_EQ(SaveManager::AddDeath(), 0);
    EXPECT_EQ(SaveManager::AddDeath(), 1);
    EXPECT_EQ(SaveManager::data().stats.deaths, 2);
    EXPECT_EQ(SaveManager::AddVinylSwitch(), 0);
    EXPECT_EQ(SaveManager::AddFeededCoconut(), 0);
    EXPECT_EQ(SaveManager::AddCloudDistance(2.5f), 2.5f);
    EXPECT_EQ(SaveManager::AddCloudDistance(1.0f), 3.5f);
    EXPECT_EQ(SaveManager::AddRiderDistance(0.25f), 0.25f);

    std::vector<int> bulbs;
    // Listeners receive the running total, not the amount added: 2, then 5 after adding 3.
    SaveManager::onSpentBulbChanged().add([&](int total) { bulbs.push_back(total); });
    EXPECT_EQ(SaveManager::AddSpentBulb(2), 2);
    EXPECT_EQ(SaveManager::AddSpentBulb(3), 5);
    EXPECT_EQ(bulbs, (std::vector<int>{2, 5}));
}

TEST_F(ProgressTest, AHintKeepsItsPlaceWhenMoreOfItIsUnlockedAndIsCountedPerLevel) {
    LevelAsset& forest = *GameAsset::Instance()->GetLevel("level-forest");
    EXPECT_EQ(SaveManager::GetHintsInLevel(forest), 0);
    EXPECT_TRUE(SaveManager::SaveHint("hint-forest-2", 1));
    // Saving by asset instead of by guid and count records one unlocked hint.
    EXPECT_TRUE(SaveManager::SaveHint(forest.hints[0].get()));
    // The entry for this guid already exists, so its count rises from 1 to 3 and it stays first in
    // the list.
    EXPECT_TRUE(SaveManager::SaveHint("hint-forest-2", 3));
    EXPECT_FALSE(SaveManager::SaveHint("", 1));
    auto& hints = SaveManager::GetHints();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].ID, "hint-forest-2");
    EXPECT_EQ(hints[0].unlockedHints, 3);
    EXPECT_EQ(hints[1].unlockedHints, 1);
    // Entries are counted, not the hints unlocked inside them, so the result is 2 and not 3 + 1.
    EXPECT_EQ(SaveManager::GetHintsInLevel(forest), 2);
    EXPECT_EQ(SaveManager::GetHintsTotal(), 2);
}

TEST_F(ProgressTest, AHighScoreIsReplacedInPlaceOnlyByABetterOne) {
    Highscore time, points;
    // No order is set for the time score, and by default a lower value is better.
    time.ID = "time";
    points.ID = "points";
    points.order = Highscore::Order::highToLow;
    EXPECT_TRUE(SaveManager::SaveHighscore(time, 5000));
    EXPECT_TRUE(SaveManager::SaveHighscore(points, 10));
    // Equal values count as no improvement: a second 5000 is refused. The cases run in sequence
    // and each builds on the value kept by the one before.
    struct Case {
        const Highscore& score;
        int value;
        bool stored;
        int kept;
    } cases[] = {{time, 6000, false, 5000},
                 {time, 5000, false, 5000},
                 {time, 4000, true, 4000},
                 {points, 9, false, 10},
                 {points, 12, true, 12}};
    for (auto& c : cases) {
        EXPECT_EQ(SaveManager::SaveHighscore(c.score, c.value), c.stored) << c.score.ID << " " << c.value;
        int value = -1;
        EXPECT_TRUE(SaveManager::GetHighscore(c.score.ID, value));
        EXPECT_EQ(value, c.kept);
    }
    // The time entry was replaced where it stood and not appended again, so it is still first
    // after the later changes.
    EXPECT_EQ(SaveManager::data().highscores.front().ID, "time");
    int none = -1;
    EXPECT_FALSE(SaveManager::GetHighscore("laps", none));
    // A miss also overwrites the output with 0, so a caller must go by the returned bool to tell a
    // missing score from a score of 0.
    EXPECT_EQ(none, 0);
}

TEST_F(ProgressTest, LevelsAreFoundOnlyInSlotsThatHoldThem) {
    // The level has not been added to the slot yet. The call logs its message but leaves nothing
    // behind that LevelCompleted could find, so a level has to be added before it is completed.
    SaveManager::SetLevelCompleted("level-ocean");
    EXPECT_FALSE(SaveManager::LevelCompleted("level-ocean"));
    EXPECT_EQ(messages.back(), "[Level completed]: level-ocean");
    SaveManager::AddLevel("level-ocean", "cp-ocean-1");
    EXPECT_TRUE(SaveManager::HasCheckpoint("level-ocean", "cp-ocean-1"));
    EXPECT_FALSE(SaveManager::HasCheckpoint("level-ocean", "cp-forest-1"));
    // Numbers -1 and 3 lie outside the slots 0 to 2, and slot 1 is valid but holds no record. All
    // three give null.
    for (int slot : {-1, 1, 3})
        EXPECT_EQ(SaveManager::GetLevelFromSlot("level-ocean", slot), nullptr) << slot;
    EXPECT_NE(SaveManager::GetLevelFromSlot("level-ocean", 0), nullptr);
}

TEST_F(ProgressTest, ProgressCountsEveryLevelAndCheckpointOfTheCatalogue) {
    // Forest has 2 checkpoints, Ocean 1, the other three none: (3 + 2 + 1 + 1 + 1) parts to reach.
    SaveManager::AddLevel("level-forest", "cp-forest-1");
    EXPECT_FLOAT_EQ(SaveManager::UserGameProgress(0), 1.0f / 8.0f);
    // A slot without a record counts as no progress.
    EXPECT_EQ(SaveManager::UserGameProgress(1), 0.0f);
    SaveManager::UnlockAllLevels();
    // Levels that the unlocking left out have no record and are passed over by the GetLevel check.
    for (auto* level : {"level-forest", "level-ocean", "level-fairy", "level-electric", "level-castle"})
        if (SaveManager::GetLevel(level)) SaveManager::SetLevelCompleted(level);
    // Forest gives 2 checkpoints and its completion, Ocean 1 and its completion: 5 of 8 parts.
    EXPECT_FLOAT_EQ(SaveManager::UserGameProgress(0), 5.0f / 8.0f);
    EXPECT_FALSE(SaveManager::LevelCompleted("level-fairy")); // no checkpoints, so never unlocked
}

TEST_F(ProgressTest, TheFirstLevelPackFailsAsSoonAsOneOfItsLevelsDoes) {
    for (auto* level : {"level-forest", "level-ocean", "level-fairy", "level-electric"}) {
        SaveManager::AddLevel(level);
        SaveManager::SetLevelCompleted(level);
    }
    // Four of the five levels are complete here; the castle is the one still missing.
    EXPECT_FALSE(SaveManager::CompletedFirstLevelPack());
    SaveManager::AddLevel("level-castle");
    SaveManager::SetLevelCompleted("level-castle");
    EXPECT_TRUE(SaveManager::CompletedFirstLevelPack());

    // Skins of the first five levels: Forest's three, Ocean's one and Fairy's two, one without a guid.
    for (auto* skin :
         {"skin-forest-1", "skin-forest-2", "skin-forest-reward", "skin-ocean-1", "skin-fairy-1"})
        SaveManager::SaveSkin(skin);
    // The five skins with guids are saved, but the one without a guid can't be, so the collection
    // stays incomplete.
    EXPECT_FALSE(SaveManager::CollectedAllSkins());
}

TEST_F(ProgressTest, SettingsClampTheEffectLevelsAndTheSkinIsAnnouncedOnlyWhenItChanges) {
    SaveManager::setAntialiasing(7);
    SaveManager::setReflections(-2);
    EXPECT_EQ(SaveManager::antialiasing(), 3);
    EXPECT_EQ(SaveManager::reflections(), 0);

    std::vector<std::string> selected;
    SaveManager::OnSelectedSkinChanged().add([&](std::string guid) { selected.push_back(guid); });
    SaveManager::SelectSkin("skin-tarvo");
    SaveManager::SelectSkin("skin-tarvo");
    // A null asset clears the selection, which is announced as an empty guid. The cast picks the
    // overload that takes an asset.
    SaveManager::SelectSkin(static_cast<const SkinAsset*>(nullptr));
    EXPECT_EQ(selected, (std::vector<std::string>{"skin-tarvo", ""}));
    EXPECT_EQ(SaveManager::selectedSkin(), "");
}

TEST_F(ProgressTest, TheFirstCheckpointsCanBeUnlockedFromTheCatalogue) {
    SaveData& slot = SaveManager::data();
    slot.UnlockFirstCheckpointInEveryLevel();
    ASSERT_EQ(slot.unlockedLevels.size(), 2u); // only Forest and Ocean have checkpoints
    EXPECT_EQ(slot.unlockedLevels[1].unlockedStages.front().ID, "cp-ocean-1");
    // The list is replaced and not added to: the two levels from before shrink to Forest alone.
    slot.UnlockFirstLevelCheckpoint();
    ASSERT_EQ(slot.unlockedLevels.size(), 1u);
    EXPECT_EQ(slot.unlockedLevels[0].ID, "level-forest");
    EXPECT_EQ(slot.unlockedLevels[0].unlockedStages.front().ID, "cp-forest-1");
}

} // namespace
