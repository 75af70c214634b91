/*
 * Drives the toast pop-up through a world with a fake host, stepping quarter-second frames and
 * reading the manager's queue, title, tween and position. The manager is reached through a static
 * instance, so a test calls EnsureInitialized or ShowToast before it uses the fixture's accessors.
 * The timings rest on a toast lasting two seconds, which is eight of these frames.
 */
#include "menus/toast/toast_manager.h"

#include "game_content.h"

#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace zubo {
namespace {

class Toasts : public ::testing::Test {
protected:
    engine::World world{{testing::gameContent(), std::make_shared<engine::FakeHost>()}};

    ToastManager& toast() { return *ToastManager::Instance->get(); }
    std::string title() { return toast().title->text(); }
    float y() { return toast().toastTransform->anchoredPosition().y; }
    /// Runs frames of a quarter second; returns the title shown in each.
    std::vector<std::string> run(float seconds) {
        std::vector<std::string> shown;
        // Adding 0.5 rounds to the nearest whole frame: 6.5 seconds give 26 frames and 2.25 give
        // 9.
        for (int i = 0; i < int(seconds * 4 + 0.5f); ++i) {
            world.frame(0.25);
            shown.push_back(toast().notifications.empty() ? "" : title());
        }
        return shown;
    }
};

TEST_F(Toasts, ThePopUpIsMadeOnceAndWaitsAboveItsPlace) {
    ToastManager::EnsureInitialized();
    ToastManager* first = ToastManager::Instance->get();
    ASSERT_NE(first, nullptr);
    ToastManager::EnsureInitialized();
    EXPECT_EQ(ToastManager::Instance->get(), first);
    EXPECT_EQ(toast().endPosition, glm::vec2(0, 0));
    EXPECT_GT(toast().startPosition.y, 0);
    EXPECT_EQ(y(), toast().startPosition.y);
    EXPECT_FALSE(toast().tween->isPlaying());
}

TEST_F(Toasts, QueuedToastsFollowInOrderEachForItsDurationAndSlideInAndOut) {
    ToastManager::ShowToast("A");
    ToastManager::ShowToast("B");
    ToastManager::ShowToast("C");
    EXPECT_EQ(title(), "A");
    std::vector<std::string> shown = run(6.5f);
    std::vector<std::string> expected;
    for (const char* t : {"A", "B", "C"})
        expected.insert(expected.end(), 8, t);
    expected.insert(expected.end(), 2, "");
    // The title is read after the frame, and A is already up before the first one. The eighth
    // frame reaches two seconds and shows B, so A fills only entries 0 to 6, while B and C hold
    // eight entries.
    expected[7] = "B", expected[15] = "C", expected[23] = "";
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(y(), toast().startPosition.y, 1e-3f); // the curve ends where it began
}

TEST_F(Toasts, TheCurveCarriesThePanelToItsPlace) {
    ToastManager::ShowToast("A");
    run(1);
    EXPECT_NEAR(y(), 0, 1e-3f);
}

TEST_F(Toasts, ToastsRunOnRealTimeWhileTheGameIsPaused) {
    world.time().timeScale = 0;
    ToastManager::ShowToast("A");
    run(2.25f);
    EXPECT_TRUE(toast().notifications.empty());
}

TEST_F(Toasts, ANewToastWaitsWithoutCuttingTheOneOnScreen) {
    ToastManager::ShowToast("A");
    run(1);
    float progress = toast().tween->progress;
    ToastManager::ShowToast("B");
    EXPECT_EQ(title(), "A");
    EXPECT_EQ(toast().tween->progress, progress);
    // The toast on screen stays in the queue until its time is up, so A and B both count.
    EXPECT_EQ(toast().notifications.size(), 2u);
}

TEST_F(Toasts, AnInactivePopUpHoldsItsToast) {
    ToastManager::ShowToast("A");
    run(1);
    toast().object().setActive(false);
    float progress = toast().tween->progress;
    // Twenty frames are five seconds, well past the toast's two, so a tween that still ran would
    // have finished.
    for (int i = 0; i < 20; ++i)
        world.frame(0.25);
    EXPECT_EQ(toast().tween->progress, progress);
    toast().object().setActive(true);
    // Four frames of the toast are left after its first second; the fifth is a margin.
    run(1.25f);
    EXPECT_TRUE(toast().notifications.empty());
}

TEST_F(Toasts, AToastWithoutAnIconClearsTheIcon) {
    engine::Picture* picture = world.resources().load<engine::Picture>("achievements/forest");
    ToastManager::ShowToast("A", picture);
    EXPECT_EQ(toast().icon->picture.get(), picture);
    ToastManager::ShowToast("B");
    run(2.25f);
    EXPECT_EQ(title(), "B");
    EXPECT_EQ(toast().icon->picture.get(), nullptr);
}

} // namespace
} // namespace zubo
