/*
 * Checks the counters and the pause button of the level's HUD. The fixture lists its own bones and
 * bulbs in the level and builds the HUD by hand; collect() then saves a record and raises the
 * pickup's event, on which the HUD writes the count and starts that counter's fade. The tests
 * follow the fade through the group's alpha, frame by frame. The pause button is checked against
 * the platform and against a virtual gamepad whose events are handed on by pumpFrame().
 */
#include "core/scene/level_fixture.h"

#include "core/catalogue/bone_asset.h"
#include "core/catalogue/bulb_asset.h"
#include "core/save/save_manager.h"
#include "engine/ui/canvas.h"
#include "level/collectables/collectible.h"
#include "menus/hud/canvas_game_controlls.h"

#include <SDL.h>

namespace flow_test {
namespace {

using zubo::CanvasGameControlls;
using zubo::SaveManager;

/// The meadow with five bones and two bulbs listed, and a HUD over it built as the game screen builds it.
class CanvasGameControllsTest : public LevelTest {
protected:
    CanvasGameControllsTest() {
        zubo::LevelAsset& level = *root->Level();
        for (int i = 0; i < 5; ++i) {
            // Each record needs a guid of its own, so that finding one does not count as finding
            // another.
            bones[i].guid = "bone-meadow-" + std::to_string(i);
            level.bones.emplace_back(&bones[i]);
        }
        for (int i = 0; i < 2; ++i) {
            bulbs[i].guid = "bulb-meadow-" + std::to_string(i);
            level.bulbs.emplace_back(&bulbs[i]);
        }
        engine::Object& screen = world.create("HUD");
        // The screen stays inactive while it is put together, so the HUD is not enabled before its
        // references are set.
        screen.setActive(false);
        screen.add<engine::Canvas>();
        hud = &screen.add<CanvasGameControlls>();
        hud->container.reset(&rect("Controls", screen));
        hud->pauseButton.reset(&world.create("Pause", screen).add<engine::Button>());
        hud->boneGroup.reset(&world.create("Bones", screen).add<engine::CanvasGroup>());
        // The label is a child of the group, so the group's alpha fades it too.
        hud->boneCountLabel.reset(&world.create("Count", hud->boneGroup->object()).add<engine::Text>());
        hud->bulbGroup.reset(&world.create("Bulbs", screen).add<engine::CanvasGroup>());
        hud->bulbCountLabel.reset(&world.create("Count", hud->bulbGroup->object()).add<engine::Text>());
        screen.setActive(true);
    }
    ~CanvasGameControllsTest() override {
        // The records live in this fixture: the level must not keep them.
        root->Level()->bones.clear();
        root->Level()->bulbs.clear();
    }
    engine::RectTransform& rect(const char* name, engine::Object& parent) {
        return world.create(name, parent).add<engine::RectTransform>();
    }
    /// Saves the record and raises the pickup's event, as a pickup does.
    void collect(zubo::GUIDAsset& record) {
        engine::Object& o = world.create("Pickup");
        // Inactive until it has its record, for the same reason as the screen above.
        o.setActive(false);
        auto& pickup = o.add<zubo::Collectible>();
        pickup.collectibleAsset.reset(&record);
        o.setActive(true);
        // The save comes before the event, so a listener that counts the saved records already
        // finds this one. The casts pick the matching list; the one that does not fit gives null
        // and is skipped.
        if (auto* bone = dynamic_cast<zubo::BoneAsset*>(&record)) SaveManager::SaveBone(bone);
        if (auto* bulb = dynamic_cast<zubo::BulbAsset*>(&record)) SaveManager::SaveBulb(bulb);
        zubo::Collectible::OnCollect().raise(&pickup);
    }
    float boneAlpha() const { return hud->boneGroup->alpha; }
    /// Hands SDL's own events (a gamepad plugged in or out) to the game, as the host does, and runs a frame.
    void pumpFrame() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            engine::input().queueEvent(&e);
        frame();
    }

