/*
 * Runs the analytics calls against a desktop service that appends events to a file, then reads
 * that file back and compares it as JSON text. The host is a fake one, so its data folder and
 * clock belong to the test. Sessions are imitated by building another world on the same host. The
 * remaining cases cover the size bound of the files and the counters kept between checkpoints.
 */
#include "services/analytics/analytics_manager.h"
#include "services/analytics/desktop_analytics.h"

#include "core/scene/scene_manager.h"
#include "engine/content/json.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zubo {
namespace {

// Each line of the file is one JSON object, kept in the order written. A file that does not exist
// gives an empty list.
std::vector<engine::Value> eventsIn(const std::filesystem::path& file) {
    std::vector<engine::Value> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(*engine::parseJson(line));
    return out;
}

class Analytics : public ::testing::Test {
protected:
    // Declared before the world, which is built from it; members are initialised in this order.
    std::shared_ptr<engine::FakeHost> host = std::make_shared<engine::FakeHost>();
    engine::World world{{nullptr, host}};
    std::filesystem::path file() const { return host->dataFolder() / "analytics" / "events.jsonl"; }
};

TEST_F(Analytics, TheStoreEventIsSentOnlyInTheFirstSessionAndOnce) {
    AnalyticsManager::Init();
    AnalyticsManager::Init();
    auto events = eventsIn(file());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(
        engine::toJson(events[0]),
        R"({"event":"store","parameters":{"platform":"LinuxPlayer","publisher":"quarnel","store":"googleplay"}})");
    EXPECT_TRUE(static_cast<DesktopAnalytics&>(AnalyticsService::current()).deviceStatistics());

    // The new world shares the host and so the data folder, which already shows an earlier
    // session. Init must then add no event, and the count stays at one.
    engine::World nextSession{{nullptr, host}};
    AnalyticsManager::Init();
    EXPECT_EQ(eventsIn(file()).size(), 1u);
}

TEST_F(Analytics, EventsCarryTheirNamesAndParameters) {
    // The service is put in place without Init, so no store event comes before the lines compared
    // below.
    AnalyticsService::use(std::make_shared<DesktopAnalytics>(host->dataFolder()));
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    AnalyticsManager::CompletedCheckpoint("Forest", "Bridge", 3, 2);
    // One call writes two events: the one named after the level and the general levelComplete.
    AnalyticsManager::CompletedLevel("Forest");
    AnalyticsManager::UseHint("Forest", "Lever");
    AnalyticsManager::OnAchievmentReported("com.plomvard.zubo2.forestfinished");
    std::vector<std::string> lines;
    for (auto& e : eventsIn(file()))
        lines.push_back(engine::toJson(e));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"event":"completedCheckpoint Forest Bridge","parameters":)"
                         R"({"checkpointDuration":3,"deaths":2,"gameType":"CHALLENGE"}})",
                         R"({"event":"completedLevel Forest","parameters":{}})",
                         R"({"event":"levelComplete","parameters":{"levelName":"Forest"}})",
                         R"({"event":"usedHint Forest Lever","parameters":{}})",
                         R"({"event":"achievementUnlocked","parameters":)"
                         R"({"achievementId":"com.plomvard.zubo2.forestfinished"}})",
                     }));
}

TEST_F(Analytics, TheFileStaysWithinItsBound) {
    constexpr uintmax_t limit = 2000;
    DesktopAnalytics analytics(host->dataFolder(), limit);
    // One such line takes about 50 bytes, so 200 make about 10,000, five times the limit. Both the
    // current file and events.1.jsonl must still fit within it.
    for (int i = 0; i < 200; ++i)
        analytics.customEvent("usedHint Forest Lever", {});
    EXPECT_LE(std::filesystem::file_size(file()), limit);
    EXPECT_LE(std::filesystem::file_size(file().parent_path() / "events.1.jsonl"), limit);
}

TEST_F(Analytics, CheckpointMinutesAreRoundedHalvesToEven) {
    struct Case {
        float seconds;
        // A half goes to the even neighbour: 30 seconds are 0.5 minutes and give 0, 90 are 1.5 and
        // give 2, 150 are 2.5 and also give 2, 210 are 3.5 and give 4.
        int minutes;
    } cases[] = {{29, 0}, {30, 0}, {40, 1}, {90, 2}, {150, 2}, {210, 4}};
    for (auto c : cases)
        EXPECT_EQ(AnalyticsManager::GetMinutesFromSeconds(c.seconds), c.minutes) << c.seconds;
    host->advance(150);
    AnalyticsManager::WriteCheckpointTime();
    EXPECT_EQ(AnalyticsManager::lastCheckpointTime(), 2);
    AnalyticsManager::AddDeath();
    AnalyticsManager::AddDeath();
    EXPECT_EQ(AnalyticsManager::deaths(), 2);
    AnalyticsManager::ClearDeaths();
    EXPECT_EQ(AnalyticsManager::deaths(), 0);
}

} // namespace
} // namespace zubo
