/*
 * Tests how a graphics quality level is chosen, stored and announced, and how it reaches the
 * display and the renderer. QualityTest swaps in a host with adjustable hardware values and writes
 * each quality event to one text list, so the tests can check the order across events as well as
 * their values. A separate fixture with a renderer covers antialiasing samples.
 */
#include "core/core_fixture.h"
#include "core/quality/quality_settings_manager.h"
#include "core/save/save_manager.h"
#include "engine/render/render_fixture.h"

#include <string>
#include <vector>

using namespace zubo;
using QualityState = QualitySettingsManager::QualityState;

namespace {

/// A device whose graphics level and memory a test chooses.
class ProbedHost : public engine::FakeHost {
public:
    using FakeHost::FakeHost;
    int shaderLevel() const override { return shader; }
    int systemMemoryMB() const override { return memory; }
    int shader = 30, memory = 8192;
};

class QualityTest : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The base fixture has already set up its own host, so this one replaces it, and the world
        // is rebuilt to use it. The listeners are added after that.
        host = std::make_shared<ProbedHost>(folder);
        world = std::make_unique<engine::World>(engine::WorldOptions{nullptr, host});
        QualitySettingsManager::onPostgprocessChanged->add(
            [this](bool on) { heard.push_back("post " + std::to_string(on)); });
        QualitySettingsManager::onReflectionChanged->add(
            [this](int l) { heard.push_back("refl " + std::to_string(l)); });
        QualitySettingsManager::onAntialiasingChanged->add(
            [this](int l) { heard.push_back("aa " + std::to_string(l)); });
        QualitySettingsManager::OnUpdateQuality->add(
            [this](QualityState s) { heard.push_back("state " + std::to_string(int(s))); });
    }
    // The cast holds because SetUp puts a ProbedHost into host before any test body runs.
    ProbedHost& device() { return static_cast<ProbedHost&>(*host); }
    std::vector<std::string> heard;
};

TEST_F(QualityTest, InitMakesOnePersistentManagerAndLeavesAStoredAutoAsAuto) {
    EXPECT_FALSE(QualitySettingsManager::WasInited());
    EXPECT_EQ(QualitySettingsManager::Quality(), QualityState::HIGH) << "before the first Init";
    // Frame rate and vsync start at values other than the expected 60 and 1, so the checks below
    // prove that Init wrote them.
    host->setTargetFrameRate(30);
    host->setVsyncCount(0);
    SaveManager::setGraphicsDetail(GraphicsSettings::AUTO);
    // Hardware weak enough for LOW, which differs from the HIGH reported before Init, so the
    // probe's effect is visible.
    device().shader = 20;
    device().memory = 512;

    QualitySettingsManager::Init();
    // The second call must find the existing manager; the count below would be 2 if it made
    // another.
    QualitySettingsManager::Init();

    int managers = 0;
    for (engine::Scene* s : world->scenes())
        for (engine::Object* o : s->roots())
            if (o->alive() && o->name() == "Quality Settings Manager") ++managers;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(QualitySettingsManager::instance()->object().scene().persistent());
    EXPECT_EQ(QualitySettingsManager::Quality(), QualityState::LOW);
    // The probed LOW is what the manager reports, while the save still holds the player's choice
    // of AUTO.
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::AUTO);
    EXPECT_EQ(host->targetFrameRate(), 60);
    EXPECT_EQ(host->vsyncCount(), 1);
    EXPECT_EQ(messages.back(), "Cannot Change Resolution on this device!");
}

TEST_F(QualityTest, TheDeviceProbeDecidesAnAutoLevelAtItsThresholds) {
    struct Case {
        int shader, memory;
        QualityState phone, desktop;
    };
    // The rows sit on both sides of the limits, and a memory limit has to be exceeded, not just
    // met. With shader level 35 a phone gets MEDIUM at 1800 MB and HIGH at 1801 MB, while a
    // desktop stays at MEDIUM for both. With level 25, 1001 MB lifts a phone to MEDIUM but leaves
    // a desktop at LOW.
    for (Case c : {Case{35, 1800, QualityState::MEDIUM, QualityState::MEDIUM},
                   Case{35, 1801, QualityState::HIGH, QualityState::MEDIUM},
                   Case{30, 7001, QualityState::HIGH, QualityState::HIGH},
                   Case{25, 1000, QualityState::LOW, QualityState::LOW},
                   Case{25, 1001, QualityState::MEDIUM, QualityState::LOW},
                   Case{29, 3001, QualityState::MEDIUM, QualityState::MEDIUM}}) {
        device().shader = c.shader;
        device().memory = c.memory;
        EXPECT_EQ(QualitySettingsManager::GetQualityAndroid(), c.phone) << c.shader << " " << c.memory;
        EXPECT_EQ(QualitySettingsManager::GetQualityStandalone(), c.desktop) << c.shader << " " << c.memory;
    }
}

