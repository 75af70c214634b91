/*
 * Drives the state-machine animator and the simpler clip player frame by frame and checks what
 * they write into a test component. Curves reach fields by registered names such as "Gauge.level",
 * events call registered operations, and state hooks report entries and exits. Events and hooks
 * append to one shared journal, so its order shows the order of the calls. The fixture builds
 * clips first, then states that point to them, then an object that wakes only when it is complete.
 * At 60 frames per second, frame counts translate directly into clip positions.
 */
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One list shared by the components and the tests. It outlives each test, so the fixture clears it
// before every run.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

/// What the clips drive and the events call.
class Gauge : public Component {
public:
    float level = 0;
    bool shut = false;
    int steps = 0;
    int pings = 0;
    void Ping() { ++pings; }
    void Say(std::string word) { journal().push_back("say " + word); }
    void Count(int n) { journal().push_back("count " + std::to_string(n)); }
};

// Clip targets and events find members through the names registered here, so renaming one breaks
// the strings in the clips.
ENGINE_TYPE(Gauge, Component) {
    type.field("level", &Gauge::level);
    type.field("shut", &Gauge::shut);
    type.field("steps", &Gauge::steps);
    type.operation("Ping", &Gauge::Ping);
    type.operation("Say", &Gauge::Say);
    type.operation("Count", &Gauge::Count);
}

/// A state hook that writes its calls into the journal.
class Barker : public Component, public StateHook {
public:
    void enter(Animator& a, float length) override {
        // The length is written in tenths of a second, so a clip of 0.5 s shows as 5.
        journal().push_back("enter " + a.currentState() + " " + std::to_string(int(length * 10)));
    }
    // The animator still names the old state while its exit runs, which lets the journal tell who
    // is leaving.
    void exit(Animator& a) override { journal().push_back("exit " + a.currentState()); }
};

ENGINE_TYPE(Barker, Component) {}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        installAnimation(world);
        // Low holds the level at 0, High at 10; Ramp climbs from 0 to 10 over 2 s.
        clip("Low", 1, false, "Gauge.level", Curve::constant(0));
        clip("High", 1, false, "Gauge.level", Curve::constant(10));
        clip("Ramp", 2, false, "Gauge.level", Curve::linear(0, 0, 2, 10));
        // Each entry ends with its default value, to which the animator returns after a
        // deactivation; grounded starts true and pace at 0.25.
        controller.parameters = {{"open", AnimatorParameter::Kind::Bool, 0},
                                 {"jump", AnimatorParameter::Kind::Trigger, 0},
                                 {"grounded", AnimatorParameter::Kind::Bool, 1},
                                 {"pace", AnimatorParameter::Kind::Float, 0.25f}};
        controller.states = {state("Low"), state("High"), state("Ramp")};
        controller.defaultState = "Low";
    }

    // The clips sit behind unique_ptr, so returned references and the pointers in the states stay
    // valid when the vector grows. Names and clips are filled in step, because state() matches
    // them by index.
    AnimationClip& clip(std::string name, float length, bool loop, std::string target, Curve curve) {
        auto& c = *clips.emplace_back(std::make_unique<AnimationClip>());
        names.push_back(std::move(name));
        c.length = length;
        c.loop = loop;
        c.curves.push_back({std::move(target), std::move(curve)});
        return c;
    }

    // Looks the clip up by name, so the clip must have been added before; otherwise the state's
    // clip is not set here.
    AnimatorState state(const std::string& name) {
        AnimatorState s;
        s.name = name;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) s.clip = clips[i].get();
        s.hooks = {"Barker"};
        return s;
    }

    /// An object with a gauge, a barker and an animator, woken only once all three are there.
    Animator& animated() {
        Object& holder = world.create("Castle");
        holder.setActive(false);
        Object& o = world.create("Door", holder);
        gauge = &o.add<Gauge>();
        o.add<Barker>();
        auto& a = o.add<Animator>();
        // Waking enters the default state, so the controller has to be set by then. The tests fill
        // in its states and transitions before they call animated().
        a.controller = &controller;
        holder.setActive(true);
        return a;
    }

    World world;
    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<std::string> names;
    AnimatorController controller;
    Gauge* gauge = nullptr;
};

