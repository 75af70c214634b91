#pragma once
// One save slot: progress, collectables, statistics and the slot's own settings, stored under "save_data_"
// and the slot number. Absent and empty strings, and absent and empty arrays, mean the same: both are held
// as empty here and written as "" and [].

#include "core/save/graphics_settings.h"
#include "core/save/level_data.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zubo {

struct SaveStatsData {
    int deaths = 0;
    float cloudDistance = 0;
    float riderDistance = 0;
    int vinylSwitchs = 0;
    int feededCoconuts = 0;
    std::vector<std::string> openedEasterEggs;

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("deaths", self.deaths);
        visit("cloudDistance", self.cloudDistance);
        visit("riderDistance", self.riderDistance);
        visit("vinylSwitchs", self.vinylSwitchs);
        visit("feededCoconuts", self.feededCoconuts);
        visit("openedEasterEggs", self.openedEasterEggs);
    }
};

struct SaveSettingsData {
    std::string language; ///< as the localisation service names it; empty until first use
    float musicVolume = 1;
    float soundVolume = 1;
    float cursorSensitivity = 20; ///< speed factor of the on-screen pointer
    std::string recordService;
    bool postprocess = false;
    int reflections = 0;  ///< 0..3
    int antialiasing = 0; ///< 0..3
    GraphicsSettings graphics = GraphicsSettings::HIGH;
    bool motionControl = true;

    SaveSettingsData() = default;
    SaveSettingsData(std::string language, float musicVolume, float soundVolume, GraphicsSettings graphics)
        : language(std::move(language)), musicVolume(musicVolume), soundVolume(soundVolume),
          graphics(graphics) {}

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("language", self.language);
        visit("musicVolume", self.musicVolume);
        visit("soundVolume", self.soundVolume);
        visit("cursorSensitivity", self.cursorSensitivity);
        visit("recordService", self.recordService);
        visit("postprocess", self.postprocess);
        visit("reflections", self.reflections);
        visit("antialiasing", self.antialiasing);
        visit("graphics", self.graphics);
        visit("motionControl", self.motionControl);
    }
};

struct HintData {
    std::string ID; ///< the hint's guid
    int unlockedHints = 1;

    HintData() = default;
    explicit HintData(std::string hint, int unlocked = 1) : ID(std::move(hint)), unlockedHints(unlocked) {}

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("ID", self.ID);
        visit("unlockedHints", self.unlockedHints);
    }
};

struct SaveHighscoreData {
    std::string ID;
    int value = 0; ///< times are hundredths of a second

    SaveHighscoreData() = default;
    SaveHighscoreData(std::string id, int value) : ID(std::move(id)), value(value) {}

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("ID", self.ID);
        visit("value", self.value);
    }
};

struct SaveData {
    int ID = 0; ///< the slot the record was made for
    int avatarID = 0;
    int characterID = 0;
    std::string lastLoginEmail;
    bool useFacebook = true;
    SaveStatsData stats;
    SaveSettingsData settings;
    std::string selectedSkin; ///< empty for the default skin
    // Records are kept in deques, so one handed to a caller stays valid while others are added.
    std::deque<LevelData> unlockedLevels;
    std::deque<HintData> hints;
    std::vector<std::string> bones;
    std::vector<std::string> bulbs;
    std::vector<std::string> skins;
    std::deque<SaveHighscoreData> highscores;
    std::vector<std::string> achievements;
    int spentBulbs = 0;
    int spentBones = 0;

    /// What the reader starts from: settings at graphics HIGH.
    SaveData() = default;
    /// A new slot: graphics AUTO, so the device picks its level.
    explicit SaveData(int slot) : ID(slot), settings("", 1, 1, GraphicsSettings::AUTO) {}

    /// Replaces the levels reached by the catalogue's first level at its first checkpoint.
    void UnlockFirstLevelCheckpoint();
    /// Replaces the levels reached by every catalogue level at its first checkpoint.
    void UnlockFirstCheckpointInEveryLevel();

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("ID", self.ID);
        visit("avatarID", self.avatarID);
        visit("characterID", self.characterID);
        visit("lastLoginEmail", self.lastLoginEmail);
        visit("useFacebook", self.useFacebook);
        visit("stats", self.stats);
        visit("settings", self.settings);
        visit("selectedSkin", self.selectedSkin);
        visit("unlockedLevels", self.unlockedLevels);
        visit("hints", self.hints);
        visit("bones", self.bones);
        visit("bulbs", self.bulbs);
        visit("skins", self.skins);
        visit("highscores", self.highscores);
        visit("achievements", self.achievements);
        visit("spentBulbs", self.spentBulbs);
        visit("spentBones", self.spentBones);
    }
};

} // namespace zubo
