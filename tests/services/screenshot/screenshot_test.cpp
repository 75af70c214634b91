/*
 * Checks capturing, saving and sharing a frame. Capture prepares a texture and remembers the
 * callback, but the picture is taken and the callback run when the world finishes a frame, so
 * tests advance one before they look at the result. Sharing then writes the held texture into the
 * host's data folder and passes a fixed text to the share sheet. The held texture is reached
 * through static calls, so it is state that captures, clears and shares have in common.
 */
#include "services/screenshot/screenshot.h"
#include "services/screenshot/share_sheet.h"
#include "services/services_fixture.h"

#include "core/screens/flow_fixture.h"

#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace zubo {
namespace {

// Keeps each text and type instead of opening a real sheet, so tests can compare exactly what
// would have been shared.
class RecordingSheet : public ShareSheet {
public:
    std::vector<std::pair<std::string, std::string>> sent;
    void send(const std::string& text, const std::string& type) override { sent.emplace_back(text, type); }
};

class ScreenshotTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::FakeHost> host = std::make_shared<engine::FakeHost>();
    engine::World world{{nullptr, host}};
    testing::LogRecorder log;
    std::shared_ptr<RecordingSheet> sheet = std::make_shared<RecordingSheet>();
    void SetUp() override { ShareSheet::use(sheet); }
    // The file that sharing is expected to write, inside the fake host's own data folder.
    std::filesystem::path shared() const { return host->dataFolder() / Screenshot::FILE_NAME; }
};

// The second capture replaces the texture of the first, which is gone at once, before any frame
// has run. The first callback is kept all the same, so both receive the second texture and neither
// is given a destroyed one.
TEST_F(ScreenshotTest, TwoCapturesInOneFrameHandBothCallersTheSecondTexture) {
    std::vector<engine::Texture*> received;
    Screenshot::Capture([&](engine::Texture* t) { received.push_back(t); });
    engine::Ref<engine::Texture> first = Screenshot::texture();
    Screenshot::Capture([&](engine::Texture* t) { received.push_back(t); });
    engine::Texture* second = Screenshot::texture();
    EXPECT_FALSE(first);
    world.frame(1.0 / 60);
    EXPECT_EQ(received, (std::vector<engine::Texture*>{second, second}));
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Capture Screenshot"));
}

TEST_F(ScreenshotTest, AClearBeforeTheFrameEndsStillCapturesIntoAFreshTexture) {
    engine::Texture* received = nullptr;
    Screenshot::Capture([&](engine::Texture* t) { received = t; });
    // Clear drops the texture but not the pending request. The frame then has to create a new
    // texture, because the callback must receive a real one that is also the held one.
    Screenshot::Clear();
    EXPECT_EQ(Screenshot::texture(), nullptr);
    world.frame(1.0 / 60);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received, Screenshot::texture());
}

TEST_F(ScreenshotTest, SharingWritesTheHeldFrameAndSendsTheShareText) {
    // An empty callback is accepted: the caller wants the frame held for later and needs no
    // notice.
    Screenshot::Capture({});
    world.frame(1.0 / 60);
    // The argument has no effect on the text sent; the sheet receives the fixed share text.
    Screenshot::ShareScreenshot("ignored");
    EXPECT_TRUE(std::filesystem::exists(shared()));
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Saved Screenshot to: " + shared().string()));
    ASSERT_EQ(sheet->sent.size(), 1u);
    EXPECT_EQ(sheet->sent[0].first, "I was born to be cool! #selfie #zubotale Play Zubotale! ");
    EXPECT_EQ(sheet->sent[0].second, "image/jpeg");
}

TEST_F(ScreenshotTest, WithoutAFrameNothingIsWrittenButTheTextIsStillShared) {
    // With no frame held, the file step is skipped but the sheet is still called. The saving
    // overload that uses the held frame returns false in the same situation.
    Screenshot::ShareScreenshot("x");
    EXPECT_FALSE(std::filesystem::exists(shared()));
    EXPECT_EQ(sheet->sent.size(), 1u);
    EXPECT_FALSE(Screenshot::SaveTextureAsJPG(shared().string()));
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsReportedAsNotSaved) {
    engine::Texture texture(4, 4, std::vector<uint32_t>(16, 0xff336699u));
    // The parent folder does not exist, so opening the file fails. The same texture is saved
    // successfully at the end, which shows that the path and not the picture caused the failure.
    std::string path = (host->dataFolder() / "no such folder" / "shot.jpg").string();
    EXPECT_FALSE(Screenshot::SaveTextureAsJPG(&texture, path));
    EXPECT_FALSE(log.contains("Saved Screenshot to:"));
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Could not save Screenshot to: " + path));
    EXPECT_FALSE(Screenshot::SaveTextureAsJPG(&texture, ""));
    EXPECT_TRUE(Screenshot::SaveTextureAsJPG(&texture, shared().string()));
}

class ScreenshotOverGame : public flow_test::FlowTest {};

// The controls go off as soon as the capture is requested and are back on before the callback
// runs. They are therefore hidden for one frame, and a callback already sees the game in its usual
// state.
TEST_F(ScreenshotOverGame, TheGameControlsAreLeftOutOfExactlyTheCapturedFrame) {
    switcher().showScreenNow("GAME", false);
    ScreenControl* game = open("GAME");
    ASSERT_TRUE(game && game->canvas);
    std::vector<bool> controlsOnWhenDone;
    // Records the state at the moment of the callback. Comparing the whole list also proves that
    // the callback ran exactly once.
    Screenshot::Capture([&](engine::Texture*) { controlsOnWhenDone.push_back(game->canvas->enabled()); });
    EXPECT_FALSE(game->canvas->enabled());
    frame();
    EXPECT_EQ(controlsOnWhenDone, std::vector<bool>{true});
    EXPECT_TRUE(game->canvas->enabled());
    // The held texture does not belong to the fixture, so it is dropped here while the test's
    // world still exists.
    Screenshot::Clear();
}

} // namespace
} // namespace zubo
