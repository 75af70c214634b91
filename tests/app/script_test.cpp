// The script's level command and the game's conditions.

#include "app/script.h"
#include "core/core_fixture.h"
#include "core/screens/canvas_switcher.h"

#include <SDL.h>

namespace {

/// Counts frames and records the level asked for; says no to other scenes.
class LevelTarget : public app::ScriptTarget {
public:
    long frames = 0;
    std::string scene;
    // -1 until a level has been accepted, so a test can tell "never asked" from checkpoint 0.
    int checkpoint = -1;

    void frame() override { ++frames; }
    double fps() const override { return 60; }
    void feed(const SDL_Event&) override {}
    int screenWidth() const override { return 1280; }
    int screenHeight() const override { return 720; }
    bool shot(const std::string&, std::string&) override { return true; }
    void padConnect(bool) override {}
    void padButton(const std::string&, bool) override {}
    void padAxis(const std::string&, float) override {}
    bool startLevel(const std::string& s, int c, std::string& error) override {
        // The comma sets the error and then yields false as the result. A refusal comes before the
        // assignments, so scene and checkpoint keep what they held.
        if (s != "001_tutorial") return error = "no such level", false;
        scene = s;
        checkpoint = c;
        return true;
    }
};

/// The engine's default: no levels at all.
class NoLevels : public LevelTarget {
public:
    bool startLevel(const std::string& s, int c, std::string& error) override {
        // Named with its class to step over LevelTarget's own version, which would accept the
        // tutorial.
        return app::ScriptTarget::startLevel(s, c, error);
    }
};

// A new set for every caller, holding what addGameConditions puts in.
app::ScriptConditions gameConditions() {
    app::ScriptConditions c;
    app::addGameConditions(c);
    return c;
}

TEST(ScriptLevel, AsksTheTargetForTheSceneAndCheckpoint) {
    LevelTarget target;
    app::ScriptResult r = app::playScript("level 001_tutorial 3\n", target, gameConditions());
    EXPECT_TRUE(r.passed) << r.failure;
    EXPECT_EQ(target.scene, "001_tutorial");
    EXPECT_EQ(target.checkpoint, 3);
}

TEST(ScriptLevel, FailsWithTheTargetsReason) {
    LevelTarget target;
    // The first wait plays 2 frames, the second line fails, and the last wait is never reached: 2
    // frames in all, where going on would make 7.
    app::ScriptResult r = app::playScript("wait 2\nlevel 009_nowhere 0\nwait 5\n", target, gameConditions());
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.failure.find("line 2"), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("no such level"), std::string::npos) << r.failure;
    EXPECT_EQ(target.frames, 2);
    NoLevels none;
    // The scene is one LevelTarget would accept, so the refusal comes from the default alone.
    EXPECT_FALSE(app::playScript("level 001_tutorial 0\n", none, gameConditions()).passed);
    // The checkpoint has to be given; leaving it out does not mean the first one.
    EXPECT_FALSE(app::playScript("level 001_tutorial\n", target, gameConditions()).passed);
}

/// Keeps the fingers' events it is fed.
class FingerTarget : public LevelTarget {
public:
    std::vector<SDL_TouchFingerEvent> fingers;
    // Reads the finger's part of the event union without looking at the type, so this target suits
    // only scripts that send nothing but touches.
    void feed(const SDL_Event& e) override { fingers.push_back(e.tfinger); }
};

