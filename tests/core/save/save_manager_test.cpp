/*
 * Tests the life of the save slots: selecting, saving, deleting and loading them, the automatic
 * save, and the language each slot keeps. The tests look at both the record in memory and the
 * stored keys, because many of the rules are about when one reaches the other. Calling start()
 * again stands for a restart of the game, after which only what was stored remains.
 */
#include "core/core_fixture.h"
#include "core/language/language.h"
#include "core/save/auto_save.h"
#include "core/save/save_manager.h"
#include "core/save/save_utility.h"
#include "engine/host/preference_store.h"

#include <algorithm>

using namespace zubo;

namespace {

class SaveManagerTest : public test::CoreFixture {
protected:
    /// Whether the flushed store holds the key: what a restart would find.
    bool onDisk(const std::string& key) {
        // Saves are written on the store's own thread.
        engine::world().host().preferences().finishWriting();
        // A second store opened on the same folder sees what was written there, so a key that the
        // running game holds only in memory does not count.
        engine::PreferenceStore disk(folder);
        return disk.hasKey(key);
    }
};

TEST_F(SaveManagerTest, SelectingASlotClampsTheNumber) {
    struct Case {
        int asked, selected;
    } cases[] = {{5, 2}, {-1, 0}, {1, 1}};
    // Slot numbers run from 0 to 2, and a number outside goes to the nearer end: 5 selects 2 and
    // -1 selects 0.
    for (auto c : cases) {
        start();
        SaveManager::setCurrentUser(c.asked);
        EXPECT_EQ(SaveManager::CurrentUser(), c.selected) << c.asked;
        EXPECT_EQ(SaveManager::data().ID, c.selected);
    }
}

TEST_F(SaveManagerTest, SelectingAnotherSlotSavesAndAnnouncesItTheSameSlotNeither) {
    start();
    std::vector<int> announced;
    SaveManager::OnCurrentUserChanged().add([&](int slot) { announced.push_back(slot); });
    // Slot 0 is already selected, so this must neither write nor announce anything.
    SaveManager::setCurrentUser(0);
    EXPECT_FALSE(onDisk("save_data_0"));
    EXPECT_TRUE(announced.empty());

    SaveManager::setCurrentUser(2);
    EXPECT_EQ(announced, std::vector<int>{2});
    // The change stores both the slot being left and the one being entered. Slot 1 was never
    // entered and has no key.
    EXPECT_TRUE(onDisk("save_data_0"));
    EXPECT_TRUE(onDisk("save_data_2"));
    EXPECT_FALSE(onDisk("save_data_1"));

    start();
    // The selected slot is stored as well, so the restart comes back to 2 and not to 0.
    EXPECT_EQ(SaveManager::CurrentUser(), 2);
}

TEST_F(SaveManagerTest, DeletingAnotherSlotThenSavingAndLoadingKeepsWhatTheCurrentSlotHadNotSaved) {
    start();
    // Entering slot 1 and leaving it again gives it a stored record that can be deleted below.
    SaveManager::setCurrentUser(1);
    SaveManager::setCurrentUser(0);
    ASSERT_TRUE(onDisk("save_data_1"));
    // These two changes exist only in memory when the deletion begins.
    SaveManager::SaveAchievement("com.plomvard.zubo2.unsaved");
    SaveManager::AddDeath();

    // The slot screen's sequence.
    SaveManager::DeleteSlot(1);
    // Save has to come before Load, which would otherwise bring back the older text of slot 0 and
    // lose the death and the achievement. Slot 1 has lost its record, so this does not store it
    // again.
    SaveManager::Save();
    SaveManager::Load();

    EXPECT_TRUE(SaveManager::HasAchievement("com.plomvard.zubo2.unsaved"));
    EXPECT_EQ(SaveManager::data().stats.deaths, 1);
    EXPECT_FALSE(SaveManager::UserExists(1));
    EXPECT_FALSE(onDisk("save_data_1"));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "[DELETING SLOT: save_data_1]"), 1);
}

