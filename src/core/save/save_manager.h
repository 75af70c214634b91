#pragma once
// The save system: three slot records and the installation's settings, read from the preference store on
// first use and written back by Save. Changes stay in memory until the next Save. Also the operations on the
// current slot's progress, collectables, hints, high scores, statistics and settings, and the calendar
// checks of the seasonal switches.

#include "core/save/global_settings_data.h"
#include "core/save/save_data.h"
#include "engine/base/event.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zubo {

class AutoSave;
class LevelAsset;
class SkinAsset;
class BoneAsset;
class BulbAsset;
class HintAsset;
class Achievement;
class Highscore;

class SaveManager {
public:
    static constexpr int SAVE_SLOT_COUNT = 3;
    static constexpr const char* SAVE_DATA_GLOBAL_KEY = "save_data_global";
    static constexpr const char* SAVE_DATA_KEY = "save_data_";

    /// Debug switch of the debug tools; never stored.
    static bool debugMode();
    static void setDebugMode(bool on);

    static engine::Event<int>& OnCurrentUserChanged();
    /// The new selected skin's guid, empty for the default skin.
    static engine::Event<std::string>& OnSelectedSkinChanged();
    static engine::Event<int>& onSpentBulbChanged();
    static engine::Event<int>& onSpentBoneChanged();

    // Storage.
    /// Starts the system on first use: loads the slots and makes the AutoSave object.
    static void Init();
    static GlobalSettingsData& globalSettings();
    /// The current slot's record. Throws MissingReference when the current slot was deleted and not loaded
    /// again.
    static SaveData& data();
    static int CurrentUser();
    /// Selects a slot (clamped to 0..2); another slot than the current one saves and is announced.
    static void setCurrentUser(int slot);
    static bool UserExists(int slot);
    static void Load();
    static void LoadFromSlot(int slot);
    static void Save();
    static void SaveToSlot(int slot);
    /// The record's JSON text, or none when it cannot be written.
    static std::optional<std::string> serializeSaveData(const SaveData* record);
    static void InitGlobalSettingsData();
    static void SaveGlobalSettingsData();
    /// Forgets a slot and removes its key; the removal reaches the disk with the next Save.
    static void DeleteSlot(int slot);
    static void DeleteAll();
    static AutoSave& CreateAutoSave();
    /// Hooks for a save kept online; this game keeps its saves on the device only, so they do nothing.
    static void SaveToParse() {}
    static void UpdateSlotsInternal(const std::string& /*text*/) {}

    // Per-slot settings; writing stores without saving.
    static const std::string& selectedSkin();
    static float musicVolume();
    static void setMusicVolume(float volume);
    static float soundVolume();
    static void setSoundVolume(float volume);
    static bool postprocess();
    static void setPostprocess(bool on);
    static int antialiasing();
    static void setAntialiasing(int level); ///< clamped to 0..3
    static int reflections();
    static void setReflections(int level); ///< clamped to 0..3
    static bool motionControl();
    static void setMotionControl(bool on);
    static const std::string& CurrentLanguage();
    static void setCurrentLanguage(const std::string& language);
    static GraphicsSettings GraphicsDetail();
    static void setGraphicsDetail(GraphicsSettings detail);
    static int AvatarID();
    static void setAvatarID(int id);
    static int CharacterID();
    static void setCharacterID(int id);
    static const std::string& RecordService();
    static void setRecordService(const std::string& service);
    static bool useEveryPlay() { return false; }
    static void EnableFacebook(bool on);

    // Sets of guids and ids.
    static bool HasGUID(const std::vector<std::string>& set, const std::string& guid);
    /// Appends the guid unless it is empty or already there; true when it was added.
    static bool SaveGUID(std::vector<std::string>& set, const std::string& guid);
    static bool SaveSkin(const SkinAsset* skin);
    static bool SaveSkin(const std::string& guid);
    static bool HasSkin(const SkinAsset* skin);
    static bool HasSkin(const std::string& guid);
    static bool SaveBulb(const BulbAsset* bulb);
    static bool SaveBulb(const std::string& guid);
    static bool HasBulb(const BulbAsset* bulb);
    static bool HasBulb(const std::string& guid);
    static bool SaveBone(const BoneAsset* bone);
    static bool SaveBone(const std::string& guid);
    static bool HasBone(const BoneAsset* bone);
    static bool HasBone(const std::string& guid);
    static bool SaveAchievement(const Achievement* achievement);
    static bool SaveAchievement(const std::string& id);
    static bool HasAchievement(const Achievement* achievement);
    static bool HasAchievement(const std::string& id);
    static std::vector<std::string>& GetSkins();
    static std::vector<std::string>& GetBulbs();
    static std::vector<std::string>& GetBones();
    static std::vector<std::string>& GetAchievements();
    static std::deque<HintData>& GetHints();

    // Counting what the slot holds of the catalogue.
    static int GetBonesInLevel(const LevelAsset& level);
    static int GetBulbsInLevel(const LevelAsset& level);
    static int GetSkinsInLevel(const LevelAsset& level);
    static int GetHintsInLevel(const LevelAsset& level);
    static int GetBonesTotal();
    static int GetBulbsTotal();
    static int GetSkinsTotal();
    static int GetHintsTotal();

    // Spending; each returns the new total and announces it.
    static int AddSpentBulb(int count);
    static int GetSpentBulbs();
    static int AddSpentBone(int count);
    static int GetSpentBones();

    /// None selects the default skin.
    static void SelectSkin(const SkinAsset* skin);
    static void SelectSkin(const std::string& guid);

    // Hints.
    static bool SaveHint(const HintAsset* hint);
    static bool SaveHint(const std::string& guid, int unlockedHints);
    static bool HasHint(const HintAsset* hint);
    static bool HasHint(const std::string& guid);
    static HintData* GetHint(const HintAsset* hint);
    static HintData* GetHint(const std::string& guid);

    // Levels and checkpoints.
    static LevelData* GetLevelFromSlot(const std::string& level, int slot);
    static LevelData* GetLevel(const std::string& level);
    static LevelData& AddLevel(const std::string& level);
    static LevelData& AddLevel(const std::string& level, const std::string& checkpoint);
    static bool HasCheckpoint(const std::string& level, const std::string& checkpoint);
    static void SetLevelCompleted(const std::string& level);
    static bool LevelCompleted(const std::string& level);
    static void UnlockAllLevels();
    /// Share of the catalogue's levels and checkpoints a slot has reached, 0..1.
    static float UserGameProgress(int slot);

    // The first level pack: the catalogue's first five levels.
    static bool CompletedFirstLevelPack();
    static bool CollectedAllSkins();
    static bool ClearedFirstLevelPack();

    // High scores.
    static bool SaveHighscore(const Highscore& highscore, int value);
    static bool GetHighscore(const std::string& id, int& score);
    static bool HasHighscore(const Highscore& highscore);

    // Statistics. The counts return the value before the increment, the distances the new total.
    static int AddDeath();
    static float AddCloudDistance(float distance);
    static float AddRiderDistance(float distance);
    static int AddVinylSwitch();
    static int AddFeededCoconut();

    // Calendar checks on the device's local date.
    static bool isJanuaryHoliday();
    static bool isFebruaryHoliday();
    static bool isMarchHoliday();
    static bool isEaster();
    static bool isHalloween();
    static bool isThanksGivings();
    static bool isIndependeceDay();
    static bool isBlackFriday();
    static bool isChristmas();
    static bool isNewYear();

private:
    /// A slot's record, or null when the slot is out of range or holds none.
    static SaveData* slotRecord(int slot);
};

} // namespace zubo
