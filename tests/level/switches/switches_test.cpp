/*
 * Checks components that switch how an object looks or where it lies: a fade with a blocking wall,
 * a scale change, a list of colours and a depth setting. The fade tests build a bush and a switch,
 * call show or hide, and let 60 frames a second pass against a linear fade of 1 s, so alpha
 * follows directly from the time. They also pin down what changes at once with the call and what
 * waits for the fade. The last test covers the simpler switches together.
 */
#include "level/level_fixture.h"

#include "engine/render/renderer.h"
#include "level/switches/color_states.h"
#include "level/switches/scale_trigger.h"
#include "level/switches/set_z.h"
#include "level/switches/visibility_trigger.h"

namespace level_test {
namespace {

using zubo::VisibilityTrigger;
using State = VisibilityTrigger::VisibilityState;

/// A bush (a picture and a vertex-coloured mesh under a root) faded by a switch beside it, with a wall that
/// blocks only while the bush shows; a linear fade of 1 s.
class VisibilityTest : public LevelTest {
protected:
    // Unloads the previous scene, so a trigger from an earlier call is no longer usable. Passing
    // false for startNow skips the first frame, which lets a test send a request before the
    // trigger has started.
    VisibilityTrigger& place(const std::string& fields = "", bool startNow = true) {
        unloadAll();
        load(R"(
          {"name": "Bush", "children": [
             {"name": "Leaves", "components": {"SpriteRenderer": {}}},
             {"name": "Shade", "components": {"MeshFilter": {}, "MeshRenderer": {}}},
             {"name": "Plain", "components": {"MeshFilter": {}, "MeshRenderer": {}}}]},
          {"name": "Wall", "components": {"BoxCollider": {"size": [1, 2]}}},
          {"name": "Switch", "components": {"VisibilityTrigger": {
             "target": {"root": "/Bush", "spritesRenderers": ["/Bush/Leaves"],
                        "meshFilters": ["/Bush/Shade", "/Bush/Plain"]},
             "blockingCollider": "/Wall", "easing": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]})" +
             fields + "}}}");
        engine::Mesh& shade = find("Bush/Shade").component<engine::MeshFilter>()->mesh();
        shade.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        // Only this mesh gets vertex colours; the plain one has none, to show that a fade does not
        // add them.
        shade.colours.assign(3, engine::Colour8{10, 20, 30, 255});
        find("Bush/Plain").component<engine::MeshFilter>()->mesh().vertices = {
            {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        auto* v = find("Switch").component<VisibilityTrigger>();
        if (startNow) frame();
        return *v;
    }
    float alpha() { return find("Bush/Leaves").component<engine::SpriteRenderer>()->colour.a; }
    uint8_t meshAlpha() { return find("Bush/Shade").component<engine::MeshFilter>()->mesh().colours[0].a; }
    bool rootOn() { return find("Bush").activeSelf(); }
    bool blocking() { return find("Wall").component<engine::Collider>()->enabled(); }
    void frame() { world.frame(1.0 / 60); }
    void run(float seconds) {
        // Adding a half rounds to the nearest frame. A plain cast would lose a frame whenever the
        // float product falls just short of a whole number.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            frame();
    }
};

TEST_F(VisibilityTest, HideFadesOutAndSwitchesTheRootOffShowSwitchesItOnAndFadesIn) {
    VisibilityTrigger& v = place();
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(v.state(), State::NONE);
    EXPECT_TRUE(blocking());
    v.Hide();
    // The wall opens with the call itself, while the bush is still fully visible.
    EXPECT_FALSE(blocking());
    run(0.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.03f);
    // Mesh alpha is stored in a byte, so half of 255 is about 128.
    EXPECT_NEAR(meshAlpha(), 128, 8);
    EXPECT_TRUE(rootOn());
    run(0.55f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(rootOn());
    EXPECT_TRUE(find("Bush/Plain").component<engine::MeshFilter>()->mesh().colours.empty())
        << "a mesh without vertex colours is left alone";

    // The root is off at this point, so the trigger must go on updating from outside it; it sits
    // on the separate switch object.
    v.Show();
    EXPECT_TRUE(blocking());
    frame();
    frame();
    EXPECT_TRUE(rootOn()) << "on at the first update past 0";
    run(0.5f);
    v.Show(); // ignored: already showing
    // 1.05 s since the first Show. Had the second one restarted the fade, alpha would be only
    // about 0.55 here.
    run(0.55f);
    EXPECT_EQ(alpha(), 1);
}

TEST_F(VisibilityTest, TurningBackMidwayTakesAsLongAsTheWayDone) {
    VisibilityTrigger& v = place(R"(, "visibleOnAwake": false)");
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(rootOn());
    EXPECT_FALSE(blocking());
    v.Show();
    run(0.5f);
    float reached = alpha();
    v.Hide();
    run(0.25f);
    // About 0.5 was reached in 0.5 s, so the way back also takes 0.5 s and is half done after 0.25
    // s. A full second for the way back would leave about 0.375 instead of 0.25.
    EXPECT_NEAR(alpha(), reached / 2, 0.04f);
    run(0.3f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(rootOn());
}

TEST_F(VisibilityTest, AFloorAlphaKeepsTheRootOnAndForcedSwitchesActInTheSameFrame) {
    VisibilityTrigger& v = place(R"(, "minAlpha": 0.3)");
    v.Hide();
    run(1.1f);
    EXPECT_FLOAT_EQ(alpha(), 0.3f);
    // The root goes off at alpha 0, which a floor of 0.3 never reaches.
    EXPECT_TRUE(rootOn());

    VisibilityTrigger& w = place(R"(, "visibleOnAwake": false)");
    w.Show();
    run(0.4f);
    // No frame runs between this call and the checks, so the picture, root and wall must all
    // change inside it.
    w.ForceHide();
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(rootOn());
    EXPECT_FALSE(blocking());
    w.Show();
    run(0.1f);
    // 0.1 s gives about 0.1. Going on from the 0.4 reached before the forced hide would give about
    // 0.5.
    EXPECT_LT(alpha(), 0.15f) << "a later show fades in from nothing";
    w.ForceShow();
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(blocking());
}

TEST_F(VisibilityTest, ARequestBeforeTheStartStandsOverVisibleOnAwake) {
    VisibilityTrigger& hidden = place("", false);
    hidden.Hide();
    // The trigger's first frame. Its default of being visible must not overwrite the hide already
    // asked for.
    frame();
    EXPECT_FALSE(blocking()) << "no invisible wall";
    run(1.1f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(rootOn());

    VisibilityTrigger& forced = place("", false);
    forced.ForceHide();
    frame();
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(rootOn());
    forced.Show();
    run(0.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.04f);
    forced.Hide();
    // Alpha was near 0.5, so 0.6 s is enough to reach zero on the way back.
    run(0.6f);
    EXPECT_EQ(alpha(), 0) << "a hide still fades it";
}

TEST_F(LevelTest, ScaleColourAndDepthSwitches) {
    load(R"(
      {"name": "Mushroom", "components": {"SpriteRenderer": {}, "ScaleTrigger": {
         "target": ".", "scaleOnAwake": false, "playOnAwake": true, "easing": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}},
         "ColorStates": {"colors": [[1, 0, 0, 1], [0, 1, 0, 1]]}}},
      {"name": "Parent", "position": [0, 0, 3], "children": [
         {"name": "Lamp", "position": [1, 0, 2], "components": {"SetZ": {}}}]})");
    engine::Object& mushroom = find("Mushroom");
    auto& scale = *mushroom.component<zubo::ScaleTrigger>();
    EXPECT_EQ(mushroom.transform().localScale(), glm::vec3(1, 1, 1));
    for (int i = 0; i < 30; ++i)
        world.frame(1.0 / 60);
    // Growing goes from 1 to 2 in 1 s, so 30 frames bring it to 1.5.
    EXPECT_NEAR(mushroom.transform().localScale().x, 1.5f, 0.04f);
    for (int i = 0; i < 35; ++i)
        world.frame(1.0 / 60);
    // Depth keeps its scale of 1; only x and y grow.
    EXPECT_EQ(mushroom.transform().localScale(), glm::vec3(2, 2, 1));
    EXPECT_EQ(scale.state(), zubo::ScaleTrigger::ScaleState::NONE);
    scale.Shrink();
    for (int i = 0; i < 65; ++i)
        world.frame(1.0 / 60);
    EXPECT_EQ(mushroom.transform().localScale(), glm::vec3(1, 1, 1));

    auto& colours = *mushroom.component<zubo::ColorStates>();
    auto& sprite = *mushroom.component<engine::SpriteRenderer>();
    EXPECT_EQ(sprite.colour, glm::vec4(1, 0, 0, 1));
    colours.SetColorState(1);
    EXPECT_EQ(sprite.colour, glm::vec4(0, 1, 0, 1));
    // With two colours the valid indices are 0 and 1. Both calls are out of range and must leave
    // the last colour as it is.
    colours.SetColorState(2);
    colours.SetColorState(-1);
    EXPECT_EQ(sprite.colour, glm::vec4(0, 1, 0, 1));

    engine::Object& lamp = find("Parent/Lamp");
    auto& z = *lamp.component<zubo::SetZ>();
    // The remembered depth is the one in the world: 3 from the parent plus 2 from the lamp.
    EXPECT_EQ(z.m_DefaultZ, 5);
    find("Parent").transform().setPosition({0, 0, 10});
    z.setLocalSpaceZ(-1);
    // Set relative to the parent's new depth: 10 - 1 = 9.
    EXPECT_EQ(lamp.transform().position().z, 9);
    z.revertDefaultZ();
    // Back to 5 in the world although the parent now lies at 10, so the depth is restored in world
    // space and not as the old local 2.
    EXPECT_EQ(lamp.transform().position().z, 5);
    EXPECT_EQ(lamp.transform().position().x, 1);
}

} // namespace
} // namespace level_test