    zubo::BoneAsset bones[5];
    zubo::BulbAsset bulbs[2];
    CanvasGameControlls* hud = nullptr;
};

TEST_F(CanvasGameControllsTest, AFoundBoneShowsTheLevelsCountForASecondAndFadesAwayInTheNext) {
    EXPECT_EQ(boneAlpha(), 0);
    // Three finds within one frame share a single fade, and the label shows the last count.
    for (int i = 0; i < 3; ++i)
        collect(bones[i]);
    EXPECT_EQ(hud->boneCountLabel->text(), "3/5");
    frames(30);
    // The alpha changes by about 1/60 a frame: 0.5 after 30 frames, 1 after 60, 0.5 again after 90
    // and 0 well before 130. The tolerance of 0.04 allows for a little over two frames.
    EXPECT_NEAR(boneAlpha(), 0.5f, 0.04f);
    frames(30);
    EXPECT_NEAR(boneAlpha(), 1, 0.04f);
    frames(30);
    EXPECT_NEAR(boneAlpha(), 0.5f, 0.04f);
    frames(40);
    EXPECT_EQ(boneAlpha(), 0);
    frames(120);
    EXPECT_EQ(boneAlpha(), 0) << "it stays hidden until the next find";
    EXPECT_EQ(hud->bulbGroup->alpha, 0) << "bones leave the bulb counter alone";
}

TEST_F(CanvasGameControllsTest, ABoneFoundWhileTheCounterFadesBringsItBackFromWhereItIs) {
    collect(bones[0]);
    frames(90);
    float fading = boneAlpha();
    ASSERT_NEAR(fading, 0.5f, 0.04f);
    collect(bones[1]);
    EXPECT_EQ(hud->boneCountLabel->text(), "2/5");
    // From 0.5 the counter needs only 30 more frames to be full. Had it started again at 0, it
    // would be at about 0.1 after these six and at 0.5 after all 30.
    frames(6);
    EXPECT_GT(boneAlpha(), fading) << "on its way up again";
    frames(24);
    EXPECT_NEAR(boneAlpha(), 1, 0.04f);
}

TEST_F(CanvasGameControllsTest, BulbsHaveTheirOwnCounterAndTheFadeStandsStillWhilePaused) {
    collect(bulbs[1]);
    EXPECT_EQ(hud->bulbCountLabel->text(), "1/2");
    frames(30);
    // The alpha is read after one frame with the time stopped, so that the 60 frames that follow
    // are compared with a value taken while paused.
    world.time().timeScale = 0;
    frame();
    float shown = hud->bulbGroup->alpha;
    EXPECT_GT(shown, 0.4f);
    frames(60);
    EXPECT_EQ(hud->bulbGroup->alpha, shown);
    EXPECT_EQ(boneAlpha(), 0);
}

TEST_F(CanvasGameControllsTest, ThePauseButtonShowsOnlyWhereTouchIsTheWayToPlay) {
    frame();
    EXPECT_FALSE(hud->pauseButton->object().activeSelf()) << "the desktop pauses with Back";
    host->setPlatform(engine::Platform::Android);
    frame();
    EXPECT_TRUE(hud->pauseButton->object().activeSelf());

    SDL_Event event;
    // Empties SDL's queue, so the next pumpFrame() does not hand on events from before the pad was
    // attached.
    while (SDL_PollEvent(&event)) {
    }
    // Attaching returns a device index, or -1 on failure, for which opening gives null and the
    // assertion stops the test. The full sets of axes and buttons let it stand for a complete
    // gamepad.
    int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = SDL_JoystickOpen(pad);
    ASSERT_NE(joystick, nullptr);
    pumpFrame();
    EXPECT_FALSE(hud->pauseButton->object().activeSelf()) << "a gamepad pauses with Back";
    // The joystick is closed before its device is detached; the removal reaches the game as an
    // event, so it too needs pumpFrame().
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(pad);
    pumpFrame();
    EXPECT_TRUE(hud->pauseButton->object().activeSelf());
}

} // namespace
} // namespace flow_test