TEST_F(SaveManagerTest, DeletingTheCurrentSlotLeavesItWithANewRecord) {
    start();
    SaveManager::SaveBone("bone-forest-1");
    SaveManager::Save();
    SaveManager::DeleteSlot(0);
    SaveManager::Save();
    // Loading gives the current slot a new record in place of the deleted one, with AUTO graphics
    // as on a first start.
    SaveManager::Load();
    EXPECT_TRUE(SaveManager::GetBones().empty());
    EXPECT_EQ(SaveManager::data().settings.graphics, GraphicsSettings::AUTO);
}

TEST_F(SaveManagerTest, DeletingASlotWithoutAKeyOrOutOfRangeChangesNothingElse) {
    start();
    SaveManager::Init();
    // Slot 2 has no key, so nothing is deleted and no deletion message appears. A number outside
    // the range, as below, is logged as an error.
    SaveManager::DeleteSlot(2);
    EXPECT_TRUE(messages.empty());
    SaveManager::DeleteSlot(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "SaveManager, DeleteSlot: there is no slot 3");
    errors.clear();
    EXPECT_TRUE(SaveManager::UserExists(0));
}

TEST_F(SaveManagerTest, TheCurrentSlotReadAfterItWasDeletedIsAnErrorNotACrash) {
    start();
    SaveManager::Init();
    SaveManager::DeleteSlot(0);
    // After the deletion no record exists until Load makes one. Reading in between throws and does
    // not create one silently.
    EXPECT_THROW(SaveManager::data(), engine::MissingReference);
}

TEST_F(SaveManagerTest, DeleteAllStartsOverOnAnEmptyStore) {
    start();
    // A key that belongs to no slot, to show that the whole store is emptied.
    SaveUtility::SetInt("ZUBODLCMAN", 1);
    SaveManager::setCurrentUser(2);
    SaveManager::DeleteAll();
    EXPECT_FALSE(SaveUtility::HasKey("ZUBODLCMAN"));
    EXPECT_EQ(SaveManager::CurrentUser(), 0);
    EXPECT_TRUE(SaveManager::UserExists(0));
    EXPECT_FALSE(SaveManager::UserExists(2));
    // The global settings are there again because they are written anew with their defaults.
    EXPECT_TRUE(SaveUtility::HasKey("save_data_global"));
}

TEST_F(SaveManagerTest, TheAutoSaveSavesWhenTheGameGoesToTheBackgroundOrQuitsButNotOnResume) {
    start();
    SaveManager::Init();
    engine::Object* autoSave = world->findObject("AutoSave");
    ASSERT_NE(autoSave, nullptr);
    EXPECT_NE(autoSave->component<AutoSave>(), nullptr);
    // The object lives in the persistent scene, so it is still there to save after the game
    // changes scenes.
    EXPECT_EQ(&autoSave->scene(), &world->persistentScene());

    // False means that the game resumes, and nothing may be stored then.
    world->onPause.raise(false);
    EXPECT_FALSE(onDisk("save_data_0"));
    world->onPause.raise(true);
    EXPECT_TRUE(onDisk("save_data_0"));

    // Added after the save on pause, so the restart can find the bone only if quitting saved too.
    SaveManager::SaveBone("bone-forest-1");
    world->requestQuit();
    start();
    EXPECT_TRUE(SaveManager::HasBone("bone-forest-1"));
}

TEST_F(SaveManagerTest, EachSlotKeepsItsLanguageAcrossASlotChange) {
    start();
    Language::SwitchLanguage("Czech");
    SaveManager::setCurrentUser(1);
    // The new slot has none yet and takes the language in use.
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech");
    // The language goes into the slot selected at that moment, so this changes slot 1 and leaves
    // Czech in slot 0.
    Language::SwitchLanguage("English");
    SaveManager::setCurrentUser(0);
    // Selecting a slot also switches the game to the language stored in it.
    EXPECT_EQ(localisation().currentLanguage(), "Czech");
    SaveManager::setCurrentUser(1);
    EXPECT_EQ(localisation().currentLanguage(), "English");
}

} // namespace
