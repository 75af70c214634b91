/*
 * Checks the level components that play clips, raise named actions, react to a collider or set
 * animator parameters. Each test loads a small scene from JSON text, runs it for a set time and
 * reads the state and normalised time of the plant's Animator, or the active flags of other
 * objects. Most waits stop shortly before and shortly after a delay is due, so both a change that
 * is too early and one that is too late would fail.
 */
#include "level/content_fixture.h"

#include "engine/physics/body.h"
#include "level/animation/animation_actions.h"
#include "level/animation/animation_random_bool.h"
#include "level/animation/animation_trigger.h"
#include "level/animation/animator_parameters.h"
#include "level/animation/play_animation.h"
#include "level/sound/audio_play_random.h"

#include <map>

namespace content_test {
namespace {

using engine::Animator;
using zubo::PlayAnimation;

/// The plant of the level templates: states PlantSway (2 s, looping), PlantShake and PlantBow, named after
/// their clips, and a bool "bowed".
class AnimationControlTest : public ContentFixture {
protected:
    Animator& animator(const char* name) { return find<Animator>(name); }
    // Turns "PlantSway,PlantBow" into two quoted clip paths parted by a comma. One name gives a
    // plain JSON value; for a list the caller writes the square brackets around it. Spaces after a
    // comma are not removed and would end up in the path.
    std::string clips(const std::string& names) {
        std::string out;
        for (size_t at = 0; at < names.size();) {
            size_t comma = names.find(',', at);
            // After the last name, comma is npos and the length becomes huge; substr cuts it at
            // the end of the string.
            std::string name = names.substr(at, comma - at);
            out += (out.empty() ? "" : ", ") + std::string("\"Level/Animation/Clips/") + name + "\"";
            at = comma == std::string::npos ? names.size() : comma + 1;
        }
        return out;
    }
};

TEST_F(AnimationControlTest, TheAutomaticStartBeginsAtItsOffsetOnceTheFirstFrameAndTheDelayHavePassed) {
    // Both plants blank the enter clip of their AnimationTrigger, which leaves the choice of clip
    // to PlayAnimation.
    load(R"({"name": "Plant", "template": "Level/Animation/ShakingPlant", "components": {
              "AnimationTrigger": {"onEnterAnimation": null},
              "PlayAnimation": {"target": ".", "animationClip": )" +
         clips("PlantShake") + R"(, "awakeOffset": 0.2, "playDelay": 0.5}}},
            {"name": "Still", "template": "Level/Animation/ShakingPlant", "components": {
              "AnimationTrigger": {"onEnterAnimation": null},
              "PlayAnimation": {"target": ".", "animationClip": )" +
         clips("PlantSway") + R"(, "awakeOffset": 0.5, "playOnAwake": true}}})");
    Animator& shaken = animator("Plant");
    run(0.45f);
    EXPECT_EQ(shaken.currentState(), "PlantSway") << "still waiting out its delay";
    // The total is now 0.55 s, just past the delay of 0.5.
    run(0.1f);
    EXPECT_EQ(shaken.currentState(), "PlantShake");
    // The sway is 2 s long: half a second in is a quarter of it (plus the frames since).
    Animator& still = animator("Still");
    // A quarter from the offset plus 0.55 s of the 2 s clip, 0.275, makes about 0.525.
    EXPECT_NEAR(still.normalizedTime(), 0.25f + 0.55f / 2, 0.03f);

    PlayAnimation& p = find<PlayAnimation>("Plant");
    p.PlayDelayed(nullptr); // the default clip...
    // Changed between the two requests, so it is the second one that has to wait 0.2 s.
    p.playDelay = 0.2f;
    auto* sway = world.resources().load<engine::AnimationClip>("Level/Animation/Clips/PlantSway");
    p.PlayDelayed(sway, 0.5f); // ...replaced by a later request in the same frame
    run(0.15f);
    EXPECT_EQ(shaken.currentState(), "PlantShake");
    // At 0.3 s in total the delay of 0.2 is over and the sway has run for 0.1 s. The offset passed
    // to PlayDelayed is a share of the clip, unlike awakeOffset, which is in seconds: 0.5 means
    // the middle, and 0.1 of 2 s brings it to 0.55.
    run(0.15f);
    EXPECT_EQ(shaken.currentState(), "PlantSway");
    EXPECT_NEAR(shaken.normalizedTime(), 0.5f + 0.1f / 2, 0.03f);

    // A quarter into the sway it leans 3 degrees, and stays so.
    p.SeekAndStop(0.25f);
    run(0.3f);
    EXPECT_EQ(shaken.speed, 0);
    // A clip still running would have gained 0.15 in those 0.3 s and stand at 0.4.
    EXPECT_NEAR(shaken.normalizedTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(world.findObject("Plant")->find("art")->transform().localEulerAngles().z, 3, 0.05f);
}

TEST_F(AnimationControlTest, ARandomPickFavoursTheInnerClips) {
    load(R"({"name": "Plant", "components": {"Animator": {}, "PlayAnimation": {"playOnAwake": false,
              "animationClips": [)" +
         clips("PlantSway,PlantShake,PlantBow") + "]}}}");
    PlayAnimation& p = find<PlayAnimation>("Plant");
    std::map<std::string, int> picked;
    for (int i = 0; i < 4000; ++i)
        ++picked[p.PickRandomClip()->name()];
    // The clips at both ends come up half as often as the one between them, so 4000 picks split
    // into 1000, 2000 and 1000. The standard deviation is about 27 for the outer clips and 32 for
    // the inner one; the tolerances are more than four times that, so chance alone hardly ever
    // fails the test.
    EXPECT_NEAR(picked["PlantSway"], 1000, 120);
    EXPECT_NEAR(picked["PlantShake"], 2000, 150);
    EXPECT_NEAR(picked["PlantBow"], 1000, 120);
}

TEST_F(AnimationControlTest, AnimationActionsRaiseEveryActionOfTheNameEachAfterItsDelay) {
    load(R"({"name": "Actions", "components": {"AnimationActions": {"events": [
              {"name": "rustle", "delay": 0, "actionEvent": [{"target": "/Leaf", "call": "Object.setActive", "arg": false}]},
              {"name": "other", "actionEvent": [{"target": "/Stone", "call": "Object.setActive", "arg": false}]},
              {"name": "rustle", "delay": 1, "actionEvent": [{"target": "/Twig", "call": "Object.setActive", "arg": false}]}]}}},
            {"name": "Leaf"}, {"name": "Twig"}, {"name": "Stone"})");
    find<zubo::AnimationActions>("Actions").InvokeAnimationAction("rustle");
    // No frame has run since the call, so an action with a delay of 0 must act within it.
    EXPECT_FALSE(world.findObject("Leaf")->activeSelf());
    EXPECT_TRUE(world.findObject("Twig")->activeSelf());
    run(0.95f);
    EXPECT_TRUE(world.findObject("Twig")->activeSelf());
    // The two runs reach 0.95 s and 1.05 s, on either side of the second action's delay of 1.
    run(0.1f);
    EXPECT_FALSE(world.findObject("Twig")->activeSelf());
    // The action with the other name must not have run at any point.
    EXPECT_TRUE(world.findObject("Stone")->activeSelf());
}

TEST_F(AnimationControlTest, AClipEventRustlesThePlantWhenItsTriggerColliderBrushesIt) {
    load(R"({"name": "Brush", "position": [-3, 0.3], "components": {"Body": {"kind": "Kinematic"},
              "BoxCollider": {"size": [0.3, 0.3]}}},
            {"name": "Plant", "template": "Level/Animation/ShakingPlant",
             "components": {"AnimationTrigger": {"triggerCollider": "/Brush", "onExitAnimation": )" +
         clips("PlantSway") + "}}}");
    Animator& plant = animator("Plant");
    auto& rustle = *world.findObject("Plant")->find("Rustle")->component<zubo::AudioPlayRandom>();
    // The brush is still 3 units away, so the plant has to be in its sway before anything touches
    // it.
    run(0.2f);
    EXPECT_EQ(plant.currentState(), "PlantSway");
    // The brush is moved through its body, so that the physics steps carry it into the plant and
    // report the contact.
    world.findObject("Brush")->component<engine::Body>()->moveTo({0, 0.3f});
    run(0.2f);
    EXPECT_EQ(plant.currentState(), "PlantShake");
    EXPECT_TRUE(find<zubo::AnimationTrigger>("Plant").insideCollider);
    EXPECT_EQ(rustle.lastListIndex, 1) << "the clip's event ran the rustle";
    EXPECT_GT(heard(), 0.0005f);
    world.findObject("Brush")->component<engine::Body>()->moveTo({3, 0.3f});
    run(0.2f);
    EXPECT_EQ(plant.currentState(), "PlantSway") << "back to the sway before the shake is over";
    EXPECT_FALSE(find<zubo::AnimationTrigger>("Plant").insideCollider);
}

TEST_F(AnimationControlTest, ATriggerColliderInsideAtTheStartPlaysTheAwakeThenTheEnterCrossFade) {
    load(R"({"name": "Brush", "position": [0, 0.3], "components": {"BoxCollider": {"size": [0.3, 0.3]}}},
            {"name": "Plant", "template": "Level/Animation/ShakingPlant",
             "components": {"AnimationTrigger": {"triggerCollider": "/Brush", "onAwakeAnimation": )" +
         clips("PlantBow") + "}}}");
    // Read before any frame has run: an overlap present at the start must be noticed while
    // loading.
    EXPECT_TRUE(find<zubo::AnimationTrigger>("Plant").insideCollider);
    frame();
    // The awake clip is PlantBow and the enter clip comes from the template. Both are asked for at
    // the start, and the enter clip must win within one frame.
    EXPECT_EQ(animator("Plant").currentState(), "PlantShake");
}

TEST_F(AnimationControlTest, SavedBoolsComeBackAfterADeactivationAndARandomBoolBlinks) {
    load(R"({"name": "Plant", "template": "Level/Animation/ShakingPlant",
             "components": {"AnimatorSaveValues": {"m_PersistBoolNames": ["bowed"]},
                     "AnimatorSetBoolValue": {"m_Animator": ".", "m_IntegerParameterName": "bowed",
                                              "m_Serialized": "."}}},
            {"name": "Blinker", "template": "Level/Animation/ShakingPlant",
             "components": {"AnimationRandomBool": {"m_BoolName": "bowed", "m_MinTimeToTrueSec": 2,
                                             "m_MaxTimeToTrueSec": 4, "m_TrueDelaySec": 0.5}}})");
    engine::Object& plant = *world.findObject("Plant");
    Animator& a = animator("Plant");
    find<zubo::AnimatorSetBoolValue>("Plant").setValue(true);
    run(0.5f);
    EXPECT_EQ(a.currentState(), "PlantBow");
    // No frame runs between the two calls, so the value has to be stored during the deactivation
    // and put back during the activation.
    plant.setActive(false);
    plant.setActive(true);
    EXPECT_TRUE(a.getBool("bowed"));

    Animator& blinker = animator("Blinker");
    std::vector<float> rises, falls;
    bool was = false;
    // Twenty seconds of frames, with the time noted whenever the bool changes.
    for (int f = 0; f < 60 * 20; ++f) {
        frame();
        bool now = blinker.getBool("bowed");
        if (now != was) (now ? rises : falls).push_back(world.time().time);
        was = now;
    }
    // The slowest blinking rises at 4 s and then every 4.5 s, at 8.5, 13 and 17.5, which is still
    // four times within the 20 s.
    ASSERT_GE(rises.size(), 4u);
    // The first change noted is a rise, because only half a second had passed before the recording
    // and the shortest wait is 2 s. So falls[i] belongs to rises[i]. The last rise may have no
    // fall yet, hence both limits.
    for (size_t i = 0; i < falls.size() && i < rises.size(); ++i)
        EXPECT_NEAR(falls[i] - rises[i], 0.5f, 1.5f / 60) << i;
    // From one rise to the next there is the half second of true and then a wait of 2 to 4 s, so
    // 2.5 to 4.5 s, with two frames of slack at the upper end.
    for (size_t i = 1; i < rises.size(); ++i) {
        EXPECT_GE(rises[i] - rises[i - 1], 2.5f - 1e-3f) << i;
        EXPECT_LE(rises[i] - rises[i - 1], 4.5f + 2.0f / 60) << i;
    }
}

} // namespace
} // namespace content_test
