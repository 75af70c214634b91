// The intro movie before the game's very first checkpoint, started as the checkpoint page starts a level.

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/movie/movies.h"
#include "engine/scene/world.h"
#include "game_content.h"
#include "menus/level_menu/level_checkpoints_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using zubo::GameAsset;
using zubo::LevelCheckpointsScreen;

/// Runs the page's routine, as the level menu does while the page itself may be out of view.
class RoutineHost : public engine::Component {};
ENGINE_TYPE(RoutineHost, engine::Component) {}

class IntroMovieTest : public ::testing::Test {
protected:
    IntroMovieTest() {
        previousSink_ = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        engine::installInput(world);
        engine::installMovies(world);
        engine::Object& sleepingPage = world.create("Page");
        sleepingPage.setActive(false); // a page with none of its pictures set: it must not show
        page = &sleepingPage.add<LevelCheckpointsScreen>();
        host = &world.create("Menu").add<RoutineHost>();
    }
    ~IntroMovieTest() override {
        engine::log::setSink(previousSink_);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    zubo::CheckpointAsset* checkpoint(size_t level, size_t index) {
        return GameAsset::Instance()->levels.at(level)->checkpoints.at(index).get();
    }

    /// Starts the page's intro step for a checkpoint; `completed` turns true when its action runs.
    void playIntro(zubo::CheckpointAsset* c) {
        host->run(page->PlayIntroVideo(c, [this] { completed = true; }));
    }

    void press() {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        engine::input().queueEvent(&e);
    }

    engine::World world{{zubo::testing::gameContent(), nullptr}};
    LevelCheckpointsScreen* page = nullptr;
    RoutineHost* host = nullptr;
    bool completed = false;
    std::vector<std::string> errors;

private:
    engine::log::Sink previousSink_;
};

TEST_F(IntroMovieTest, TheFirstCheckpointOfTheGameWaitsForTheMovieOrItsSkipping) {
    playIntro(checkpoint(0, 0));
    world.runFrames(30);
    EXPECT_TRUE(engine::movies().playing());
    EXPECT_FALSE(completed);
    press();
    world.runFrames(2);
    EXPECT_FALSE(engine::movies().playing());
    EXPECT_TRUE(completed);
}

TEST_F(IntroMovieTest, EveryOtherCheckpointGoesOnAtOnce) {
    for (auto [level, index] : {std::pair<size_t, size_t>{0, 1}, {1, 0}}) {
        completed = false;
        playIntro(checkpoint(level, index));
        EXPECT_FALSE(engine::movies().playing());
        EXPECT_TRUE(completed);
    }
}

} // namespace
