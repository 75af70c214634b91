/*
 * Plays a vehicle through boarding, flight, damage, landing and restart in a running world, with
 * Zubo steered by key events. Its state goes from NONE through a walk to the centre to ACTIVE,
 * then to CLOSED, by way of LANDING if it is sent to a target; restart brings it back to NONE.
 * While it flies, Zubo's object is switched off and the vehicle holds the input source, so the
 * tests check both sides of each handover. Helpers step the host's clock and the world together
 * and wait for a state with a time limit, so a vehicle that gets stuck fails the test instead of
 * hanging it.
 */
#include "level/hero_level_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"
#include "engine/host/host.h"
#include "hero/input/zbo_input.h"
#include "hero/input/zbo_touch_input.h"
#include "hero/input/zbo_touch_with_gamepad_input.h"
#include "level/hazards/hit_slower_fall_platform.h"
#include "level/platforms/core_platform.h"
#include "level/vehicle/fall_slower_platform.h"
#include "services/analytics/analytics_manager.h"

namespace camera_test {
namespace {

using zubo::FallSlowerPlatform;
using State = FallSlowerPlatform::InternalState;

/// Zubo's level with a vehicle in it, played at 60 frames a second with the keyboard.
class VehicleFixture : public HeroLevelFixture {
protected:
    // Filled in by the SetUp of each derived fixture once its scene is loaded; runUntil reads it
    // without a check.
    FallSlowerPlatform* vehicle = nullptr;

    // The host's clock moves first and by the same amount, so code that reads real time during the
    // frame agrees with the frame's own step. The cast relies on the world having been made with a
    // FakeHost.
    void frame(double seconds = 1.0 / 60) {
        static_cast<engine::FakeHost&>(world->host()).advance(seconds);
        world->frame(seconds);
    }
    // Adding 0.5 rounds to the nearest frame, as a product that lands just under a whole number
    // would otherwise lose one: run(0.1f) plays 6 frames.
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            frame();
    }
    // Stops in the frame that reaches the state, and plays none if the vehicle is already there. A
    // limit of 3 seconds allows 180 frames.
    bool runUntil(State state, float seconds) {
        for (int i = 0; i < int(seconds * 60) && vehicle->m_State != state; ++i)
            frame();
        return vehicle->m_State == state;
    }
};

/// A ledge ending at x = 4.5 above a deep drop, the vehicle hovering over its boarding pad at the ledge's
/// end (its start is its parent), a vehicle hazard, the level's checkpoint at x = -3, and Zubo from his
/// template at the origin.
class VehicleTest : public VehicleFixture {
protected:
    // Parked at (30, 30), far from the flight. The tests call its Kill directly with a chosen
    // collider, so no contact has to be arranged.
    zubo::HitSlowerFallPlatform* hazard = nullptr;

