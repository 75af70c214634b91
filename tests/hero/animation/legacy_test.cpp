/*
 * Tests the older skin's animation at two levels. The first test gives activities straight to the
 * controller and watches which clip the player runs, using clip files written to a temporary
 * folder. The second drives a real character with key presses and checks only the name of the
 * activity chosen, since its player has no clips.
 */
#include "hero/hero_fixture.h"

#include "engine/animation/animator.h"
#include "hero/animation/zubo_animation_controller_legacy.h"
#include "hero/animation/zubo_legacy.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace hero_test {
namespace {

using Legacy = zubo::ZuboAnimationControllerLegacy;
using Activity = Legacy::activity;

/// A content folder with the older skin's clips, half a second each; walking and the seated loop repeat.
class LegacyClips {
public:
    // Writes the clip files and notes their names in the same step, so a test can load exactly
    // what is in the folder.
    LegacyClips() {
        std::filesystem::create_directories(path / "Resources" / "Legacy");
        for (const char* clip : {"Stand", "IdleSedStart", "IdleSedJazyk", "JumpVertUp", "JumpVertDown"})
            write(clip, false);
        for (const char* clip : {"Walk", "IdleSedLoopJazyk"})
            write(clip, true);
    }
    ~LegacyClips() { std::filesystem::remove_all(path); }
    // The process id keeps test runs going on at the same time out of each other's folders. The
    // destructor deletes the whole folder.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zubotale-legacy-" + std::to_string(::getpid()));
    std::vector<std::string> names;

private:
    void write(const char* name, bool loop) {
        names.emplace_back(name);
        std::ofstream(path / "Resources" / "Legacy" / (std::string(name) + ".json"))
            << R"({"type": "AnimationClip", "length": 0.5, "loop": )" << (loop ? "true" : "false") << "}";
    }
};

TEST(LegacyAnimationTest, AnActivityPlaysItsClipsInTurnAndALockedOneGivesWayOnlyToAForcedOne) {
    LegacyClips folder;
    // Declared after the folder, so the world is destroyed before the files are removed.
    World world({std::make_shared<Resources>(folder.path), nullptr});
    installAnimation(world);
    Object& skin = world.create("Skin");
    auto& player = skin.add<ClipPlayer>();
    player.playOnWake = false;
    for (const std::string& name : folder.names)
        player.clips.emplace_back(world.resources().load<AnimationClip>("Legacy/" + name));
    auto& legacy = skin.add<Legacy>();
    legacy.skinAnimation = &player;
    auto playing = [&] { return player.currentClip() ? player.currentClip()->name() : std::string(); };

    // Seated with the tongue out: the start, then the tongue, then its loop.
    legacy.setActivity(Activity::idle, false, true);
    EXPECT_EQ(legacy.curAnim, "idle_tongue_full");
    EXPECT_EQ(playing(), "IdleSedStart");
    // At sixty frames a second a clip lasts 30 frames: 36 land just inside the second clip, and 30
    // more just inside the third.
    world.runFrames(36);
    EXPECT_EQ(playing(), "IdleSedJazyk");
    world.runFrames(30);
    EXPECT_EQ(playing(), "IdleSedLoopJazyk");
    legacy.setActivity(Activity::idle, false, true);
    EXPECT_EQ(playing(), "IdleSedLoopJazyk") << "the same activity does not start over";

    // The last argument says whether the activity may be interrupted. False locks it, and then
    // only a call whose second argument forces the change gets through.
    legacy.setActivity(Activity::walk, false, false);
    EXPECT_EQ(playing(), "Walk");
    EXPECT_TRUE(legacy.locked);
    legacy.setActivity(Activity::jump_vert_up, false, true);
    EXPECT_EQ(playing(), "Walk") << "locked";
    legacy.setActivity(Activity::jump_vert_up, true, true);
    EXPECT_EQ(playing(), "JumpVertUp");
    EXPECT_FALSE(legacy.locked);

    // The bark has no clips of its own: what plays goes on.
    legacy.setActivity(Activity::bark, false, true);
    // The activity's name changes even though the clip does not.
    EXPECT_EQ(legacy.curAnim, "bark_standing");
    EXPECT_EQ(playing(), "JumpVertUp");
}

class LegacyDriverTest : public HeroFixture {};

TEST_F(LegacyDriverTest, StandingWalkingRisingAndFallingChooseTheActivity) {
    installAnimation(world);
    ground();
    ZBOCharacterController& zubo = spawnHero();
    Object& skin = world.create("Skin", zubo.object());
    auto& player = skin.add<ClipPlayer>();
    player.playOnWake = false;
    auto& legacy = skin.add<Legacy>();
    legacy.skinAnimation = &player;
    auto& driver = zubo.object().add<zubo::ZuboLegacy>();
    driver.characterController = &zubo;
    driver.animationController = &legacy;

    run(0.5f);
    EXPECT_EQ(legacy.curAnim, "idle_tongue_full");
    key(SDL_SCANCODE_D, true);
    run(0.5f);
    EXPECT_EQ(legacy.curAnim, "walk");
    key(SDL_SCANCODE_D, false);
    // He comes to rest before the jump, so walking does not carry into it.
    run(0.2f);
    tapKey(SDL_SCANCODE_SPACE);
    run(0.2f);
    EXPECT_EQ(legacy.curAnim, "jump_vert_up");
    run(0.6f);
    EXPECT_EQ(legacy.curAnim, "jump_vert_down");
    run(1.5f);
    EXPECT_EQ(legacy.curAnim, "idle_tongue_full");
}

} // namespace
} // namespace hero_test
