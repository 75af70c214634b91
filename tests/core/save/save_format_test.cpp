/*
 * Fixes the exact text in which saves are stored and the way stored text is read back. The tests
 * either build a slot, save it and start again, or put handwritten text into the store before
 * SaveManager first reads it. Text of the wrong shape makes a record unreadable and gives a
 * warning, while numbers that are merely out of range are corrected silently. Stored saves depend
 * on these texts, so a changed key, order or default shows up here.
 */
#include "core/core_fixture.h"
#include "core/save/record_format.h"
#include "core/save/save_manager.h"
#include "core/save/save_utility.h"

#include <gmock/gmock.h>

using namespace zubo;
using ::testing::HasSubstr;

namespace {

// Compared character by character, so the order of the keys and the missing spaces matter as much
// as the values.
constexpr const char* defaultGlobal =
    R"({"vsync":true,"fullscreen":true,"resolution":-1,"currentSlot":0,"showRateUsPopup":true,)"
    R"("useEveryPlay":false,"useCamera":false,"useMicrophone":false})";

// The graphics value 3 is AUTO, which a new slot starts with. A record read from text without
// settings gets HIGH instead. Floats keep a decimal part even when whole, as in 1.0 and 20.0.
constexpr const char* newSlot0 =
    R"({"ID":0,"avatarID":0,"characterID":0,"lastLoginEmail":"","useFacebook":true,)"
    R"("stats":{"deaths":0,"cloudDistance":0.0,"riderDistance":0.0,"vinylSwitchs":0,"feededCoconuts":0,)"
    R"("openedEasterEggs":[]},)"
    R"("settings":{"language":"","musicVolume":1.0,"soundVolume":1.0,"cursorSensitivity":20.0,)"
    R"("recordService":"","postprocess":false,"reflections":0,"antialiasing":0,"graphics":3,)"
    R"("motionControl":true},)"
    R"("selectedSkin":"","unlockedLevels":[],"hints":[],"bones":[],"bulbs":[],"skins":[],"highscores":[],)"
    R"("achievements":[],"spentBulbs":0,"spentBones":0})";

class SaveFormatTest : public test::CoreFixture {};

TEST_F(SaveFormatTest, FirstStartStoresTheDefaultGlobalAndANewSlotZeroInTheirExactText) {
    start();
    SaveManager::Init();
    // The global settings are stored by Init alone, before any call to Save.
    EXPECT_EQ(SaveUtility::GetString("save_data_global").value_or(""), defaultGlobal);
    EXPECT_FALSE(SaveManager::UserExists(1));
    SaveManager::Save();
    // Save goes through all three slots, and each one without a record gives a warning. Slot 0 has
    // a record and is written.
    EXPECT_EQ(warned("SaveManager, Save, Serialization Failed!, slot: 1"), 1);
    EXPECT_EQ(warned("SaveManager, Save, Serialization Failed!, slot: 2"), 1);

    // Starting again shows what really reached the store and not what the first run held in
    // memory.
    start();
    EXPECT_EQ(SaveUtility::GetString("save_data_global").value_or(""), defaultGlobal);
    EXPECT_EQ(SaveUtility::GetString("save_data_0").value_or(""), newSlot0);
    EXPECT_FALSE(SaveUtility::HasKey("save_data_1"));
}

TEST_F(SaveFormatTest, ASlotComesBackWholeAfterARestart) {
    start();
    SaveData& slot = SaveManager::data();
    // Neither 0.1 nor 1234.5678 is exact in binary, so equality after the restart shows that
    // enough digits are written to restore the same float.
    slot.stats.cloudDistance = 0.1f;
    slot.stats.riderDistance = 1234.5678f;
    slot.settings.musicVolume = 0.3f;
    slot.settings.language = "Čeština \"quoted\"";
    slot.selectedSkin = "skin-forest-1";
    // AddLevel returns the level's record by reference. The next call, for the same level, adds a
    // second stage to that record and must leave the completed flag set.
    SaveManager::AddLevel("level-forest", "cp-forest-1").completed = true;
    SaveManager::AddLevel("level-forest", "cp-forest-2");
    SaveManager::SaveHint("hint-forest-1", 2);
    slot.highscores.emplace_back("time", 6123);
    SaveManager::SaveAchievement("com.plomvard.zubo2.firststeps");
    std::string before = SaveManager::serializeSaveData(&slot).value();
    // The shortest text that gives the float back is expected, not its longer expansion
    // 0.100000001.
    EXPECT_THAT(before, HasSubstr(R"("cloudDistance":0.1,)"));
    SaveManager::Save();

    start();
    SaveData& back = SaveManager::data();
    EXPECT_EQ(SaveManager::serializeSaveData(&back).value(), before);
    EXPECT_EQ(back.stats.cloudDistance, 0.1f);
    EXPECT_EQ(back.stats.riderDistance, 1234.5678f);
    EXPECT_EQ(back.settings.musicVolume, 0.3f);
    EXPECT_EQ(back.settings.language, "Čeština \"quoted\"");
    ASSERT_NE(SaveManager::GetLevel("level-forest"), nullptr);
    EXPECT_EQ(SaveManager::GetLevel("level-forest")->unlockedStages.size(), 2u);
    EXPECT_TRUE(SaveManager::LevelCompleted("level-forest"));
}

TEST_F(SaveFormatTest, NonFiniteNumbersAreNeverWritten) {
    start();
    // JSON has no notation for infinity or NaN, so a value written as such would make the slot
    // unreadable at the next start. The text gets 0.0 instead.
    SaveManager::AddCloudDistance(std::numeric_limits<float>::infinity());
    SaveManager::data().settings.soundVolume = std::nanf("");
    std::string text = SaveManager::serializeSaveData(&SaveManager::data()).value();
    EXPECT_THAT(text, HasSubstr(R"("cloudDistance":0.0)"));
    EXPECT_THAT(text, HasSubstr(R"("soundVolume":0.0)"));
}

TEST_F(SaveFormatTest, ReadingMatchesKeysAndLeavesWhatIsMissingAtItsDefault) {
    start();
    // The text mixes an unknown key with nested content, a null string, a null list entry and a
    // level without stages. It must be in the store before Init, which reads the slots.
    SaveUtility::SetString("save_data_1", R"({"ID": 1, "futureField": {"x": [1, 2]}, "selectedSkin": null,
        "unlockedLevels": [null, {"ID": "level-forest"}], "bones": ["bone-forest-1"]})");
    SaveManager::Init();
    ASSERT_TRUE(SaveManager::UserExists(1));
    SaveManager::setCurrentUser(1);
    SaveData& slot = SaveManager::data();
    EXPECT_EQ(slot.ID, 1);
    // The key is missing from the text, so the default true stays.
    EXPECT_TRUE(slot.useFacebook);
    // A text without settings gets the settings of a record made without arguments.
    EXPECT_EQ(slot.settings.graphics, GraphicsSettings::HIGH);
    EXPECT_EQ(slot.settings.cursorSensitivity, 20.0f);
    EXPECT_TRUE(SaveManager::HasBone("bone-forest-1"));