TEST_F(AnimatorTest, AClipDrivesFieldsOfAnyNumberAndTheTransformToTheKeyValues) {
    clips[2]->curves.push_back({"position.x", Curve::linear(0, 1, 2, 3)});
    clips[2]->curves.push_back({"rotation.z", Curve::linear(0, 0, 2, 90)});
    clips[2]->curves.push_back({"Gauge.shut", Curve::linear(0, 0, 2, 1)});
    clips[2]->curves.push_back({"Gauge.steps", Curve::linear(0, 0, 2, 4)});
    Animator& a = animated();
    a.play("Ramp");
    world.runFrames(30);
    EXPECT_FALSE(gauge->shut);
    // A quarter of the 2 s clip has passed, so the curve to 4 stands at about 1 and the bool's
    // curve at about 0.25, below its threshold.
    EXPECT_EQ(gauge->steps, 1) << "an int takes the nearest whole number";
    world.runFrames(30);
    EXPECT_NEAR(gauge->level, 5, 0.1f);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 0.01f);
    // 130 frames in all are about 2.17 s, past the end of the clip. The values can then be
    // compared exactly, since they rest on the last keys.
    world.runFrames(70);
    EXPECT_EQ(gauge->level, 10.0f) << "a clip that does not loop holds its last key";
    EXPECT_TRUE(gauge->shut) << "a bool is on above one half";
    EXPECT_EQ(gauge->steps, 4);
    EXPECT_EQ(a.object().transform().localPosition().x, 3.0f);
    EXPECT_NEAR(a.object().transform().localEulerAngles().z, 90, 1e-3f);
}

TEST_F(AnimatorTest, EventsCallOperationsOncePerPassWithTheirArguments) {
    AnimationClip& loop = clip("Loop", 0.5f, true, "Gauge.level", Curve::constant(1));
    // The events are not listed in time order, and "Say" names no component, yet each must be
    // called at its own time on the right one.
    loop.events = {{0.25f, "Gauge.Ping", {}}, {0, "Say", "woof"}, {0.4f, "Gauge.Count", 3}};
    controller.states.push_back(state("Loop"));
    Animator& a = animated();
    a.play("Loop");
    world.runFrames(61); // 1.017 s: passes start at 0, 0.5 and 1.0
    EXPECT_EQ(gauge->pings, 2);
    // Three passes have begun but only two have reached 0.25 s and 0.4 s, hence three barks, two
    // counts and two pings. The entry and exit of Low come from waking in the default state.
    EXPECT_EQ(journal(), (std::vector<std::string>{"enter Low 10", "exit Low", "enter Loop 5", "say woof",
                                                   "count 3", "say woof", "count 3", "say woof"}));
}

TEST_F(AnimatorTest, ABoolTakesATransitionThatCrossFadesOverAFractionOfTheTarget) {
    // The fade of 0.5 is a share of the target's length: half of High's 1 s is 0.5 s.
    controller.transitions = {{"Low", "High", {{"open", AnimatorCondition::Test::If}}, 0.5f},
                              {"High", "Low", {{"open", AnimatorCondition::Test::IfNot}}, 0}};
    Animator& a = animated();
    world.runFrames(2);
    a.setBool("open", true);
    world.runFrames(1);
    // The target counts as the current state from the moment the fade begins, although the level
    // is still mostly that of Low.
    EXPECT_TRUE(a.inState("High"));
    world.runFrames(15); // a quarter second into a fade of half a second
    EXPECT_GT(gauge->level, 3);
    EXPECT_LT(gauge->level, 7);
    world.runFrames(30);
    EXPECT_EQ(gauge->level, 10.0f);
    a.setBool("open", false);
    world.runFrames(1);
    EXPECT_EQ(a.currentState(), "Low");
    EXPECT_EQ(gauge->level, 0.0f) << "no fade";
}