TEST(ScriptTouch, ADragPutsTheFingerDownMovesItAlongTheLineAndLiftsIt) {
    FingerTarget target;
    // 640 pixels in 4 steps are 160 a frame: down at 100, moves to 260, 420, 580 and 740, then up.
    // That is 6 events, each in a frame of its own.
    app::ScriptResult r = app::playScript("touch drag 3 100 620 740 620 4\n", target, gameConditions());
    ASSERT_TRUE(r.passed) << r.failure;
    ASSERT_EQ(target.fingers.size(), 6u);
    EXPECT_EQ(r.frames, 6);
    EXPECT_EQ(target.fingers.front().type, SDL_FINGERDOWN);
    EXPECT_EQ(target.fingers.back().type, SDL_FINGERUP);
    for (size_t i = 0; i < target.fingers.size(); ++i) {
        const SDL_TouchFingerEvent& f = target.fingers[i];
        EXPECT_EQ(f.fingerId, 3);
        // The cap at 4 keeps the lift, event 5, at 740 where the last move ended.
        float x = i == 0 ? 100 : 100 + 160 * float(std::min<size_t>(i, 4));
        EXPECT_FLOAT_EQ(f.x, x / 1280) << i;
        // The script counts y from the bottom and SDL from the top, as a share of the height: 620
        // becomes 720 - 620 = 100, over 720.
        EXPECT_FLOAT_EQ(f.y, 100.0f / 720) << "from the top, as SDL has it";
        if (i > 0 && i < 5) {
            EXPECT_EQ(f.type, SDL_FINGERMOTION) << i;
        }
    }
    for (const char* bad : {"touch drag 3 100 620 740\n", "touch drag 3 100 620 740 620 soon\n"}) {
        // Events of the good drag, or of the round before, would otherwise still be in the list.
        target.fingers.clear();
        EXPECT_FALSE(app::playScript(bad, target, gameConditions()).passed) << bad;
        EXPECT_TRUE(target.fingers.empty()) << bad;
    }
}

class GameConditions : public zubo::test::CoreFixture {};

TEST_F(GameConditions, ScreenIsTheSwitchersCurrentOne) {
    start();
    app::ScriptConditions c = gameConditions();
    std::string error;
    // Set by hand, as the condition reads this value and needs no switcher in the world.
    zubo::CanvasSwitcher::currentScreen = std::string("MAIN");
    EXPECT_TRUE(c.evaluate({"screen", "MAIN"}, error));
    EXPECT_FALSE(c.evaluate({"screen", "GAME"}, error));
    EXPECT_TRUE(error.empty());
    // False alone means that the condition does not hold; false with an error means that it was
    // wrongly written. The two must stay apart, which is why the error is checked both times.
    EXPECT_FALSE(c.evaluate({"screen"}, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(GameConditions, NoHeroNeitherSpawnedNorAnywhere) {
    start();
    app::ScriptConditions c = gameConditions();
    std::string error;
    EXPECT_FALSE(c.evaluate({"spawned"}, error));
    EXPECT_FALSE(c.evaluate({"hero", "x", ">", "-1000"}, error));
    EXPECT_FALSE(c.evaluate({"hero", "x", "<", "1000"}, error));
    EXPECT_TRUE(error.empty()) << error;
    for (std::vector<std::string> bad : {std::vector<std::string>{"hero", "z", ">", "1"},
                                         {"hero", "x", ">=", "1"},
                                         {"hero", "x", ">", "far"},
                                         {"hero", "x"}}) {
        // Emptied each round, or the message of the one before would pass for this one's.
        error.clear();
        EXPECT_FALSE(c.evaluate(bad, error));
        EXPECT_FALSE(error.empty()) << bad[1] << " " << (bad.size() > 2 ? bad[2] : "");
    }
}

TEST_F(GameConditions, StartLevelFindsTheLevelByItsScene) {
    start(true);
    std::string error;
    EXPECT_FALSE(app::startLevel("009_nowhere", 0, error));
    EXPECT_NE(error.find("009_nowhere"), std::string::npos) << error;
    error.clear();
    // The level has 2 checkpoints, numbered 0 and 1, so 2 is the first number past the end.
    EXPECT_FALSE(app::startLevel("001_tutorial", 2, error));
    EXPECT_NE(error.find("2 checkpoints"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(app::startLevel("001_tutorial", -1, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
