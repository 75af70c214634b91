// The operations on the current slot's progress, collectables, hints, high scores, statistics and settings.
// None of them saves.

#include "core/catalogue/bone_asset.h"
#include "core/catalogue/bulb_asset.h"
#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "puzzles/hints/hint_asset.h"
#include "services/achievements/achievement.h"
#include "services/highscores/highscore.h"

#include <algorithm>

namespace zubo {

namespace {

constexpr int FIRST_LEVEL_PACK = 5;

SaveSettingsData& settings() {
    return SaveManager::data().settings;
}

template <class T> const std::string& guidOf(const T* record) {
    // A null record needs a reference that outlives the call, hence the static string: a local one
    // would dangle. The set and hint functions treat an empty guid as nothing to save or find, so
    // they accept null assets through this.
    static const std::string none;
    return record ? record->guid : none;
}

/// How many present entries of a level's list the slot's set holds.
template <class T>
int countHeld(const std::vector<engine::Ref<T>>& list, const std::vector<std::string>& held) {
    if (held.empty()) return 0;
    int count = 0;
    // Walks the level's list, not the held set, so guids held from other levels do not count. A
    // list of three with one null entry and one of the others held gives 1.
    for (auto& entry : list)
        if (entry && SaveManager::HasGUID(held, entry->guid)) ++count;
    return count;
}

/// The sum of a per-level count over the catalogue's levels.
int overLevels(int (*perLevel)(const LevelAsset&)) {
    // Only what the catalogue lists is counted: a held guid that no level names adds nothing, and
    // one that two levels name adds twice.
    GameAsset* game = GameAsset::Instance();
    if (!game) return 0;
    int total = 0;
    for (auto& level : game->levels)
        if (level) total += perLevel(*level);
    return total;
}

/// Whether each of the first five levels passes; false when the catalogue lists fewer.
bool firstLevelPack(bool (*passes)(const LevelAsset&)) {
    GameAsset* game = GameAsset::Instance();
    // The size is checked before the loop indexes the list: four levels give false even if all
    // four would pass.
    if (!game || game->levels.size() < size_t(FIRST_LEVEL_PACK)) return false;
    for (int i = 0; i < FIRST_LEVEL_PACK; ++i) {
        const LevelAsset* level = game->levels[size_t(i)].get();
        // A null level fails the whole pack here, while overLevels() skips it.
        if (!level || !passes(*level)) return false;
    }
    return true;
}

bool holdsEverySkin(const LevelAsset& level) {
    // A level without skins passes, as 0 equals 0. The size includes null entries and the held
    // count does not, so a list must be free of them for its level to pass.
    return SaveManager::GetSkinsInLevel(level) == int(level.skins.size());
}

bool holdsEverything(const LevelAsset& level) {
    // Hints play no part: a level passes with its hints still locked once its bones, bulbs and
    // skins are held.
    return SaveManager::GetBonesInLevel(level) == int(level.bones.size()) &&
           SaveManager::GetBulbsInLevel(level) == int(level.bulbs.size()) && holdsEverySkin(level);
}

bool completed(const LevelAsset& level) {
    return SaveManager::LevelCompleted(level.guid);
}

} // namespace

// Settings.

const std::string& SaveManager::selectedSkin() {
    return data().selectedSkin;
}
float SaveManager::musicVolume() {
    return settings().musicVolume;
}
void SaveManager::setMusicVolume(float volume) {
    settings().musicVolume = volume;
}
float SaveManager::soundVolume() {
    return settings().soundVolume;
}
void SaveManager::setSoundVolume(float volume) {
    settings().soundVolume = volume;
}
bool SaveManager::postprocess() {
    return settings().postprocess;
}
void SaveManager::setPostprocess(bool on) {
    settings().postprocess = on;
}
int SaveManager::antialiasing() {
    return settings().antialiasing;
}
void SaveManager::setAntialiasing(int level) {
    // A level outside 0 to 3 is pulled to the nearest end, not refused: 7 is stored as 3 and -1 as
    // 0.
    settings().antialiasing = std::clamp(level, 0, 3);
}
int SaveManager::reflections() {
    return settings().reflections;
}
void SaveManager::setReflections(int level) {
    settings().reflections = std::clamp(level, 0, 3);
}
bool SaveManager::motionControl() {
    return settings().motionControl;
}
void SaveManager::setMotionControl(bool on) {
    settings().motionControl = on;
}
const std::string& SaveManager::CurrentLanguage() {
    return settings().language;
}
void SaveManager::setCurrentLanguage(const std::string& language) {
    settings().language = language;
}
GraphicsSettings SaveManager::GraphicsDetail() {
    return settings().graphics;
}
void SaveManager::setGraphicsDetail(GraphicsSettings detail) {
    settings().graphics = detail;
}
int SaveManager::AvatarID() {
    return data().avatarID;
}
void SaveManager::setAvatarID(int id) {
    data().avatarID = id;
}
int SaveManager::CharacterID() {
    return data().characterID;
}
void SaveManager::setCharacterID(int id) {
    data().characterID = id;
}
const std::string& SaveManager::RecordService() {
    return settings().recordService;
}
void SaveManager::setRecordService(const std::string& service) {
    settings().recordService = service;
}
void SaveManager::EnableFacebook(bool on) {
    data().useFacebook = on;
}

// Sets of guids.

bool SaveManager::HasGUID(const std::vector<std::string>& set, const std::string& guid) {
    // An empty guid is never reported as held, which lets callers pass on the guid of a null
    // asset.
    if (set.empty() || guid.empty()) return false;
    return std::find(set.begin(), set.end(), guid) != set.end();
}

// Keeps the list free of duplicates and empty guids, in the order they were saved. True means the
// guid is new: saving the same one twice returns true, then false, and the list grows by one.
bool SaveManager::SaveGUID(std::vector<std::string>& set, const std::string& guid) {
    if (guid.empty() || HasGUID(set, guid)) return false;
    set.push_back(guid);
    return true;
}

bool SaveManager::SaveSkin(const SkinAsset* skin) {
    return SaveSkin(guidOf(skin));
}
bool SaveManager::SaveSkin(const std::string& guid) {
    return SaveGUID(data().skins, guid);
}
bool SaveManager::HasSkin(const SkinAsset* skin) {
    return HasSkin(guidOf(skin));
}
bool SaveManager::HasSkin(const std::string& guid) {
    return HasGUID(data().skins, guid);
}
bool SaveManager::SaveBulb(const BulbAsset* bulb) {
    return SaveBulb(guidOf(bulb));
}
bool SaveManager::SaveBulb(const std::string& guid) {
    return SaveGUID(data().bulbs, guid);
}
bool SaveManager::HasBulb(const BulbAsset* bulb) {
    return HasBulb(guidOf(bulb));
}
bool SaveManager::HasBulb(const std::string& guid) {
    return HasGUID(data().bulbs, guid);
}
bool SaveManager::SaveBone(const BoneAsset* bone) {
    return SaveBone(guidOf(bone));
}
bool SaveManager::SaveBone(const std::string& guid) {
    return SaveGUID(data().bones, guid);
}
bool SaveManager::HasBone(const BoneAsset* bone) {
    return HasBone(guidOf(bone));
}
bool SaveManager::HasBone(const std::string& guid) {
    return HasGUID(data().bones, guid);
}
bool SaveManager::SaveAchievement(const Achievement* achievement) {
    // Achievements are keyed by ID, not guid, so guidOf() does not fit. The conditional yields a
    // temporary string that lives until the call returns.
    return SaveAchievement(achievement ? achievement->ID : std::string());
}
bool SaveManager::SaveAchievement(const std::string& id) {
    return SaveGUID(data().achievements, id);
}
bool SaveManager::HasAchievement(const Achievement* achievement) {
    return HasAchievement(achievement ? achievement->ID : std::string());
}
bool SaveManager::HasAchievement(const std::string& id) {
    return HasGUID(data().achievements, id);
}
// Hands out the slot's own list, not a copy. Adding through it bypasses the duplicate and empty
// checks of SaveGUID(); the same holds for the bulb, bone and achievement lists.
std::vector<std::string>& SaveManager::GetSkins() {
    return data().skins;
}
std::vector<std::string>& SaveManager::GetBulbs() {
    return data().bulbs;
}
std::vector<std::string>& SaveManager::GetBones() {
    return data().bones;
}
std::vector<std::string>& SaveManager::GetAchievements() {
    return data().achievements;
}
std::deque<HintData>& SaveManager::GetHints() {
    return data().hints;
}

// Counting.

int SaveManager::GetBonesInLevel(const LevelAsset& level) {
    return countHeld(level.bones, data().bones);
}
int SaveManager::GetBulbsInLevel(const LevelAsset& level) {
    return countHeld(level.bulbs, data().bulbs);
}
int SaveManager::GetSkinsInLevel(const LevelAsset& level) {
    return countHeld(level.skins, data().skins);
}
// Hints are records with a count, not bare guids, so countHeld() does not fit and each is looked
// up through HasHint(). A hint counts once, whatever its unlockedHints says.
int SaveManager::GetHintsInLevel(const LevelAsset& level) {
    if (data().hints.empty()) return 0;
    int count = 0;
    for (auto& hint : level.hints)
        if (hint && HasHint(hint->guid)) ++count;
    return count;
}
int SaveManager::GetBonesTotal() {
    return overLevels(&GetBonesInLevel);
}
int SaveManager::GetBulbsTotal() {
    return overLevels(&GetBulbsInLevel);
}
int SaveManager::GetSkinsTotal() {
    return overLevels(&GetSkinsInLevel);
}
int SaveManager::GetHintsTotal() {
    return overLevels(&GetHintsInLevel);
}

// Spending.

int SaveManager::AddSpentBulb(int count) {
    // The sum is stored before the event is raised, so a listener that calls GetSpentBulbs() reads
    // the total it was handed. With 3 spent, adding 2 raises and returns 5; a count of 0 still
    // raises the event.
    int total = data().spentBulbs += count;
    onSpentBulbChanged().raise(total);
    return total;
}
int SaveManager::GetSpentBulbs() {
    return data().spentBulbs;
}
int SaveManager::AddSpentBone(int count) {
    int total = data().spentBones += count;
    onSpentBoneChanged().raise(total);
    return total;
}
int SaveManager::GetSpentBones() {
    return data().spentBones;
}

// Skins.

void SaveManager::SelectSkin(const SkinAsset* skin) {
    // A null skin selects the empty guid, which clears the selection and tells the listeners if a
    // skin was selected.
    SelectSkin(guidOf(skin));
}

void SaveManager::SelectSkin(const std::string& guid) {
    std::string& selected = data().selectedSkin;
    // Listeners hear only of real changes: choosing the selected skin again ends here.
    if (guid == selected) return;
    selected = guid;
    OnSelectedSkinChanged().raise(selected);
}

// Hints.

bool SaveManager::SaveHint(const HintAsset* hint) {
    return SaveHint(guidOf(hint), 1);
}

bool SaveManager::SaveHint(const std::string& guid, int unlockedHints) {
    if (guid.empty()) return false;
    // The count is replaced, not added to: a hint at 2 saved with 3 ends at 3, not 5. An update
    // returns true just as a new hint does; only an empty guid gives false.
    if (HintData* present = GetHint(guid))
        present->unlockedHints = unlockedHints;
    else
        data().hints.emplace_back(guid, unlockedHints);
    return true;
}

bool SaveManager::HasHint(const HintAsset* hint) {
    return GetHint(hint) != nullptr;
}
bool SaveManager::HasHint(const std::string& guid) {
    return GetHint(guid) != nullptr;
}
HintData* SaveManager::GetHint(const HintAsset* hint) {
    return GetHint(guidOf(hint));
}
// The pointer leads into the slot's own deque, so writes through it change the slot. Appending
// another hint leaves it valid.
HintData* SaveManager::GetHint(const std::string& guid) {
    if (guid.empty()) return nullptr;
    for (auto& hint : data().hints)
        if (hint.ID == guid) return &hint;
    return nullptr;
}

// Levels and checkpoints.

LevelData* SaveManager::GetLevelFromSlot(const std::string& level, int slot) {
    Init();
    SaveData* record = slotRecord(slot);
    if (!record) return nullptr;
    for (auto& entry : record->unlockedLevels)
        if (entry.ID == level) return &entry;
    return nullptr;
}

LevelData* SaveManager::GetLevel(const std::string& level) {
    return GetLevelFromSlot(level, CurrentUser());
}

LevelData& SaveManager::AddLevel(const std::string& level) {
    // Looking first keeps one record per level: a repeated call returns the present one with its
    // completed flag and checkpoints untouched. The search goes through CurrentUser() and the
    // append through data(), so both must mean the same slot.
    if (LevelData* present = GetLevel(level)) return *present;
    return data().unlockedLevels.emplace_back(level);
}

LevelData& SaveManager::AddLevel(const std::string& level, const std::string& checkpoint) {
    LevelData& record = AddLevel(level);
    record.AddLevelStageData(checkpoint);
    return record;
}

bool SaveManager::HasCheckpoint(const std::string& level, const std::string& checkpoint) {
    LevelData* record = GetLevel(level);
    return record && record->GetLevelStageData(checkpoint);
}

void SaveManager::SetLevelCompleted(const std::string& level) {
    engine::log::message("[Level completed]: {}", level);
    // Creates no record: for a level that was never added, only the log line is written.
    if (LevelData* record = GetLevel(level)) record->completed = true;
}

bool SaveManager::LevelCompleted(const std::string& level) {
    LevelData* record = GetLevel(level);
    return record && record->completed;
}

void SaveManager::UnlockAllLevels() {
    Init();
    GameAsset* game = GameAsset::Instance();
    if (!game) return;
    for (auto& level : game->levels) {
        // Levels without checkpoints get no record here. The completed flags are left alone:
        // levels are opened, not finished.
        if (!level || level->checkpoints.empty()) continue;
        for (auto& checkpoint : level->checkpoints)
            if (checkpoint) AddLevel(level->guid, checkpoint->guid);
    }
}

// Works on the slot passed in, not the current one, and returns a share from 0 to 1. Levels of 3
// and 2 checkpoints give a total of 4 + 3 = 7; with the first completed and all its checkpoints
// reached, plus one checkpoint of the second, the score is 5 and the result about 0.71.
float SaveManager::UserGameProgress(int slot) {
    Init();
    if (!UserExists(slot)) return 0;
    GameAsset* game = GameAsset::Instance();
    if (!game) return 0;
    int total = 0, score = 0;
    for (auto& level : game->levels) {
        if (!level) continue;
        // The extra 1 stands for completing the level. It is added before the record is looked up,
        // so a level the slot has not opened still lowers the share.
        total += int(level->checkpoints.size()) + 1;
        LevelData* record = GetLevelFromSlot(level->guid, slot);
        if (!record) continue;
        if (record->completed) ++score;
        for (auto& checkpoint : level->checkpoints)
            if (checkpoint && record->GetLevelStageData(checkpoint->guid)) ++score;
    }
    // A catalogue without levels leaves nothing to reach.
    return total > 0 ? float(score) / float(total) : 0.0f;
}

bool SaveManager::CompletedFirstLevelPack() {
    return firstLevelPack(&completed);
}
bool SaveManager::CollectedAllSkins() {
    return firstLevelPack(&holdsEverySkin);
}
bool SaveManager::ClearedFirstLevelPack() {
    return firstLevelPack(&holdsEverything);
}

// High scores.

bool SaveManager::SaveHighscore(const Highscore& highscore, int value) {
    auto& scores = data().highscores;
    for (auto& entry : scores) {
        if (entry.ID != highscore.ID) continue;
        // The highscore itself decides which value is kept. If its Get() picks the larger, 80
        // against a stored 100 changes nothing and returns false.
        int better = highscore.Get(entry.value, value);
        if (better == entry.value) return false;
        entry.value = better;
        return true;
    }
    scores.emplace_back(highscore.ID, value);
    return true;
}

bool SaveManager::GetHighscore(const std::string& id, int& score) {
    for (auto& entry : data().highscores)
        if (entry.ID == id) {
            score = entry.value;
            return true;
        }
    // The output is written on a miss too, so only the return value tells a missing score from a
    // stored 0.
    score = 0;
    return false;
}

bool SaveManager::HasHighscore(const Highscore& highscore) {
    int ignored = 0;
    return GetHighscore(highscore.ID, ignored);
}

// Statistics.

int SaveManager::AddDeath() {
    return data().stats.deaths++;
}
float SaveManager::AddCloudDistance(float distance) {
    // The result is the new sum, with this distance included.
    return data().stats.cloudDistance += distance;
}
float SaveManager::AddRiderDistance(float distance) {
    return data().stats.riderDistance += distance;
}
int SaveManager::AddVinylSwitch() {
    return data().stats.vinylSwitchs++;
}
int SaveManager::AddFeededCoconut() {
    return data().stats.feededCoconuts++;
}

} // namespace zubo