    LevelData* level = SaveManager::GetLevel("level-forest");
    ASSERT_NE(level, nullptr);
    // A stage that has not been reached gives null, and asking for it does not create it.
    EXPECT_EQ(level->GetLevelStageData("cp-forest-1"), nullptr);
    level->AddLevelStageData("cp-forest-1");
    EXPECT_EQ(level->unlockedStages.size(), 1u);
    // Unknown keys are skipped, not carried along, so they vanish when the slot is next written.
    EXPECT_THAT(*SaveManager::serializeSaveData(&slot), ::testing::Not(HasSubstr("futureField")));
}

TEST_F(SaveFormatTest, AStageAlreadyReachedIsReturnedAndTheOrderKept) {
    LevelData level("level-forest");
    // This reference is held while more stages are added. The list must therefore keep its
    // elements in place as it grows, which a plain vector of values would not do.
    LevelStageData& first = level.AddLevelStageData("cp-1");
    level.AddLevelStageData("cp-2");
    EXPECT_EQ(&level.AddLevelStageData("cp-1"), &first);
    level.AddLevelStageData("cp-3");
    ASSERT_EQ(level.unlockedStages.size(), 3u);
    EXPECT_EQ(level.unlockedStages[0].ID, "cp-1");
    EXPECT_EQ(level.unlockedStages[2].ID, "cp-3");
    EXPECT_EQ(first.ID, "cp-1"); // still valid after the array grew
}

