/*
 * Checks how records are looked up, improved, stored and announced. The fixture loads the game's
 * catalogue and adds a time record, LAP, beside the points record TEST_ID, so both sort directions
 * are covered. A reported value is compared with the stored best and replaces it only if it is
 * better in that record's order; an improvement returns true and can show a toast. The manager is
 * used through static calls, so the world, its localisation and the catalogue must be in place
 * before a test reports anything.
 */
#include "services/highscores/highscore_manager.h"

#include "core/core_fixture.h"
#include "core/save/save_manager.h"
#include "game_content.h"
#include "menus/toast/toast_manager.h"

namespace zubo {
namespace {

/// The game's catalogue with a points record and a time record of a test's own beside it.
class Highscores : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        host = std::make_shared<engine::FakeHost>(folder);
        auto resources = testing::gameContent();
        // The catalogue would otherwise stay cached with the LAP record an earlier test added.
        // Unloading it makes Init read fresh records.
        resources->unload(HighscoreManager::HIGHSCORE_PATH); // tests change its records
        world = std::make_unique<engine::World>(engine::WorldOptions{resources, host});
        auto service = std::make_unique<engine::Localisation>(nullptr);
        // Supplies the caption the improvement toast is expected to show, so the text does not
        // depend on the game's own translations.
        service->addTerms("English", "en", {{"HIGHSCORES/TEST_ID/CAPTION", "New high score!"}});
        world->addModule(typeid(engine::Localisation), std::move(service));
        HighscoreManager::Init();
        auto lap = std::make_unique<Highscore>();
        lap->ID = "LAP";
        lap->format = HighscoreFormatType::time;
        lap->order = HighscoreSortOrder::lowToHigh;
        lap->restApiID = "web-lap";
        // The getter hands out a const list. The cast lets the fixture add LAP to the loaded
        // catalogue itself, so that later lookups by id or web id find it.
        auto& list = const_cast<std::vector<std::unique_ptr<Highscore>>&>(HighscoreManager::GetHighscores());
        list.push_back(std::move(lap));
    }
    // Counts zero when no toast manager exists yet, so a test can ask before or without any toast
    // being shown.
    size_t toasts() const {
        ToastManager* toast = ToastManager::Instance->get();
        return toast ? toast->notifications.size() : 0;
    }
    bool logged(const std::string& text) const {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }
};

TEST_F(Highscores, TheCatalogueLoadsOnceAndHoldsTheTestScore) {
    // SetUp has already called Init. This second call must do nothing, which is why the message is
    // counted and must appear once.
    HighscoreManager::Init();
    EXPECT_TRUE(logged("Highscores Initialised: True"));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Highscores Initialised: True"), 1);
    Highscore* test = HighscoreManager::GetHighscore(HighscoresConstants::TEST);
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->order, HighscoreSortOrder::highToLow);
    EXPECT_TRUE(test->icon);
    EXPECT_EQ(HighscoresConstants::GetIndex("TEST_ID"), 0);
    // GetIndex works from the fixed constants and not from the loaded list, so LAP gives -1
    // although the catalogue holds it.
    EXPECT_EQ(HighscoresConstants::GetIndex("LAP"), -1);
}

TEST_F(Highscores, TheWebIdFindsItsRecordAndAnEmptyIdFindsNone) {
    auto* asset = world->resources().load<HighscoreAsset>(HighscoreManager::HIGHSCORE_PATH);
    ASSERT_NE(asset, nullptr);
    Highscore* lap = HighscoreManager::GetHighscore("LAP");
    EXPECT_EQ(asset->GetHighscoreRestAPI("web-lap"), lap);
    // Web ids and record ids are separate: LAP's own id finds nothing when it is used as a web id.
    EXPECT_EQ(asset->GetHighscoreRestAPI("LAP"), nullptr);
    EXPECT_EQ(asset->GetHighscoreRestAPI(""), nullptr); // the test score has no web id
    EXPECT_EQ(asset->GetHighscore(""), nullptr);
}

// The first report of 50 counts as an improvement. Then 40 is lower and 50 only equals the best,
// so both return false and add no toast. 60 beats it and is what GetBestHighscore returns.
TEST_F(Highscores, OnlyAHigherScoreImprovesAHighToLowRecord) {
    EXPECT_TRUE(HighscoreManager::ReportBestHighscore("TEST_ID", 50));
    EXPECT_EQ(toasts(), 1u);
    EXPECT_TRUE(logged("ReportBestHighscore: TEST_ID, value: 50"));
    EXPECT_FALSE(HighscoreManager::ReportBestHighscore("TEST_ID", 40));
    EXPECT_FALSE(HighscoreManager::ReportBestHighscore("TEST_ID", 50));
    EXPECT_EQ(toasts(), 1u);
    EXPECT_TRUE(HighscoreManager::ReportBestHighscore("TEST_ID", 60));
    EXPECT_EQ(ToastManager::Instance->get()->notifications.back().text, "New high score!");
    int score = 0;
    EXPECT_TRUE(HighscoreManager::GetBestHighscore("TEST_ID", score));
    EXPECT_EQ(score, 60);
}

TEST_F(Highscores, TimesAreKeptInHundredthsAndLowerIsBetter) {
    EXPECT_TRUE(HighscoreManager::ReportBestTime("LAP", 1234));
    EXPECT_FALSE(logged("ReportBestHighscore: LAP, value: 1234"));
    EXPECT_TRUE(HighscoreManager::ReportBestTime("LAP", 12.3f));
    EXPECT_TRUE(logged("ReportBestTime: LAP, value: 12.3"));
    int stored = 0;
    HighscoreManager::GetBestHighscore("LAP", stored);
    EXPECT_EQ(stored, 1230);
    EXPECT_FALSE(HighscoreManager::ReportBestTime("LAP", 12.5f));
    float seconds = 0;
    EXPECT_TRUE(HighscoreManager::GetBestTime("LAP", seconds));
    EXPECT_FLOAT_EQ(seconds, 12.3f);
    // Halves go to the even hundredth.
    EXPECT_TRUE(HighscoreManager::ReportBestTime("LAP", 0.125f));
    HighscoreManager::GetBestHighscore("LAP", stored);
    EXPECT_EQ(stored, 12);
}

TEST_F(Highscores, TheTotalLeavesTimesOutAndAnUnknownIdOnlyWarns) {
    HighscoreManager::ReportBestHighscore("TEST_ID", 70);
    HighscoreManager::ReportBestTime("LAP", 500);
    // LAP holds 50000 hundredths at this point. Adding them to points would be meaningless, so the
    // total stays at 70.
    EXPECT_EQ(HighscoreManager::GetScoreTotal(), 70);
    EXPECT_FALSE(HighscoreManager::ReportBestHighscore("NOPE", 1));
    EXPECT_EQ(warned("Missing Highscore! NOPE"), 1);
    // Starts at 5 to show that a failed lookup overwrites the caller's variable with 0 instead of
    // leaving it alone.
    int score = 5;
    EXPECT_FALSE(HighscoreManager::GetBestHighscore("NOPE", score));
    EXPECT_EQ(score, 0);
}

// The flag silences the announcement alone: the report still returns true as an improvement, but
// no toast is added.
TEST_F(Highscores, WithToastsOffAnImprovementIsStillStored) {
    HighscoreManager::showToast = false;
    EXPECT_TRUE(HighscoreManager::ReportBestHighscore("TEST_ID", 3));
    EXPECT_EQ(toasts(), 0u);
}

} // namespace
} // namespace zubo
