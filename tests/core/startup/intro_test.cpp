/*
 * Plays the intro through without its scene file: the logos controller sets the animator's bools,
 * waits for onEnd, and on a following frame runs the start-up, which opens the menu. Whether the
 * quality settings were already initialised decides between a first visit and a later one that
 * skips the logos.
 */
#include "core/quality/quality_settings_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/flow_fixture.h"
#include "core/startup/intro_logos_animation_controller.h"
#include "core/startup/splash_screen_manager.h"

using namespace zubo;

namespace {

/// The intro scene's working parts, built in code over the small screen switcher: the logos' animator with
/// the edition bools, the controller and the start-up with two listed objects, one of them gone.
class IntroTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        // Any value other than 1 will do: the start-up has to put it back to 1, which could not be
        // seen from the default.
        world.time().timeScale = 0.5f;
        // The bools all start as true, so one that reads false later was written by the
        // controller.
        for (const char* name : {"chinese", "english", "worldwide", "tovrane", "console"})
            controller.parameters.push_back({name, engine::AnimatorParameter::Kind::Bool, 1});
    }

    /// Loads the intro as its scene would be; `listed` starts inactive and is woken by the start-up.
    IntroLogosAnimationController& loadIntro() {
        engine::Object& scene = world.create("Intro");
        // Kept inactive while it is put together, so the components wake only once their
        // references are set.
        scene.setActive(false);
        listed = &world.create("Menu Background", scene);
        listed->setActive(false);
        engine::Object& gone = world.create("Gone", scene);
        engine::Object& logos = world.create("Logos", scene);
        animator = &logos.add<engine::Animator>();
        animator->controller = &controller;
        auto& splash = world.create("Start-up", scene).add<SplashScreenManager>();
        splash.objectsToActiveOnInit = {listed, &gone};
        // Destroyed after it was listed, so the start-up meets a dead entry and still has to wake
        // the other object.
        engine::destroy(&gone);
        auto& intro = logos.add<IntroLogosAnimationController>();
        intro.m_Animator = animator;
        intro.m_InitManager = &splash;
        scene.setActive(true);
        return intro;
    }

    engine::AnimatorController controller;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> listed;
};

TEST_F(IntroTest, TheFirstVisitPlaysTheLogosUntilTheirEndAndThenStartsTheGameOnce) {
    IntroLogosAnimationController& intro = loadIntro();
    EXPECT_FALSE(animator->getBool("chinese"));
    EXPECT_FALSE(animator->getBool("console"));
    frame();
    EXPECT_TRUE(animator->getBool("worldwide"));
    EXPECT_FALSE(animator->getBool("english"));
    EXPECT_EQ(messages.front(), "SplascreenManager awake started");

    // Two seconds of frames, to show that time alone does not end the logos.
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_FALSE(intro.m_WasDone) << "the logos play until they say they have ended";
    EXPECT_FALSE(QualitySettingsManager::WasInited());
    EXPECT_TRUE(stack().empty());

    intro.onEnd();
    // onEnd only marks the end; the start-up work is checked after another frame.
    frame();
    EXPECT_TRUE(intro.m_WasDone);
    EXPECT_TRUE(QualitySettingsManager::WasInited());
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(listed->activeSelf());
    EXPECT_EQ(world.host().targetFrameRate(), 60);
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
    EXPECT_EQ(CanvasSwitcher::currentScreen.get(), "MAIN");

    // With the stack emptied, a second start would show up as a new MAIN screen.
    switcher().closeAll();
    intro.onEnd();
    frame();
    EXPECT_TRUE(stack().empty()) << "start-up and the menu happen once per visit";
}

TEST_F(IntroTest, ALaterVisitInTheSameRunSkipsTheLogos) {
    // Marks the run as started before the intro wakes, since the controller has already chosen by
    // the time loadIntro returns.
    QualitySettingsManager::Init();
    IntroLogosAnimationController& intro = loadIntro();
    EXPECT_TRUE(intro.m_Ended);
    EXPECT_TRUE(animator->getBool("chinese")) << "the edition bools are left alone";
    frame();
    EXPECT_TRUE(intro.m_WasDone);
    EXPECT_TRUE(listed->activeSelf());
    EXPECT_EQ(stack(), std::vector<std::string>{"MAIN"});
}

} // namespace