    void SetUp() override {
        CameraFixture::SetUp();
        installAnimation(*world);
        world->module<Physics>().setGravity({0, -9.81f});
        // The Ledge spans x from -16.5 to 3.5 and the Pad from 3.5 to 4.5, both with their top at
        // y = 0, so he walks across without a step. The Floor's top lies at -29.5. Hit1 to Hit3
        // and Wreck start active on purpose: boarding can then be seen to hide them.
        world->loadSceneFromText("level", R"({"objects": [
            {"name": "Root", "components": {"SceneManager": {}}},
            {"name": "Ledge", "layer": "Ground", "position": [-6.5, -0.5],
             "components": {"BoxCollider": {"size": [20, 1]}}},
            {"name": "Pad", "layer": "Platforms", "position": [4, -0.5],
             "components": {"BoxCollider": {"size": [1, 1]}, "CorePlatform": {}}},
            {"name": "Floor", "layer": "Ground", "position": [10, -30],
             "components": {"BoxCollider": {"size": [40, 1]}}},
            {"name": "Start", "position": [4, 0.62], "children": [
              {"name": "Dandelion", "components": {
                 "Body": {"kind": "Kinematic", "gravityScale": 0, "canSleep": false, "fixedRotation": true},
                 "PolygonCollider": {"friction": 0},
                 "FallSlowerPlatform": {
                   "m_CorePlatform": "/Pad", "m_ZuboObjects": ["Figure"], "m_SlowerParticleSystem": "Seeds",
                   "m_Hit1Object": "Hit1", "m_Hit2Object": "Hit2", "m_Hit3Object": "Hit3",
                   "m_DestroyObject": "Wreck", "horizontalSpeed": 0.05, "platformMask": ["Ground"]},
                 "KeyboardInputAttacher": {}},
               "children": [
                 {"name": "Figure", "active": false},
                 {"name": "Seeds", "components": {"ParticleSystem": {"playOnWake": false}}},
                 {"name": "Hit1"}, {"name": "Hit2"}, {"name": "Hit3"}, {"name": "Wreck"}]}]},
            {"name": "Thorns", "layer": "Triggers", "position": [30, 30], "components": {
                "BoxCollider": {"size": [1, 1], "isTrigger": true}, "HitSlowerFallPlatform": {}}}
        ]})");
        // A fatal failure ends SetUp here, and GoogleTest then skips the test body, which would
        // otherwise use null pointers.
        ASSERT_TRUE(placeCheckpointAndHero("vehicle"));
        vehicle = world->findObject("Start")->find("Dandelion")->component<FallSlowerPlatform>();
        hazard = world->findObject("Thorns")->component<zubo::HitSlowerFallPlatform>();
    }

    /// Walks him onto the pad from the left and lets the vehicle take him.
    void board() {
        run(0.2f);
        key(SDL_SCANCODE_D, true);
        // The key is held only until the vehicle takes over, for at most 5 seconds. Once it is
        // released, the rest of the way to the centre is the vehicle's doing and not the player's.
        for (int i = 0; i < 300 && vehicle->m_State == State::NONE; ++i)
            frame();
        key(SDL_SCANCODE_D, false);
        ASSERT_EQ(vehicle->m_State, State::MOVE_TO_CENTER_RIGHT) << "he never boarded";
        ASSERT_TRUE(runUntil(State::ACTIVE, 3)) << "he never reached the centre";
        frame();
    }
    engine::Object& child(const char* name) { return *vehicle->object().find(name); }
    // The list may hold empty entries, so its size is not the number of sources.
    size_t sources(ZBOCharacterController& c) {
        size_t n = 0;
        for (auto& s : c.zboInput())
            if (s) ++n;
        return n;
    }
};

TEST_F(VehicleTest, HeWalksToTheCentreIsHiddenAndTheVehicleFliesOnThePlayersInput) {
    EXPECT_EQ(sources(*vehicle), 0u) << "no source of its own before it flies";
    board();
    // He is switched off as a whole and the Figure inside the vehicle is shown in his place.
    EXPECT_FALSE(hero->object().activeSelf());
    EXPECT_TRUE(child("Figure").activeSelf());
    EXPECT_FALSE(child("Hit1").activeSelf());
    EXPECT_FALSE(child("Wreck").activeSelf());
    EXPECT_EQ(vehicle->character(), hero);
    EXPECT_GT(sources(*vehicle), 0u);
    // The scene text makes the body Kinematic, which gravity doesn't move. It has to turn Dynamic
    // for the flight.
    EXPECT_EQ(vehicle->m_Rigidbody->kind(), BodyKind::Dynamic);

    float startX = vehicle->position().x;
    key(SDL_SCANCODE_D, true);
    run(1.5f);
    key(SDL_SCANCODE_D, false);
    EXPECT_GT(vehicle->position().x, startX + 0.5f) << "the player steers it";
    run(0.5f);
    EXPECT_LT(vehicle->position().y, 0) << "off the ledge it falls";
    EXPECT_FLOAT_EQ(vehicle->gravityScale, vehicle->defaultGravityScaleUngrounded);

    key(SDL_SCANCODE_SPACE, true);
    run(0.1f);
    EXPECT_TRUE(vehicle->m_Slower);
    EXPECT_TRUE(child("Seeds").component<ParticleSystem>()->isPlaying());
    // Holding jump cuts the gravity scale to a hundredth; letting go must bring back exactly the
    // ungrounded default.
    EXPECT_FLOAT_EQ(vehicle->gravityScale, vehicle->defaultGravityScaleUngrounded * 0.01f);
    EXPECT_FALSE(vehicle->jumped()) << "jump only slows the fall";
    key(SDL_SCANCODE_SPACE, false);
    run(0.1f);
    EXPECT_FALSE(vehicle->m_Slower);
    EXPECT_FLOAT_EQ(vehicle->gravityScale, vehicle->defaultGravityScaleUngrounded);
}

