/*
 * Checks what happens to input, pace, camera and animation when the hero dies or barks, and what
 * is given back afterwards. A death starts with Die on the animation driver and is left through
 * WakeUp; a bark starts with the static BarkTrigger::Bark. Both take the player's input away for a
 * time, so several tests let one begin while another is unfinished and look at the values that
 * DeathBehaviour keeps in static members. After most calls two frames are run before the state
 * machine is read.
 */
#include "hero/states/zubo_fixture.h"

#include "hero/states/bark_effect.h"
#include "hero/states/bark_trigger.h"
#include "hero/states/death_behaviour.h"
#include "hero/states/piss_trigger.h"

namespace hero_test {

ENGINE_TYPE(ExitCounter, engine::Component) {}

using zubo::DEATH_TYPE;
using zubo::DeathBehaviour;

namespace {

class DeathTest : public ZuboFixture {
protected:
    /// A pressure pad he stands in.
    ExitCounter& pad() {
        // The pad is 1 wide and reaches from 0 to 0.5 above the ground around x = 0, where
        // spawnZubo puts him by default, so he stands in it from the start. The collider exists
        // before isTrigger is set, hence the rebuild.
        Object& o = box({0, 0.25f}, {1, 0.5f}, triggersLayer);
        o.component<BoxCollider>()->isTrigger = true;
        o.component<BoxCollider>()->rebuild();
        return o.add<ExitCounter>();
    }
};

TEST_F(DeathTest, ADeathSilencesAndSlowsHimAndClosesTheIrisOverTheAnimation) {
    ExitCounter& inside = pad();
    ZBOCharacterController& c = spawnZubo();
    run(0.5f);
    int completed = 0;
    DeathBehaviour::onDeathComplete = [&] { ++completed; };
    driver().Die(DEATH_TYPE::DEFAULT);
    frames(2);

    EXPECT_TRUE(animator().inState("dying"));
    EXPECT_FALSE(c.inputControled());
    EXPECT_EQ(c.timeScale, 0.1f);
    // The hero himself now has no input and a pace of 0.1. The static members hold what he had
    // before the death, which is what he must get back.
    EXPECT_TRUE(DeathBehaviour::inputControlled.get());
    EXPECT_EQ(DeathBehaviour::characterTimeScale.get(), 1.0f);
    // The iris closes over his trigger for as long as the animation plays, eased as a death.
    zubo::CircleMaskController& mask = *camera->circleMaskController;
    EXPECT_EQ(mask.target.get(), &c.trigger->object());
    EXPECT_TRUE(iris().isPlaying());
    EXPECT_FLOAT_EQ(iris().duration, animator().currentStateLength());
    EXPECT_GT(iris().duration, 0);
    // The fixture makes the death curve linear and the other one ease in and out. A quarter of the
    // way tells them apart; halfway would not, as a symmetric ease also gives a half there.
    EXPECT_FLOAT_EQ(iris().easing->evaluate(0.25f), camera->deathTransitionCurve.evaluate(0.25f));
    EXPECT_NE(iris().easing->evaluate(0.25f), camera->transitionCurve.evaluate(0.25f));
    // The radius that reaches the farthest point of the mask's rectangle, so nothing of the view
    // is covered while the iris is fully open.
    float open = zubo::CameraController::longestDistance(mask.center(), mask.worldRect());
    float radius = mask.radius();
    EXPECT_NEAR(radius, open, 1e-3f) << "it starts open";

    int exitsBefore = inside.exits;
    // At 60 frames a second, duration times 30 is the number of frames in half the closing. For 2
    // s that is 60, so the loop gives up after 240 frames, twice the full time, if the completion
    // never comes.
    int half = int(iris().duration * 30), ran = 0;
    while (completed == 0 && ran < 4 * half) {
        EXPECT_EQ(inside.exits, exitsBefore) << "he is still there while it closes";
        // The iris may only shrink. The small allowance is for rounding from one frame to the
        // next.
        EXPECT_LE(mask.radius(), radius + 1e-4f);
        radius = mask.radius();
        if (ran++ == half) {
            EXPECT_GT(radius, 0);
            EXPECT_LT(radius, 0.9f * open) << "halfway closed";
        }
        frame();
    }
    // The cast to int rounds half down, so twice half is never more frames than the closing lasts.
    EXPECT_GE(ran, 2 * half) << "not before the animation is over";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(inside.exits, exitsBefore + 1) << "the pad sees him leave before he is carried away";
    EXPECT_FLOAT_EQ(mask.radius(), 0);
    EXPECT_TRUE(mask.object().activeSelf()) << "closed: the mask stays over the view";
    // Waits far beyond the end of the death, to show that the state does not run out by itself.
    run(3);
    EXPECT_TRUE(animator().inState("dying")) << "only the wake-up leaves a death";
    driver().WakeUp();
    frame();
    EXPECT_TRUE(animator().inState("wake up"));
}

TEST_F(DeathTest, ADeathBeforeTheLastWasRestoredKeepsTheValuesToComeBackTo) {
    ZBOCharacterController& c = spawnZubo();
    run(0.5f);
    driver().Die(DEATH_TYPE::DEFAULT);
    frames(2);
    // Respawned, the opening iris still running: input and pace are not back yet.
    driver().WakeUp();
    frames(2);
    // He still has no input and a pace of 0.1 at this point. A second death that stored those
    // would bring him back slow and deaf to the player, so true and 1 from the first death must
    // survive.
    driver().Die(DEATH_TYPE::DROWN);
    frames(2);
    EXPECT_TRUE(animator().inState("drowning"));
    EXPECT_TRUE(DeathBehaviour::inputControlled.get());
    EXPECT_EQ(DeathBehaviour::characterTimeScale.get(), 1.0f);

    // Given back, he may die in a cutscene: that silence is what the next death keeps.
    c.setInputControled(false);
    c.timeScale = 1;
    driver().WakeUp();
    frames(2);
    driver().Die(DEATH_TYPE::DEFAULT);
    frames(2);
    // The value kept so far was true. A false here can only come from this death having stored his
    // input anew.
    EXPECT_FALSE(DeathBehaviour::inputControlled.get());
}

TEST_F(DeathTest, DrowningPlaysItsOwnSoundBesidesTheDeathSounds) {
    spawnZubo();
    run(0.5f);
    driver().Die(DEATH_TYPE::DROWN);
    frames(2);
    EXPECT_TRUE(animator().inState("drowning"));
    // An assertion that ends the test, because the next line reads through the clip.
    ASSERT_TRUE(driver().customDeathAudioSource->clip);
    EXPECT_EQ(driver().customDeathAudioSource->clip->name(), "fx_splash");
}

TEST_F(DeathTest, EveryStateCanDieAndNoDeathLeadsAnywhereButByTheWakeUp) {
    spawnZubo();
    const AnimatorController& states = *animator().controller;
    // Each name serves twice below, as the state a transition leads to and as the parameter that
    // fires it.
    for (const char* trigger : {"dying", "drowning"}) {
        bool fromAny = false;
        // An empty source and "Any" both count as every state. Exactly one condition is asked for,
        // since a second one could hold the death back.
        for (auto& t : states.transitions)
            if ((t.from.empty() || t.from == "Any") && t.to == trigger && t.conditions.size() == 1 &&
                t.conditions[0].parameter == trigger)
                fromAny = true;
        EXPECT_TRUE(fromAny) << trigger;
    }
    for (auto& t : states.transitions)
        EXPECT_FALSE(t.from == "dying" || t.from == "drowning") << t.from << " -> " << t.to;
    // A bark starts from every state where he is alive.
    for (auto& s : states.states) {
        if (s.name == "dying" || s.name == "drowning" || s.name == "bark") continue;
        bool barks = false;
        for (auto& t : states.transitions)
            barks = barks || (t.from == s.name && t.to == "bark");
        EXPECT_TRUE(barks) << s.name;
    }
}

class BarkTest : public ZuboFixture {};

TEST_F(BarkTest, ABarkOfTheHubTurnsHimToTheTargetWithoutInputOrTapsUntilItEnds) {
    ZBOCharacterController& c = spawnZubo();
    Object& target = world.create("Squirrel");
    // To the left of his spawn point at x = 0, so that he has to flip to face it.
    target.transform().setPosition({-2, 0, 0});
    run(0.5f);
    int told = 0;
    Object& effect = *c.object().find("BarkEffect");
    effect.component<zubo::BarkEffect>()->onBark().add([&] { ++told; });

    zubo::BarkTrigger::Bark(&target);
    frames(2);
    EXPECT_TRUE(ripple().isPlaying());
    EXPECT_FLOAT_EQ(ripple().duration, 0.5f);
    // The progress is counted in seconds: two frames after the bark it is 0.033, whereas a share
    // of the half second would be 0.067. A ripple started a second time would be behind this.
    EXPECT_NEAR(ripple().progress, 2 / 60.0f, 1e-4f) << "one ripple, from the bark on";
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(animator().inState("bark"));
    EXPECT_FALSE(c.inputControled());
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_TRUE(driver().skeletonAnimator->flipX()) << "he faces the squirrel on his left";

    // Long enough for the half-second ripple and the bark state to end, after which everything
    // taken away must be back.
    run(1);
    EXPECT_FALSE(ripple().isPlaying());
    EXPECT_FALSE(animator().inState("bark"));
    EXPECT_TRUE(c.inputControled());
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_FALSE(driver().cinematic);
}

TEST_F(BarkTest, ACutsceneThatTakesHisInputDuringTheBarkKeepsIt) {
    ZBOCharacterController& c = spawnZubo();
    run(0.5f);
    zubo::BarkTrigger::Bark(&c.object());
    frames(2);
    ASSERT_TRUE(animator().inState("bark"));
    // The bark has already switched the input off, so the flag reads the same before and after
    // this call. The end of the bark must still respect it and not switch the input on.
    c.EnablePlayerInput(false);
    run(1);
    EXPECT_FALSE(c.inputControled());

    // And a death during a bark keeps the input the bark would have given back.
    c.EnablePlayerInput(true);
    zubo::BarkTrigger::Bark(&c.object());
    frames(2);
    ASSERT_TRUE(animator().inState("bark"));
    driver().Die(DEATH_TYPE::DEFAULT);
    frames(2);
    // His input reads false during the bark. A death that simply copied that would leave him
    // without input after the respawn, so the value from before the bark has to be kept.
    EXPECT_TRUE(DeathBehaviour::inputControlled.get());
    EXPECT_FALSE(c.inputControled());
}

TEST_F(BarkTest, ASecondBarkDuringTheEffectStillPopsTheArcsAndTellsTheScene) {
    ZBOCharacterController& c = spawnZubo();
    run(0.5f);
    int told = 0;
    auto& effect = *c.object().find("BarkEffect")->component<zubo::BarkEffect>();
    effect.onBark().add([&] { ++told; });
    // A ripple still plays.
    ripple().duration = 10;
    ripple().Play();
    zubo::BarkTrigger::Bark(&c.object());
    frames(2);
    // A bark that started its own ripple would have set the duration to 0.5, so the 10 shows that
    // the running one was left alone.
    EXPECT_FLOAT_EQ(ripple().duration, 10) << "the playing ripple goes on";
    EXPECT_FALSE(animator().inState("bark"));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(effect.barkEffectAnimation->inState("pop"));

    // Without a listening effect the hub does nothing.
    effect.object().setActive(false);
    // Stopped before the next barks, so that a ripple still playing cannot be the reason why
    // nothing happens.
    ripple().Stop();
    zubo::BarkTrigger::Bark(&c.object());
    zubo::BarkTrigger::BarkWithoutEffect(&c.object());
    frames(2);
    EXPECT_FALSE(ripple().isPlaying());
    EXPECT_FALSE(animator().inState("bark"));
    EXPECT_EQ(told, 1);
}

TEST_F(BarkTest, OnlyTheHeroLiftsHisLegAtAPissTrigger) {
    ZBOCharacterController& c = spawnZubo();
    Object& ball = box({3, 2}, {0.2f, 0.2f});
    ball.add<Body>();
    auto& spot = world.create("Spot").add<zubo::PissTrigger>();
    // The ball has a body and a collider but is not the hero. It goes first, while the idle type
    // is still the default, so that a wrong reaction would show.
    spot.Piss(ball.component<BoxCollider>());
    EXPECT_EQ(driver().idleType, zubo::IDLE_TYPE::DEFAULT);
    spot.Piss(c.collider2D.get());
    EXPECT_EQ(driver().idleType, zubo::IDLE_TYPE::PISS);
}

} // namespace
} // namespace hero_test
