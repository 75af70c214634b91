/*
 * Checks what happens when an achievement is unlocked: it is saved for the current slot, reported
 * to the store, shown as a toast and counted by analytics. The fixture puts recording services in
 * the places the game reports to, so a test calls the manager and then compares the recorded lists
 * with the exact entries expected. A repeated unlock must add nothing to them. Store reports also
 * depend on the QuarnelSDK object, which has to be created after the scripted library is told
 * whether Google Play is present. The later tests drive the trigger component, whose counters and
 * conditions decide when an unlock is asked for.
 */
#include "services/achievements/achievement_bridge.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievement_trigger.h"
#include "services/achievements/achievements_constants.h"
#include "services/achievements/achievements_service.h"
#include "services/analytics/analytics_service.h"
#include "services/bridge/quarnel_sdk.h"
#include "services/services_fixture.h"

#include "core/core_fixture.h"
#include "core/save/save_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game_content.h"
#include "menus/toast/toast_manager.h"

#include <set>

namespace zubo {
namespace {

/// Records what the game reports; signed in or not as a test sets it, answering each report.
class ScriptedAchievements : public AchievementsService {
public:
    bool signedIn = true, accepts = true;
    std::vector<std::string> reports;
    int screens = 0;
    bool isSignedIn() override { return signedIn; }
    // The progress is cut to a whole number for the record, and the answer is given before this
    // call returns, so a test can look for the logged result at once.
    void reportProgress(const std::string& id, double progress, std::function<void(bool)> done) override {
        reports.push_back(id + " " + std::to_string(int(progress)));
        done(accepts);
    }
    void showAchievementsScreen() override { ++screens; }
};

// Keeps the unlocked ids in the order they arrive and drops the other events, so a comparison of
// the whole list also shows that nothing was counted twice.
class RecordingAnalytics : public AnalyticsService {
public:
    std::vector<std::string> achievements;
    void enableDeviceStatistics(bool) override {}
    bool isFirstRun() override { return false; }
    void customEvent(const std::string&, const AnalyticsParameters&) override {}
    void levelComplete(const std::string&) override {}
    void achievementUnlocked(const std::string& id) override { achievements.push_back(id); }
    void cutsceneStart(const std::string&) override {}
    void cutsceneSkip(const std::string&) override {}
};

const std::string FOREST(AchievementsConstants::FORESTFINISHED);

class Achievements : public test::CoreFixture {
protected:
    // The base fixture runs first because the host is built on its folder. The services are set
    // through static calls, so each test puts its own recorders in place here.
    void SetUp() override {
        CoreFixture::SetUp();
        host = std::make_shared<engine::FakeHost>(folder);
        auto resources = testing::gameContent();
        resources->unload(AchievementManager::ACHIEVEMENT_PATH); // tests change its records
        world = std::make_unique<engine::World>(engine::WorldOptions{resources, host});
        auto service = std::make_unique<engine::Localisation>(nullptr);
        // The one term the toast tests need; without it the caption key has no text to turn into
        // "Forest Finished".
        service->addTerms("English", "en", {{"ACHIEVEMENTS/FORESTFINISHED/CAPTION", "Forest Finished"}});
        world->addModule(typeid(engine::Localisation), std::move(service));
        AchievementsService::use(platform);
        AnalyticsService::use(analytics);
        PublisherLibrary::use(library);
    }
    // Gives an empty list when there is no toast manager as well as when it holds no
    // notifications, so a check for no toasts covers both.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        if (ToastManager* toast = ToastManager::Instance->get())
            for (auto& n : toast->notifications)
                out.push_back(n.text);
        return out;
    }