TEST_F(VehicleTest, BoardingFromTheRightWalksHimLeftAndActivatesOnceHeIsPastTheCentre) {
    // Sets him on the Pad right of its centre at x = 4 and short of its end at 4.5. No key is
    // pressed, so any walking comes from the vehicle.
    hero->Teleport({4.4f, 0.001f});
    run(0.3f);
    ASSERT_TRUE(runUntil(State::ACTIVE, 3));
    // He has to be at the centre or past it, not just near it; the margin covers rounding.
    EXPECT_LE(hero->position().x, vehicle->transform().position().x + 1e-3f);
}

TEST_F(VehicleTest, ThreeHitsShowTheDamageAndTheFourthWrecksItAndKillsHimWithHisInputRebuilt) {
    board();
    Collider& body = *vehicle->collider2D;
    std::vector<std::string> events;
    vehicle->onHit1.add([&] { events.push_back("hit1"); });
    vehicle->onHit2.add([&] { events.push_back("hit2"); });
    vehicle->onHit3.add([&] { events.push_back("hit3"); });
    vehicle->onDestroy.add([&] { events.push_back("destroy"); });
    const char* shown[] = {"Hit1", "Hit2", "Hit3"};
    for (int i = 0; i < 3; ++i) {
        hazard->Kill(&body);
        // One of the four objects shows at a time. After the second hit (i = 1) that is Hit2, with
        // Hit1 hidden again and 2 - 1 = 1 life left.
        for (const char* name : {"Hit1", "Hit2", "Hit3", "Wreck"})
            EXPECT_EQ(child(name).activeSelf(), std::string(name) == shown[i]) << "hit " << i << ": " << name;
        EXPECT_EQ(vehicle->m_Lifes, 2 - i);
        run(0.1f);
    }
    EXPECT_EQ(zubo::AnalyticsManager::deaths(), 0);
    hazard->Kill(hero->killZone.get()); // his own colliders pass unharmed
    EXPECT_EQ(zubo::AnalyticsManager::deaths(), 0);

    // The lives stand at 0 after three hits, so this one destroys the vehicle. It raises destroy
    // alone, without another hit event.
    hazard->Kill(&body);
    EXPECT_EQ(events, (std::vector<std::string>{"hit1", "hit2", "hit3", "destroy"}));
    EXPECT_TRUE(child("Wreck").activeSelf());
    EXPECT_FALSE(child("Hit3").activeSelf());
    EXPECT_EQ(vehicle->m_State, State::CLOSED);
    // Checked with no frame in between: the same call closes the vehicle, gives him back and
    // counts his death.
    EXPECT_TRUE(hero->object().activeSelf());
    EXPECT_FALSE(child("Figure").activeSelf());
    EXPECT_EQ(zubo::AnalyticsManager::deaths(), 1);
    // The vehicle gave its source up and he has his own again, so touch and the pointer are his alone.
    EXPECT_EQ(sources(*vehicle), 0u);
    EXPECT_TRUE(hero->GetInput<zubo::ZBOTouchInput>());

    // Waits up to 5 seconds for him to appear within 0.05 of the checkpoint at x = -3. Control
    // comes back later than the position, hence the further run before it is checked.
    for (int i = 0; i < 5 * 60 && std::abs(hero->position().x + 3) > 0.05f; ++i)
        frame();
    EXPECT_NEAR(hero->position().x, -3, 0.05f) << "respawned at the checkpoint";
    run(1.5f);
    EXPECT_TRUE(hero->inputControled());
    hazard->Kill(&body); // a closed vehicle takes no more hits
    EXPECT_EQ(zubo::AnalyticsManager::deaths(), 1);
}

