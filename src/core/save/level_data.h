#pragma once
// A level reached in a slot, with the checkpoints reached in it.

#include <deque>
#include <string>

namespace zubo {

struct LevelStageData {
    std::string ID; ///< the checkpoint's guid

    LevelStageData() = default;
    explicit LevelStageData(std::string checkpoint) : ID(std::move(checkpoint)) {}

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) { visit("ID", self.ID); }
};

struct LevelData {
    std::string ID; ///< the level's guid
    bool completed = false;
    /// In order of first visit. A deque, so a stage handed out stays valid when more are added.
    std::deque<LevelStageData> unlockedStages;

    LevelData() = default;
    explicit LevelData(std::string level) : ID(std::move(level)) {}

    /// The stage of that checkpoint, or null.
    LevelStageData* GetLevelStageData(const std::string& checkpoint);
    /// The stage of that checkpoint, appended at the end when it was not there.
    LevelStageData& AddLevelStageData(const std::string& checkpoint);

    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("ID", self.ID);
        visit("completed", self.completed);
        visit("unlockedStages", self.unlockedStages);
    }
};

} // namespace zubo