    // The test framework builds a new fixture for each test, so these recorders start empty.
    std::shared_ptr<ScriptedAchievements> platform = std::make_shared<ScriptedAchievements>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<testing::ScriptedLibrary> library = std::make_shared<testing::ScriptedLibrary>();
};

TEST_F(Achievements, TheCatalogueHoldsEveryIdOnceWithItsTermsAndIcon) {
    const auto& records = AchievementManager::GetAchievements();
    ASSERT_EQ(records.size(), AchievementsConstants::array.size());
    std::set<std::string> ids;
    for (size_t i = 0; i < records.size(); ++i) {
        const Achievement& a = *records[i];
        // The catalogue must keep the order of the constants as well as their number: record i
        // carries id i.
        EXPECT_EQ(a.ID, AchievementsConstants::array[i]);
        ids.insert(a.ID);
        EXPECT_TRUE(a.icon) << a.ID;
        for (const char* file : {"text/english.json", "text/czech.json"}) {
            std::string text = *world->resources().readFile(file);
            // The key is searched with its quotes, so a longer key that merely contains it does
            // not count as a match.
            EXPECT_NE(text.find('"' + a.captionKey + '"'), std::string::npos) << file << a.captionKey;
            EXPECT_NE(text.find('"' + a.descriptionKey + '"'), std::string::npos) << file << a.descriptionKey;
        }
    }
    EXPECT_EQ(ids.size(), records.size());
}

TEST_F(Achievements, AFirstUnlockSavesReportsToastsAndCountsOnceAndARepeatDoesNothing) {
    // This has to be set before QuarnelSDK is added, because the store is settled when that
    // component initialises.
    library->googlePlay = true;
    world->create("Quarnel").add<QuarnelSDK>();
    // The store knows the achievement by its own id, so the report below reads "play-forest 100"
    // while the save and analytics keep the game's id.
    AchievementManager::GetAchievement(FOREST)->GooglePlayID = "play-forest";
    AchievementManager::ReportAchievement(FOREST);
    AchievementManager::ReportAchievement(FOREST);
    EXPECT_TRUE(SaveManager::HasAchievement(FOREST));
    EXPECT_TRUE(AchievementManager::GetUnlockedAchievement(FOREST));
    EXPECT_EQ(platform->reports, std::vector<std::string>{"play-forest 100"});
    EXPECT_EQ(toasts(), std::vector<std::string>{"Forest Finished"});
    // Compares pointers: the toast must share the record's icon, not hold another copy of it.
    EXPECT_EQ(ToastManager::Instance->get()->notifications[0].icon.get(),
              AchievementManager::GetAchievement(FOREST)->icon.get());
    EXPECT_EQ(analytics->achievements, std::vector<std::string>{FOREST});
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Reported achievement play-forest"),
              messages.end());
}

TEST_F(Achievements, AnUnknownIdOnlyWarns) {
    AchievementManager::ReportAchievement("com.plomvard.zubo2.nothing");
    EXPECT_EQ(warned("Missing Achievement! com.plomvard.zubo2.nothing"), 1);
    EXPECT_TRUE(SaveManager::GetAchievements().empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(analytics->achievements.empty());
    // A lookup of an unknown id answers false and logs its own message, apart from the warning
    // that the report gave.
    EXPECT_FALSE(AchievementManager::GetUnlockedAchievement("com.plomvard.zubo2.nothing"));
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Achievement Manager / Achievement: com.plomvard.zubo2.nothing not found!"),
              messages.end());
}

TEST_F(Achievements, TheExpertIdIsFoundOnlyWithItsTab) {
    std::string expert(AchievementsConstants::EXPERTCLOUDRIDER);
    ASSERT_EQ(expert.back(), '\t');
    EXPECT_NE(AchievementManager::GetAchievement(expert), nullptr);
    // Cuts off the final tab. The shortened id matches no record, so this call warns and unlocks
    // nothing, while the full id two lines down succeeds.
    AchievementManager::ReportAchievement(expert.substr(0, expert.size() - 1));
    EXPECT_EQ(warned("Missing Achievement!"), 1);
    AchievementManager::ReportAchievement(expert);
    EXPECT_TRUE(SaveManager::HasAchievement(expert));
}

TEST_F(Achievements, WithToastsOffAnUnlockStillSavesReportsAndCounts) {
    // Set before the unlock, since the toast belongs to the same call that saves and counts.
    AchievementManager::showToast = false;
    AchievementManager::ReportAchievement(FOREST);
    EXPECT_TRUE(SaveManager::HasAchievement(FOREST));
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(analytics->achievements.size(), 1u);
}

TEST_F(Achievements, NobodySignedInOrNoKnownStoreReportsNothingAndNeverLater) {
    platform->signedIn = false;
    world->create("Quarnel").add<QuarnelSDK>();
    AchievementManager::ReportAchievement(FOREST);
    platform->signedIn = true; // the store is unknown: Init found no Google Play
    AchievementManager::ReportAchievement(std::string(AchievementsConstants::OCEANFINISHED));
    // FOREST was already saved while signed out, so this is a repeat and sends no late report.
    // Analytics therefore ends with two entries, one for each id.
    AchievementManager::ReportAchievement(FOREST);
    EXPECT_TRUE(platform->reports.empty());
    EXPECT_EQ(analytics->achievements.size(), 2u);
}