TEST_F(VehicleTest, ALandingSinksToTheTargetAndHandsHimBack) {
    board();
    Object& target = world->create("Landing");
    // Out past the ledge and far above the Floor's top at -29.5, so the landing is ended by the
    // target's height and not by touching ground.
    target.transform().setPosition({6, -8, 0});
    key(SDL_SCANCODE_D, true);
    run(1.2f);
    key(SDL_SCANCODE_D, false);
    // Gravity times scale, read here as a velocity. It is negative, so a landing at least as fast
    // as this has a y velocity at or below it.
    float fall = world->module<Physics>().gravity().y * vehicle->defaultGravityScaleUngrounded;
    vehicle->moveToPosition(&target);
    EXPECT_EQ(vehicle->m_State, State::LANDING);
    // From here on the landing moves the body by its velocity, without gravity, and the player's
    // control is off.
    EXPECT_EQ(vehicle->m_Rigidbody->kind(), BodyKind::Kinematic);
    EXPECT_FALSE(vehicle->inputControled());
    run(0.2f);
    EXPECT_LE(vehicle->m_Rigidbody->velocity().y, fall + 1e-4f) << "no slower than the airborne fall";
    int ended = 0;
    vehicle->onLandingEnd.add([&] { ++ended; });
    ASSERT_TRUE(runUntil(State::CLOSED, 20));
    EXPECT_EQ(ended, 1);
    EXPECT_LE(vehicle->position().y, -8 + 0.05f);
    // A kinematic body keeps moving at whatever velocity it has, so a closed vehicle must be left
    // with none.
    EXPECT_EQ(vehicle->m_Rigidbody->velocity(), glm::vec2(0));
    EXPECT_TRUE(hero->object().activeSelf());
    EXPECT_EQ(sources(*vehicle), 0u);
    EXPECT_TRUE(hero->inputControled());
}

TEST_F(VehicleTest, ARestartInFlightGivesHimBackAndPutsTheVehicleAtItsStartAtRest) {
    board();
    key(SDL_SCANCODE_D, true);
    run(1.5f);
    key(SDL_SCANCODE_D, false);
    // One hit, so the restart has a lost life and a shown Hit1 to undo.
    hazard->Kill(vehicle->collider2D.get());
    Object& target = world->create("Landing");
    target.transform().setPosition({8, -20, 0});
    // Restarting in the middle of a landing is the hard case: the body is Kinematic and has a
    // velocity that would carry it on.
    vehicle->moveToPosition(&target);
    run(0.3f);
    int deactivated = 0;
    vehicle->onDeactivate.add([&] { ++deactivated; });
    // Everything up to the next run is checked without a frame passing, so restart must do all of
    // it within the call.
    vehicle->restart();
    EXPECT_EQ(deactivated, 0) << "given back without the turn-off's event";
    EXPECT_EQ(vehicle->m_State, State::NONE);
    EXPECT_EQ(vehicle->m_Lifes, 3);
    EXPECT_FALSE(child("Hit1").activeSelf());
    EXPECT_EQ(vehicle->character(), nullptr);
    EXPECT_TRUE(hero->object().activeSelf());
    EXPECT_TRUE(hero->inputControled());
    EXPECT_EQ(sources(*vehicle), 0u);
    // Half a second for any leftover velocity to show as a shift away from Start's position, (4,
    // 0.62).
    run(0.5f);
    EXPECT_NEAR(vehicle->position().x, 4, 1e-3f) << "no landing velocity left to drift on";
    EXPECT_NEAR(vehicle->position().y, 0.62f, 1e-3f);
}

TEST_F(VehicleTest, WithAGamepadItTakesASourceOnlyForItsFlight) {
    // The virtual device belongs to SDL and not to the world, so it would outlast the test. It is
    // closed and detached at the end to keep later tests in the same process free of a gamepad.
    int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(pad);
    // SDL reports a new device through its event queue. Five rounds hand those events to the
    // world, each followed by a frame to act on them.
    for (int i = 0; i < 5; ++i) {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            send(e);
        frame();
    }
    // Waking and every enabling before the flight leave it without a source, gamepad or not.
    vehicle->object().setActive(false);
    vehicle->object().setActive(true);
    frames(3);
    EXPECT_EQ(sources(*vehicle), 0u);
    board();
    // Exactly one here, where the keyboard test asks just for some: a second source would move the
    // same pointer twice.
    EXPECT_EQ(sources(*vehicle), 1u);
    EXPECT_TRUE(vehicle->GetInput<zubo::ZBOTouchWithGamepadInput>());
    vehicle->turnOff();
    frames(3);
    EXPECT_EQ(sources(*vehicle), 0u) << "one source moves the pointer, not two";
    // The gamepad source must be his again after the flight, and not merely gone from the vehicle.
    EXPECT_TRUE(hero->GetInput<zubo::ZBOTouchWithGamepadInput>());
    EXPECT_TRUE(hero->inputControled());
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(pad);
}

