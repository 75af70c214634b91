#pragma once
// The whole game as its program runs it, on the fake clock and headless, with a data folder of its own that
// goes with the test. Frames are of 1/60 s.

#include "app/runtime.h"
#include "app/script.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace app_test {

class GameFixture : public ::testing::Test {
protected:
    std::filesystem::path data;
    std::unique_ptr<app::Runtime> game;
    int errorsBefore = 0;

    /// The game at `size`; `draw` draws every frame.
    void startGame(const std::string& size = "320x180", bool draw = false) {
        char folder[] = "/tmp/zubotale-game-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        data = folder;
        app::RuntimeSettings settings;
        settings.options.content = std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content";
        settings.options.dataDir = data;
        settings.options.size = size;
        app::prepareDriveOptions(settings.options);
        settings.realClock = false;
        settings.visible = false;
        settings.draw = draw;
        errorsBefore = engine::log::errorCount();
        game = std::make_unique<app::Runtime>(settings);
        std::string error;
        ASSERT_TRUE(game->start(error)) << error;
    }
    void TearDown() override {
        game.reset();
        if (!data.empty()) std::filesystem::remove_all(data);
        EXPECT_EQ(engine::log::errorCount(), errorsBefore) << "errors were logged";
    }

    /// Plays frames until `done` holds, for at most that many seconds of game time.
    bool playUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i)
            game->frame();
        return done();
    }
    void play(float seconds) {
        playUntil([] { return false; }, seconds);
    }
    static bool onScreen(std::string_view id) { return zubo::CanvasSwitcher::currentScreen.get() == id; }
    bool reachMainMenu() {
        return playUntil([] { return onScreen(zubo::CanvasSwitcher::MAIN); }, 30);
    }
    /// Starts a level at a checkpoint from the menu and waits until the hero is in control.
    bool playLevel(const std::string& scene, int checkpoint) {
        std::string error;
        if (!app::startLevel(scene, checkpoint, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return playUntil(app::heroSpawned, 20);
    }
};

} // namespace app_test
