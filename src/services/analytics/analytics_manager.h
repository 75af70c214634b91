#pragma once
// The game's analytics events (the store on the first run, levels, checkpoints, hints, achievements and
// cutscenes), and the two counters the checkpoint event is computed from. The counters live for the
// process and are not saved.

#include "engine/base/global.h"

#include <string>

namespace zubo {

class AnalyticsManager {
public:
    static constexpr const char* levelNameKey = "levelName";
    static constexpr const char* levelDurationKey = "levelDuration";
    static constexpr const char* hintsUsedKey = "hintsUsed";
    static constexpr const char* checkpointDurationKey = "checkpointDuration";
    static constexpr const char* deathsKey = "deaths";
    static constexpr const char* gameTypeKey = "gameType";
    static constexpr const char* completedLevelKey = "completedLevel";
    static constexpr const char* completedCheckpointKey = "completedCheckpoint";
    static constexpr const char* usedHintKey = "usedHint";

    /// Once a process: device statistics on, and the store event in the first session after installation.
    static void Init();
    static void CompletedLevel(const std::string& levelName);
    /// `checkpointDuration` in whole minutes.
    static void CompletedCheckpoint(const std::string& levelName, const std::string& checkpointName,
                                    int checkpointDuration, int deaths);
    static void UseHint(const std::string& levelName, const std::string& hintName);
    static void OnAchievmentReported(const std::string& achievmentId);
    static void CutsceneStart(const std::string& cutscene);
    static void CutsceneSkip(const std::string& cutscene);

    /// The mark: real time since start-up in whole minutes (halves to even).
    static void WriteCheckpointTime();
    static int GetMinutesFromSeconds(float seconds);
    static void AddDeath();
    static void ClearDeaths();
    static int lastCheckpointTime();
    static int deaths();

private:
    static engine::Global<bool> initialized;
    static engine::Global<int> _lastCheckpointTime;
    static engine::Global<int> _deaths;
};

} // namespace zubo