TEST_F(AnimatorTest, TheOldStatesExitRunsBeforeTheNewStatesEntry) {
    controller.transitions = {{"Low", "High", {{"open", AnimatorCondition::Test::If}}, 0.5f}};
    Animator& a = animated();
    a.play("Ramp");
    // Playing the state that already runs adds no second exit or entry to the journal.
    a.play("Ramp");
    a.setBool("open", true); // no transition leaves Ramp
    world.runFrames(1);
    a.play("Low");
    // The bool set earlier is still true, so the transition to High fires as soon as Low is
    // current again.
    world.runFrames(1);
    // Deactivation also ends the current state, which accounts for the final "exit High".
    a.object().setActive(false);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"enter Low 10", "exit Low", "enter Ramp 20", "exit Ramp",
                                        "enter Low 10", "exit Low", "enter High 10", "exit High"}));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesIt) {
    controller.transitions = {
        {"Any",
         "Ramp",
         {{"jump", AnimatorCondition::Test::If}, {"grounded", AnimatorCondition::Test::IfNot}},
         0},
        {"Ramp", "Low", {}, 0, 1, true}};
    // The first transition may start from any state and needs both of its conditions. The second
    // has none and waits until Ramp has played through.
    Animator& a = animated();
    a.setTrigger("jump");
    world.runFrames(3);
    EXPECT_TRUE(a.inState("Low")) << "not while grounded";
    EXPECT_TRUE(a.getBool("jump"));
    a.setBool("grounded", false);
    world.runFrames(1);
    EXPECT_TRUE(a.inState("Ramp"));
    EXPECT_FALSE(a.getBool("jump"));
    // Enough for Ramp's 2 s. Grounded is still false by then, so only the consumed trigger keeps
    // the animator from jumping again.
    world.runFrames(130);
    EXPECT_TRUE(a.inState("Low")) << "left at the end of Ramp, and not sent back";

    a.setTrigger("jump");
    a.resetTrigger("jump");
    // The other condition is met here, so staying in Low proves that the reset took the trigger
    // back.
    world.runFrames(1);
    EXPECT_TRUE(a.inState("Low"));

    // An unknown name is neither an error nor a new parameter, and reading it gives 0.
    a.setTrigger("noSuchParameter");
    EXPECT_FALSE(a.hasParameter("noSuchParameter"));
    EXPECT_EQ(a.getFloat("noSuchParameter"), 0.0f);
}

TEST_F(AnimatorTest, DeactivationGoesBackToTheDefaultStateAndParameters) {
    Animator& a = animated();
    a.setFloat("pace", 0.3f);
    EXPECT_EQ(a.getFloat("pace"), 0.3f);
    a.setBool("open", true);
    a.play("High");
    a.object().setActive(false);
    a.play("Ramp");
    EXPECT_EQ(a.currentState(), "High") << "playing on an inactive animator does nothing";
    EXPECT_EQ(a.getFloat("pace"), 0.3f) << "still readable until it is back";
    // The reset is visible at once, without a frame: the default state is entered and changed
    // parameters return to their defaults.
    a.object().setActive(true);
    EXPECT_EQ(a.currentState(), "Low");
    EXPECT_FALSE(a.getBool("open"));
    EXPECT_EQ(a.getFloat("pace"), 0.25f);
}

TEST_F(AnimatorTest, AFrozenAnimatorStillShowsThePoseItIsSentTo) {
    clip("Spin", 2, true, "Gauge.level", Curve::linear(0, 0, 2, 10));
    controller.states.push_back(state("Spin"));
    world.time().timeScale = 0;
    Animator& a = animated();
    a.speed = 0;
    struct Case {
        const char* state;
        float at;
        float level;
    };
    // Positions are fractions of the clip: a quarter of Spin's 2 s is 0.5 s, which gives 2.5.
    // Position 1 shows the last key even for the looping clip, instead of wrapping round to 0.
    for (Case c :
         {Case{"Ramp", 0.5f, 5}, Case{"Ramp", 1, 10}, Case{"Spin", 0.25f, 2.5f}, Case{"Spin", 1, 10}}) {
        a.play(c.state, c.at);
        world.runFrames(2);
        EXPECT_EQ(gauge->level, c.level) << c.state << " at " << c.at;
    }
    a.speed = 1;
    world.time().timeScale = 1;
    a.play("Ramp", 0);
    world.runFrames(30);
    a.play("Ramp"); // already playing: it goes on
    world.runFrames(30);
    // Had the second play started over, this would be 0.25; 60 frames without interruption are
    // half of the 2 s.
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 0.01f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    Animator& a = animated();
    a.unscaledTime = true;
    world.time().timeScale = 0;
    a.play("Ramp");
    world.runFrames(60);
    EXPECT_NEAR(gauge->level, 5, 0.1f);
}

