/*
 * Runs the end screen from its template in a small world and checks its buttons, the failed share,
 * the subscribe page and the square cut for sharing. The fixture collects the log through a sink
 * of its own, so a test can look for a warning and any error fails it at the end. The screen works
 * over several frames, and the tests step through these with frames(). The share sheet and the
 * browser are replaced through static use() calls, which outlast a test and have to be undone.
 */
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "menus/end_screen/end_screen_manager.h"
#include "services/browser/web_browser.h"
#include "services/screenshot/share_sheet.h"

#include "game_content.h"
#include <gtest/gtest.h>

namespace {

using zubo::EndScreenManager;

/// A share sheet that fails every share, as a platform's may.
class BrokenShareSheet : public zubo::ShareSheet {
public:
    // The game has to catch this and log it as a warning; the text is what the test searches for.
    void send(const std::string&, const std::string&) override { throw std::runtime_error("no share sheet"); }
};

/// The game's own end screen, made from its template.
class EndScreenManagerTest : public ::testing::Test {
protected:
    EndScreenManagerTest() {
        // The sink captures this fixture, so the destructor has to put the previous one back
        // before the two lists are gone.
        previousSink = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        // Input and audio are installed before the screen is instantiated, so they are there when
        // its components come up.
        engine::installInput(world);
        engine::installAudio(world, engine::AudioOutput::Loopback); // the buttons' clicks
        screen = world.instantiate("Screens/ENDSCREEN");
        // A missing template leaves `end` null instead of crashing here; the tests assert on it
        // before they use it.
        end = screen ? screen->component<EndScreenManager>() : nullptr;
    }
    ~EndScreenManagerTest() override {
        zubo::ShareSheet::use(nullptr);
        engine::log::setSink(previousSink);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The host's clock and the world are moved on by the same sixtieth of a second.
            host->advance(1.0 / 60);
            world.frame(1.0 / 60);
        }
    }
    // Read anew on each call, because the screen fills these references itself: after its first
    // frame they point to the worldwide set.
    std::vector<engine::Button*> buttons() {
        return {end->mainMenuButton.get(), end->shareButton.get(), end->subscribeButton.get()};
    }
    engine::Object* selected() { return world.module<engine::PointerEvents>().selected(); }

    // Members are built in the order they are declared, and the world takes the host, so the host
    // has to come first.
    std::shared_ptr<engine::FakeHost> host = std::make_shared<engine::FakeHost>();
    engine::World world{{zubo::testing::gameContent(), host}};
    std::vector<std::string> errors, warnings;
    engine::Object* screen = nullptr;
    EndScreenManager* end = nullptr;

private:
    engine::log::Sink previousSink;
};

TEST_F(EndScreenManagerTest, ItUsesTheWorldwideButtonsAndBringsItsContentInAfterThePicture) {
    ASSERT_NE(end, nullptr);
    frames(1);
    EXPECT_EQ(end->mainMenuButton.get(), end->mainMenuButtonWw.get());
    EXPECT_EQ(end->shareButton.get(), end->shareButtonWw.get());
    EXPECT_FALSE(end->mainMenuButtonCh) << "the regional set is removed";
    EXPECT_FALSE(end->mainTextCh);
    EXPECT_FALSE(end->endScreenRoot->activeSelf());
    EXPECT_EQ(end->zuboShareText, EndScreenManager::worldwideShareText());
    EXPECT_FALSE(end->subscribeButton->object().activeSelf()) << "this deployment has no subscribe page";
    EXPECT_TRUE(end->shareButton->object().activeSelf());

    frames(60);
    ASSERT_TRUE(end->endScreenRoot->activeInHierarchy());
    // The content is up by now; one more frame lets the selection follow.
    frames(1);
    EXPECT_EQ(selected(), &end->mainMenuButton->object());
    // A touch elsewhere leaves nothing selected: the next frame selects the way home again.
    world.module<engine::PointerEvents>().setSelected(nullptr);
    frames(1);
    EXPECT_EQ(selected(), &end->mainMenuButton->object());
}

TEST_F(EndScreenManagerTest, AFailedShareStillGivesTheButtonsBack) {
    ASSERT_NE(end, nullptr);
    // Waits until the content is in, so that there are visible buttons to hide and give back.
    frames(60);
    zubo::ShareSheet::use(std::make_shared<BrokenShareSheet>());
    end->ClickShare();
    // The buttons are disabled within the click itself, before any frame, so a quick second press
    // cannot start another share.
    for (engine::Button* b : buttons())
        EXPECT_FALSE(b->interactable) << "a second press finds them disabled";
    // The share runs over the next frames: after three the buttons and the text are out of the
    // picture, and after three more the share has failed and all is shown again.
    frames(3);
    EXPECT_FALSE(end->mainMenuButton->object().activeSelf()) << "hidden for the picture";
    EXPECT_FALSE(end->mainText->object().activeSelf());
    frames(3);
    EXPECT_TRUE(end->mainMenuButton->object().activeSelf());
    for (engine::Button* b : buttons())
        EXPECT_TRUE(b->interactable);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("no share sheet"), std::string::npos) << warnings.back();
}

TEST(EndScreenSquareTest, TheSharedSquareIsTheCentreOfTheScreenOnItsShorterSide) {
    struct Case {
        int width, height;
        int side, left, top;
    };
    // The longer side loses half of the difference at each end: (1920 - 1080) / 2 = 420 from the
    // left, (1280 - 720) / 2 = 280 from the top or bottom.
    for (Case c : {Case{1920, 1080, 1080, 420, 0}, Case{720, 1280, 720, 0, 280}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Each pixel holds its own position.
        std::vector<uint32_t> pixels(size_t(c.width) * size_t(c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                pixels[size_t(y * c.width + x)] = uint32_t(y) << 16 | uint32_t(x);
        engine::Texture frame(c.width, c.height, pixels);
        auto square = EndScreenManager::centredSquare(frame);
        ASSERT_EQ(square->width(), c.side);
        ASSERT_EQ(square->height(), c.side);
        // The first and the last pixel fix the whole cut. In the wide case they are column 420 of
        // row 0 and column 1499 of row 1079.
        EXPECT_EQ(square->pixels().front(), uint32_t(c.top) << 16 | uint32_t(c.left));
        EXPECT_EQ(square->pixels().back(),
                  uint32_t(c.top + c.side - 1) << 16 | uint32_t(c.left + c.side - 1));
    }
}

/// Records the pages the game asks to open.
class RecordingBrowser : public zubo::WebBrowser {
public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        // Tells the game that the page was opened.
        return true;
    }
};

TEST_F(EndScreenManagerTest, TheSubscribeButtonOpensTheDeploymentsPage) {
    ASSERT_NE(end, nullptr);
    frames(1);
    auto browser = std::make_shared<RecordingBrowser>();
    zubo::WebBrowser::use(browser);
    end->subscribePage = "https://example.org/subscribe";
    // The page was empty when the screen started, so the button was hidden; showing the buttons
    // again makes it look at the new value.
    end->ShowButtons(true);
    EXPECT_TRUE(end->subscribeButton->object().activeSelf());
    end->subscribeButton->onClick.raise();
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://example.org/subscribe"});
    // The browser is shared by the whole process, so the recording one is taken out again for the
    // tests that follow.
    zubo::WebBrowser::use(nullptr);
}

} // namespace