TEST_F(Achievements, AFailedReportIsOnlyLogged) {
    library->googlePlay = true;
    platform->accepts = false;
    world->create("Quarnel").add<QuarnelSDK>();
    Achievement& forest = *AchievementManager::GetAchievement(FOREST);
    forest.GooglePlayID = "play-forest";
    // Calls the bridge directly, past the manager's check for saved ids. The 12.5 passed in does
    // not reach the platform: the recorded report says 100.
    AchievementBridge::ReportAchievement(forest, 12.5);
    EXPECT_EQ(platform->reports, std::vector<std::string>{"play-forest 100"});
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Failed to report achievement play-forest"),
              messages.end());
}

TEST_F(Achievements, UnlockedRecordsFollowTheSaveAndAreNullForNone) {
    EXPECT_EQ(AchievementManager::GetUnlockedAchievements(), nullptr);
    // The empty and the unknown entry are skipped, leaving two of four. The result keeps the order
    // of the save, so OCEANBONES comes before FOREST although FOREST is first in the catalogue.
    SaveManager::GetAchievements() = {std::string(AchievementsConstants::OCEANBONES), "", "unknown", FOREST};
    auto unlocked = AchievementManager::GetUnlockedAchievements();
    ASSERT_NE(unlocked, nullptr);
    ASSERT_EQ(unlocked->size(), 2u);
    EXPECT_EQ((*unlocked)[0]->ID, AchievementsConstants::OCEANBONES);
    EXPECT_EQ((*unlocked)[1]->ID, FOREST);
}

TEST_F(Achievements, EachSlotUnlocksForItself) {
    SaveManager::setCurrentUser(0);
    AchievementManager::ReportAchievement(FOREST);
    // The other slot has its own save, so the same id counts as a first unlock again and gives a
    // second toast and a second analytics entry.
    SaveManager::setCurrentUser(1);
    EXPECT_FALSE(AchievementManager::GetUnlockedAchievement(FOREST));
    AchievementManager::ReportAchievement(FOREST);
    EXPECT_EQ(analytics->achievements.size(), 2u);
    EXPECT_EQ(toasts().size(), 2u);
}

TEST_F(Achievements, TheDesktopAchievementsScreenIsTheStatisticsPage) {
    // Replaces the recorder from SetUp, so the call through the bridge reaches the desktop service
    // and the page callback given to it.
    AchievementsService::use(std::make_shared<DesktopAchievementsService>());
    int opened = 0;
    DesktopAchievementsService::setStatisticsPage([&] { ++opened; });
    AchievementBridge::OpenGameCenter();
    EXPECT_EQ(opened, 1);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Show achievement UI"), messages.end());
    EXPECT_FALSE(AchievementsService::current().isSignedIn());
}

} // namespace
} // namespace zubo

namespace zubo {
namespace {

TEST_F(Achievements, TheFishFeederComesWithThe21stCoconutAndTheDjWithThe11thSwitch) {
    auto& trigger = world->create("Trigger").add<AchievementTrigger>();
    // Both counters stop exactly at their limits, 20 and 10, where nothing may unlock yet. One
    // more of each unlocks in the order of the calls, and a 22nd coconut adds no second entry.
    for (int i = 0; i < 20; ++i)
        trigger.AddFeededCoconut();
    for (int i = 0; i < 10; ++i)
        trigger.AddVinylSwitch();
    EXPECT_TRUE(analytics->achievements.empty());
    trigger.AddFeededCoconut();
    trigger.AddVinylSwitch();
    trigger.AddFeededCoconut();
    EXPECT_EQ(analytics->achievements,
              (std::vector<std::string>{std::string(AchievementsConstants::FISHFEEDER),
                                        std::string(AchievementsConstants::DJZUBO)}));
}

TEST_F(Achievements, TheCoconutStandeeNeedsAKinematicBody) {
    // Installed before the body is added, as the body needs the world's physics.
    engine::installPhysics(*world);
    engine::Object& coconut = world->create("Coconut");
    auto& trigger = coconut.add<AchievementTrigger>();
    // Three states are tried in turn: no body at all, a dynamic body and a kinematic one. The
    // first two must return without unlocking, so the single entry at the end comes from the last
    // call.
    trigger.UnlockCoconutStandee();
    auto& body = coconut.add<engine::Body>();
    body.setKind(engine::BodyKind::Dynamic);
    trigger.UnlockCoconutStandee();
    EXPECT_TRUE(analytics->achievements.empty());
    body.setKind(engine::BodyKind::Kinematic);
    trigger.UnlockCoconutStandee();
    EXPECT_EQ(analytics->achievements.size(), 1u);
}

} // namespace
} // namespace zubo