TEST(ClipPlayerTest, PlaysItsFirstClipOnWakeToItsEnd) {
    World world;
    installAnimation(world);
    Object& holder = world.create("Mast");
    holder.setActive(false);
    Object& o = world.create("Flag", holder);
    auto& gauge = o.add<Gauge>();
    auto& player = o.add<ClipPlayer>();
    AnimationClip up;
    up.length = 0.5f;
    up.curves = {{"Gauge.level", Curve::linear(0, 0, 0.5f, 1)}};
    player.clips = {&up};
    holder.setActive(true);
    // 15 frames are half of the 0.5 s clip. The 16 that follow pass its end by one frame, after
    // which the level holds while the player reports that it has stopped.
    world.runFrames(15);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(gauge.level, 0.5f, 0.02f);
    world.runFrames(16);
    EXPECT_EQ(gauge.level, 1.0f);
    EXPECT_FALSE(player.isPlaying());
}

/// A content folder of two clips, "Up" and "Down", each driving the gauge across one second.
class ClipFolder {
public:
    // The clips are loaded from files here because a loaded clip takes its name from its file, and
    // the player finds clips by name.
    ClipFolder() {
        std::filesystem::create_directories(path / "Resources" / "Clips");
        write("Up", "[[0, 0], [1, 1]]");
        write("Down", "[[0, 1], [1, 0]]");
    }
    ~ClipFolder() { std::filesystem::remove_all(path); }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zubotale-clips-" + std::to_string(::getpid()));

private:
    void write(const char* name, const char* curve) {
        std::ofstream(path / "Resources" / "Clips" / (std::string(name) + ".json"))
            << R"({"type": "AnimationClip", "length": 1, "curves": [{"target": "Gauge.level", "curve": )"
            << curve << "}]}";
    }
};

TEST(ClipPlayerTest, EachClipKeepsItsOwnSpeedAndAQueuedFadeStartsWhenTheClipsBeforeItEnd) {
    // Declared before the world, so the folder is removed only after the world that reads from it
    // is gone.
    ClipFolder folder;
    World world({std::make_shared<Resources>(folder.path), nullptr});
    installAnimation(world);
    Object& o = world.create("Flag");
    auto& gauge = o.add<Gauge>();
    auto& player = o.add<ClipPlayer>();
    player.playOnWake = false;
    player.clips = {world.resources().load<AnimationClip>("Clips/Up"),
                    world.resources().load<AnimationClip>("Clips/Down")};

    player.setClipSpeed("Up", 2);
    player.play("Up");
    // At double speed Up lasts 30 frames, and Down can begin only after that.
    player.crossFadeQueued("Down", 0.2f);
    world.runFrames(15);
    EXPECT_NEAR(gauge.level, 0.5f, 0.05f) << "a quarter second at twice the speed";
    ASSERT_TRUE(player.currentClip());
    EXPECT_EQ(player.currentClip()->name(), "Up");
    // 33 frames in all, so Down is about three frames into its fade of 0.2 s. Up rests at 1 and
    // Down has barely left 1, so the blend stays high.
    world.runFrames(18);
    ASSERT_TRUE(player.currentClip());
    EXPECT_EQ(player.currentClip()->name(), "Down");
    EXPECT_GT(gauge.level, 0.85f) << "fading in from where the first one stopped";
    world.runFrames(70);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(gauge.level, 0, 1e-3f);

    // Playing another clip, faded or not, drops what was queued.
    player.play("Up");
    player.playQueued("Down");
    player.crossFade("Up", 0.1f);
    // 40 frames finish Up only because its speed of 2 still applies; at normal speed it would be
    // two thirds through. Had Down stayed queued, it would be the current clip by now.
    world.runFrames(40);
    EXPECT_EQ(player.currentClip()->name(), "Up");
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(gauge.level, 1, 1e-3f);
}

} // namespace