/// The dandelion from its template on flat ground at x = 3, the edge of a drop at x = 4.5, a meadow far
/// below, and Zubo at the origin.
class DandelionTest : public VehicleFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        installAnimation(*world);
        world->module<Physics>().setGravity({0, -9.81f});
        // The Ledge ends at x = -5.5 + 10 = 4.5 and the Meadow's top lies at y = -11.5. Unlike in
        // the other fixture there is no separate Pad: the Dandelion's template brings what he
        // steps on.
        world->loadSceneFromText("level", R"({"objects": [
            {"name": "Root", "components": {"SceneManager": {}}},
            {"name": "Ledge", "layer": "Ground", "position": [-5.5, -0.5],
             "components": {"BoxCollider": {"size": [20, 1]}}},
            {"name": "Meadow", "layer": "Ground", "position": [10, -12],
             "components": {"BoxCollider": {"size": [40, 1]}}},
            {"name": "Dandelion", "template": "Level/Vehicle/Dandelion", "position": [3, 0]}
        ]})");
        ASSERT_TRUE(placeCheckpointAndHero("dandelion"));
        vehicle = world->findObject("Dandelion")->find("Start/Vehicle")->component<FallSlowerPlatform>();
    }
};

// From a standstill he reaches the pad at a walk; from a run at full speed. Either way, on a fresh vehicle
// and on one put back by a restart (as every respawn at the checkpoint does), he must be led under the
// seed-head, taken up, and carried down to the meadow, slowly while jump is held.
TEST_F(DandelionTest, HeBoardsFromAStandstillAndFromARunAndFloatsDown) {
    struct Case {
        const char* name;
        float startX;
    };
    // From x = 2 he has one unit to go to the vehicle at 3, too little to gather speed; from -3 he
    // has six.
    const Case cases[] = {{"from a standstill", 2.0f},
                          {"from a run, after a restart", -3.0f},
                          {"from a standstill, after a restart", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares addresses to leave out the first case, which gets the vehicle as loaded. This
        // works because c is a reference into the array and not a copy.
        if (&c != &cases[0]) vehicle->restart();
        hero->Teleport({c.startX, 0.001f});
        run(0.5f);
        key(SDL_SCANCODE_D, true);
        for (int i = 0; i < 5 * 60 && vehicle->m_State == State::NONE; ++i)
            frame();
        key(SDL_SCANCODE_D, false);
        ASSERT_EQ(vehicle->m_State, State::MOVE_TO_CENTER_RIGHT) << "he never stepped onto the pad";
        ASSERT_TRUE(runUntil(State::ACTIVE, 3))
            << "stuck at x " << hero->position().x << " short of " << vehicle->position().x;

        // Steering and jump are held together, so he drifts over the edge at 4.5 while sinking
        // slowly. The loop goes on to x = 5 to have the vehicle clear of the ledge.
        key(SDL_SCANCODE_D, true);
        key(SDL_SCANCODE_SPACE, true);
        for (int i = 0; i < 6 * 60 && vehicle->position().x < 5; ++i)
            frame();
        key(SDL_SCANCODE_D, false);
        ASSERT_GE(vehicle->position().x, 5) << "steered off the edge";
        // Over one second with jump held the vehicle must sink by more than nothing but by less
        // than one unit.
        float y = vehicle->position().y;
        run(1);
        EXPECT_LT(vehicle->position().y, y) << "it sinks";
        EXPECT_GT(vehicle->position().y, y - 1) << "slowly, with jump held";
        // Without jump the rest of the drop goes faster, and 10 seconds are allowed for it.
        key(SDL_SCANCODE_SPACE, false);
        for (int i = 0; i < 10 * 60 && vehicle->position().y > -10; ++i)
            frame();
        EXPECT_LT(vehicle->position().y, -10) << "down on the meadow";
        // Gives him back, so the next case can restart the vehicle, place him and steer him again.
        vehicle->turnOff();
        frame();
    }
}

} // namespace
} // namespace camera_test