TEST_F(QualityTest, APresetWritesEverySwitchWhileCustomKeepsTheStoredOnes) {
    // The switches are stored with values that the HIGH preset does not use, so that both keeping
    // them and overwriting them can be seen.
    SaveManager::setGraphicsDetail(GraphicsSettings::CUSTOM);
    SaveManager::setPostprocess(true);
    SaveManager::setReflections(2);
    SaveManager::setAntialiasing(3);
    SaveManager::globalSettings().vsync = false;
    QualitySettingsManager::Init();
    EXPECT_EQ(heard, (std::vector<std::string>{"state 3"})) << "CUSTOM changes no switch";
    EXPECT_TRUE(QualitySettingsManager::postprocess());
    EXPECT_EQ(QualitySettingsManager::reflections(), 2);

    heard.clear();
    QualitySettingsManager::setQuality(QualityState::HIGH);
    // The single switches are announced before the state, so a listener to OnUpdateQuality finds
    // them already changed.
    EXPECT_EQ(heard, (std::vector<std::string>{"post 0", "refl 0", "aa 1", "state 2"}));
    EXPECT_FALSE(SaveManager::postprocess());
    EXPECT_EQ(SaveManager::antialiasing(), 1);
    EXPECT_TRUE(SaveManager::globalSettings().vsync);

    heard.clear();
    QualitySettingsManager::setQuality(QualityState::LOW);
    EXPECT_EQ(heard, (std::vector<std::string>{"post 0", "refl 0", "aa 0", "state 0"}));
}

TEST_F(QualityTest, ALevelIsStoredClampedAndAnnouncedAsGiven) {
    // The save limits a level to 0 to 3, but listeners receive the raw number: 5 is stored as 3
    // and heard as 5. A listener has to cope with values outside the range itself.
    QualitySettingsManager::setAntialiasing(5);
    QualitySettingsManager::setReflections(-2);
    EXPECT_EQ(SaveManager::antialiasing(), 3);
    EXPECT_EQ(SaveManager::reflections(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"aa 5", "refl -2"}));
}

TEST_F(QualityTest, ResolutionsAreFoundInTheDisplaysList) {
    const std::vector<engine::Resolution> modes{
        {1920, 1080, 60}, {1280, 720, 50}, {1280, 720, 60}, {800, 600, 60}};
    host->setDisplay(modes, {1280, 720, 60});
    // An index past the end gives the last mode and a negative one the first, except -1, which
    // stands for the display's current mode.
    EXPECT_EQ(QualitySettingsManager::GetResolution(99), modes[3]);
    EXPECT_EQ(QualitySettingsManager::GetResolution(-5), modes[0]);
    // Gives the first entry of the current size without regard to refresh rate, hence 1 (50 Hz)
    // although the display runs at 60 Hz.
    EXPECT_EQ(QualitySettingsManager::GetResolutionIndex(), 1);

    // Asking with -1 also has a side effect: the index of the matching mode is stored in the
    // global settings.
    EXPECT_EQ(QualitySettingsManager::GetResolution(-1), (engine::Resolution{1280, 720, 60}));
    EXPECT_EQ(SaveManager::globalSettings().resolution, 2) << "the entry whose refresh rate matches too";

    host->setDisplay(modes, {1280, 720, 75});
    QualitySettingsManager::GetResolution(-1);
    EXPECT_EQ(SaveManager::globalSettings().resolution, 2) << "else the last entry of the same size";

    host->setDisplay(modes, {1024, 768, 60});
    // Changed from 2 to 0 so that an unwanted write would show.
    SaveManager::globalSettings().resolution = 0;
    EXPECT_EQ(QualitySettingsManager::GetResolution(-1), (engine::Resolution{1024, 768, 60}));
    EXPECT_EQ(SaveManager::globalSettings().resolution, 0) << "a mode absent from the list stores nothing";
    // When the current size is not in the list, the index falls back to the last entry.
    EXPECT_EQ(QualitySettingsManager::GetResolutionIndex(), 3);
}

class QualityRenderTest : public engine::testing::RenderTest {};

TEST_F(QualityRenderTest, AntialiasingLevelsChooseTheRenderersSamples) {
    // Levels 1 to 3 give 2, 4 and 8 samples, and every other level in the list turns multisampling
    // off.
    for (auto [level, samples] :
         std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 8}, {0, 0}, {4, 0}, {-1, 0}}) {
        // Starting from 8 makes sure that a result of 0 was written by the call and not left from
        // before.
        graphics->setMultisampling(8);
        QualitySettingsManager::UpdateAntialiasing(level);
        EXPECT_EQ(graphics->multisampling(), samples) << "level " << level;
    }
    QualitySettingsManager::setAntialiasing(2);
    EXPECT_EQ(graphics->multisampling(), 4) << "with no game screen showing the level applies at once";
}

} // namespace