TEST_F(SaveFormatTest, AnUnreadableSlotIsWarnedAboutAndLeavesTheOtherSlotsWhole) {
    // Each text breaks a different rule: no JSON at all, a wrong top level, a wrong type for a
    // field or list element, a fraction or a too large number for an integer, a number for a bool,
    // one beyond the range of a float (about 3.4e38), and an object in place of a list.
    const char* damaged[] = {
        "not json at all",
        "[1, 2]",
        R"({"ID": "one"})",
        R"({"stats": 5})",
        R"({"bones": [1]})",
        R"({"ID": 1.5})",
        R"({"ID": 1e20})",
        R"({"useFacebook": 1})",
        R"({"stats": {"cloudDistance": 1e300}})",
        R"({"unlockedLevels": [{"ID": "a", "unlockedStages": {"ID": "b"}}]})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        warnings.clear();
        start();
        // Slot 0 is valid and holds a bone, which shows that the failure of slot 1 does not stop
        // the other slot from loading.
        SaveUtility::SetString("save_data_0", R"({"ID": 0, "bones": ["kept"]})");
        SaveUtility::SetString("save_data_1", text);
        SaveManager::Init();
        EXPECT_EQ(warned("SaveManager, Load, Deserialization Failed!, slot: 1, Exception: "), 1);
        EXPECT_FALSE(SaveManager::UserExists(1));
        EXPECT_TRUE(SaveManager::HasBone("kept"));
        // The bad text stays until that slot is written again.
        SaveManager::Save();
        EXPECT_EQ(SaveUtility::GetString("save_data_1").value_or(""), text);
        // Empties the store so that the next text does not meet the slots of this one.
        SaveUtility::DeleteAll();
    }
}

TEST_F(SaveFormatTest, AnUnreadableCurrentSlotStartsAfreshAndIsOverwrittenAtTheNextSave) {
    start();
    // The text breaks off in the middle of the object.
    SaveUtility::SetString("save_data_0", "{\"ID\": 0, ");
    SaveManager::Init();
    EXPECT_EQ(warned("SaveManager, Load, Deserialization Failed!, slot: 0"), 1);
    EXPECT_TRUE(SaveManager::data().bones.empty());
    SaveManager::Save();
    // Unlike a damaged slot that is not in use, the current one gets a new record at once. The
    // next save writes that record, and the damaged text is gone for good.
    EXPECT_EQ(SaveUtility::GetString("save_data_0").value_or(""), newSlot0);
}

TEST_F(SaveFormatTest, AnUnreadableGlobalTextGivesTheDefaultsWrittenBackAtOnce) {
    start();
    // One field of the wrong type discards the whole text, not just that field.
    SaveUtility::SetString("save_data_global", R"({"vsync": "yes"})");
    // No Init comes first: asking for the current slot is enough to load the global settings and
    // repair them.
    EXPECT_EQ(SaveManager::CurrentUser(), 0);
    EXPECT_EQ(warned("SaveManager, InitGlobalSettingsData, Deserialization Failed! Exception: "), 1);
    EXPECT_EQ(SaveUtility::GetString("save_data_global").value_or(""), defaultGlobal);
}

TEST_F(SaveFormatTest, NumbersOutOfRangeAreBroughtIntoRange) {
    start();
    SaveUtility::SetString("save_data_global", R"({"currentSlot": 7, "somethingElse": true})");
    // These values have the right types and fit them, so the slot is accepted and each one is
    // moved to the nearest limit: reflections 9 becomes 3, antialiasing -4 becomes 0 and
    // musicVolume 5 becomes 1.
    SaveUtility::SetString("save_data_2",
                           R"({"ID": 2, "settings": {"reflections": 9, "antialiasing": -4, "graphics": 12,
            "musicVolume": 5, "soundVolume": -1}})");
    EXPECT_EQ(SaveManager::CurrentUser(), 2);
    EXPECT_EQ(SaveManager::reflections(), 3);
    EXPECT_EQ(SaveManager::antialiasing(), 0);
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::CUSTOM);
    EXPECT_EQ(SaveManager::musicVolume(), 1.0f);
    EXPECT_EQ(SaveManager::soundVolume(), 0.0f);
    // The corrected slot number is written back, so 7 does not remain in the store.
    EXPECT_THAT(SaveUtility::GetString("save_data_global").value_or(""), HasSubstr(R"("currentSlot":2,)"));
    EXPECT_TRUE(warnings.empty());
}

} // namespace
