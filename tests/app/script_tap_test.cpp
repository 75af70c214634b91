// The script's tap on an object: the mouse goes where the game camera shows a world object, or to the middle
// of a piece of the interface, and the press reaches it through the real input, raycasters and pointer
// events.

#include "app/script.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "level/platforms/core_platform.h"
#include "level/touch/drag_platform.h"
#include "level/touch/touch_fixture.h"

#include <glm/geometric.hpp>

namespace touch_test {
namespace {

/// Plays the fixture's world: each script frame is a fixture frame, and events go to its input; the pad is
/// the fixture's virtual one, once plugged in.
class FixtureTarget : public app::ScriptTarget {
public:
    // The world is held by reference and the frame callback reaches into the running test, so a
    // target must not outlive that test. play() builds a new one on its stack for every script.
    FixtureTarget(World& world, glm::ivec2 screen, std::function<void()> frame)
        : world_(world), screen_(screen), frame_(std::move(frame)) {}

    // Events handed to the input so far. A count of 0 after a failed script shows that it was
    // turned down before any press or move went out.
    int fed = 0;
    // The defaults do nothing, so that padAxis and padButton can call them unasked; an empty
    // std::function would throw when called.
    std::function<void(glm::vec2)> stick = [](glm::vec2) {};
    std::function<void(bool)> button = [](bool) {};
    // Both axes as last set: padAxis brings one at a time, while the stick takes the pair.
    glm::vec2 stickAt{0};

    void frame() override { frame_(); }
    double fps() const override { return 60; }
    void feed(const SDL_Event& e) override {
        ++fed;
        world_.module<Input>().queueEvent(&e);
    }
    int screenWidth() const override { return screen_.x; }
    int screenHeight() const override { return screen_.y; }
    bool shot(const std::string&, std::string&) override { return true; }
    void padConnect(bool) override {}
    /// Only the pointer's click: the fixture's pad clicks with its trigger, as X does.
    void padButton(const std::string& name, bool down) override {
        if (name == "x") button(down);
    }
    /// SDL's axes: y positive down.
    void padAxis(const std::string& name, float value) override {
        if (name == "rightx") stickAt.x = value;
        // The fixture's stick counts y upwards, so the sign turns: a righty of 0.5 is kept as
        // -0.5. The pair is sent after every call, with the other axis as it was last left.
        if (name == "righty") stickAt.y = -value;
        stick(stickAt);
    }
    std::optional<glm::vec2> padPointer() const override { return app::padPointerPosition(); }

private:
    World& world_;
    glm::ivec2 screen_;
    std::function<void()> frame_;
};

/// A tappable box that shows its "Lit" child when tapped.
std::string lamp(const char* name, glm::vec2 at) {
    // Doubled braces are fmt's way to write one, and the three plain pairs take the name, x and y.
    // The result is a single JSON object without a comma after it, so callers join lamps
    // themselves. The box reaches 0.4 to each side of `at`, and "Lit" starts inactive, so finding
    // it active proves that the tap arrived.
    return fmt::format(R"({{"name": "{}", "layer": "TouchColliders", "position": [{}, {}], "components": {{
        "BoxCollider": {{"isTrigger": true, "size": [0.8, 0.8]}},
        "ClickPlatform": {{"onTap": [{{"target": "Lit", "call": "Object.setActive", "arg": true}}]}}}},
        "children": [{{"name": "Lit", "active": false}}]}})",
                       name, at.x, at.y);
}

// The world lasts for the whole test while target and conditions are new for each script: a lamp
// lit by one play() is still lit in the next.
class ScriptTap : public TouchObjectsTest {
protected:
    void SetUp() override {
        // The base must run first, as the lines below already use the world.
        TouchObjectsTest::SetUp();
        installUi(*world);
        // The same size the target reports to the script, so that a pixel worked out from the one
        // means the same place in the other.
        world->module<Ui>().setScreenSize({width, height});
    }

    app::ScriptResult play(const std::string& script) {
        FixtureTarget target(*world, {width, height}, [this] { frame(); });
        // Without the pad plugged in, its stick and button go nowhere, as the game's do.
        target.stick = [this](glm::vec2 v) {
            if (!plugged) return;
            stick(v);
            lastStick = v;
        };
        target.button = [this](bool down) {
            if (plugged) padButton(down);
        };
        app::ScriptConditions conditions;
        conditions.addEngineConditions();
        app::ScriptResult result = app::playScript(script, target, conditions);
        // The target ends with this call, so its count is copied out. It covers the last script
        // only, not the sum of them.
        fed = target.fed;
        return result;
    }
    int fed = 0;
    bool plugged = false;
    glm::vec2 lastStick{0};
};

TEST_F(ScriptTap, PressesTheNamedObjectWhereTheCameraShowsIt) {
    level(lamp("Left", {-2, 1.5f}) + "," + lamp("Right", {2.5f, 1.5f}));
    // The second expectation matters as much as the first: a press that reached every lamp, or the
    // wrong one, would fail here.
    app::ScriptResult r = play("tap Right\nexpect active Right/Lit\nexpect not active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    EXPECT_EQ(r.frames, 3) << "move, press and release, a frame each";
    r = play("tap Left\nexpect active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // A point beside an object, in world units: the lamp is 0.8 wide.
    find("Right").find("Lit")->setActive(false);
    // From Left at (-2, 1.5) the offset leads to (2.2, 1.8). Right's box spans 2.1 to 2.9 and 1.1
    // to 1.9, so the point is inside it but well off its middle. Right's light was put out just
    // before, otherwise the first tap would still satisfy the expectation.
    r = play("tap Left 4.2 0.3\nexpect active Right/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // An offset needs both numbers; x alone is an error and is not taken as y = 0.
    EXPECT_FALSE(play("tap Left 1\n").passed);
}

TEST_F(ScriptTap, AnIndexPicksOneOfTheChildrenThatShareAName) {
    level(R"({"name": "Row", "children": [)" + lamp("Lamp", {-2, 1.5f}) + "," + lamp("Lamp", {2.5f, 1.5f}) +
          "]}");
    // The index works in the middle of a path too, as in Row/Lamp[2]/Lit. The plain path Row/Lamp
    // leads to the other lamp, which must stay dark.
    app::ScriptResult r =
        play("tap Row/Lamp[2]\nexpect active Row/Lamp[2]/Lit\nexpect not active Row/Lamp/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // Counting starts at 1, not 0.
    EXPECT_TRUE(play("tap Row/Lamp[1]\nexpect active Row/Lamp[1]/Lit\n").passed);
    // Past the end, below the first, not a number, and empty: each is reported as a missing object
    // instead of falling back to the first namesake.
    for (const char* bad :
         {"tap Row/Lamp[3]\n", "tap Row/Lamp[0]\n", "tap Row/Lamp[x]\n", "tap Row/Lamp[]\n"}) {
        r = play(bad);
        EXPECT_FALSE(r.passed) << bad;
        EXPECT_NE(r.failure.find("no object"), std::string::npos) << r.failure;
    }
}

TEST_F(ScriptTap, PressesAButtonOfTheInterfaceInItsMiddle) {
    // Its pivot, where its transform stands, lies off it to the upper right: only its middle is inside it.
    level(R"({"name": "Menu", "components": {"Canvas": {"referenceResolution": [0, 0]}},
        "children": [{"name": "Play", "components": {
            "RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1.5, 1.5],
                              "anchoredPosition": [-20, -20], "sizeDelta": [60, 40]},
            "Image": {},
            "Button": {"onClick": [{"target": "Pressed", "call": "Object.setActive", "arg": true}]}},
          "children": [{"name": "Pressed", "active": false}]}]})");
    // Seen from the canvas's top right corner, the pivot stands 20 left and 20 down. The 60 by 40
    // box ends half its size short of it, so it covers 110 to 50 left and 80 to 40 down, with its
    // middle at 80 left and 60 down. A press at the transform's own position would miss the box by
    // 30 and 20.
    app::ScriptResult r = play("tap Menu/Play\nexpect active Menu/Play/Pressed\n");
    EXPECT_TRUE(r.passed) << r.failure;
}

TEST_F(ScriptTap, DragsAnObjectToWhereAnotherIsShownAndLetsGoEvenWhenThatOneIsMissing) {
    level(R"({"name": "Crate", "layer": "Platforms", "position": [0, 1.5], "components": {
        "Body": {"kind": "Kinematic", "interpolation": "Interpolate"}, "BoxCollider": {"size": [1.6, 0.6]},
        "CorePlatform": {},
        "DragPlatform": {"platform": ".", "force": [20, 20], "clampForce": 4, "gravityScale": 0}}},
        {"name": "Spot", "position": [2.5, 2.5]})");
    int letGo = 0;
    // Counts the ends of drags, to tell one clean release from none or several.
    get<DragPlatform>("Crate").onDragEnd.add([&] { ++letGo; });
    // The half second after the release gives the crate time to come to rest before its position
    // is read.
    app::ScriptResult r = play("drag Crate to Spot 2s\nwait 0.5s\n");
    EXPECT_TRUE(r.passed) << r.failure;
    glm::vec2 dropped = get<CorePlatform>("Crate").position();
    // A pixel is 0.06 units on this small screen, and the crate trails the pointer a little.
    EXPECT_NEAR(glm::distance(dropped, glm::vec2(2.5f, 2.5f)), 0, 0.15f);
    EXPECT_EQ(letGo, 1);
    // The crate is there and only the goal is missing, so the failure must name the goal and leave
    // no button down behind it.
    r = play("drag Crate to Nowhere\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.failure.find("no object Nowhere"), std::string::npos) << r.failure;
    // With the button still held, this would pull the crate along.
    EXPECT_TRUE(play("mouse move 20 20\nwait 1s\n").passed);
    // 0.05 is less than the 0.06 units of one pixel, so the crate may not follow the mouse even by
    // a single pixel.
    EXPECT_NEAR(glm::distance(get<CorePlatform>("Crate").position(), dropped), 0, 0.05f);
}

TEST_F(ScriptTap, TheMouseGoesToAPointByAnObjectInWorldUnits) {
    level(R"({"name": "Crate", "layer": "Platforms", "position": [0, 1.5], "components": {
        "Body": {"kind": "Kinematic", "interpolation": "Interpolate"}, "BoxCollider": {"size": [1.6, 0.6]},
        "CorePlatform": {},
        "DragPlatform": {"platform": ".", "force": [20, 20], "clampForce": 4, "gravityScale": 0}}},
        {"name": "Post", "position": [-1, 0.5]})");
    // From Post at (-1, 0.5) the first move leads to (0.5, 1) and the second to (2, 2). The crate
    // was gripped at its middle, so that is where it should end. The release repeats the last
    // point, so letting go does not shift the drag.
    app::ScriptResult r = play("mouse down Crate\nmouse move Post 1.5 0.5\nmouse move Post 3 1.5\nwait 2s\n"
                               "mouse up Post 3 1.5\nwait 0.5s\n");
    EXPECT_TRUE(r.passed) << r.failure;
    EXPECT_NEAR(glm::distance(get<CorePlatform>("Crate").position(), glm::vec2(2, 2)), 0, 0.15f);
    // Half an offset, a word for a number, a missing object, an unknown verb and a lone pixel
    // coordinate. None may send an event, since a half-done mouse command would leave its press or
    // move to the next script.
    for (const char* bad : {"mouse move Post 1\n", "mouse move Post 1 up\n", "mouse move Nowhere\n",
                            "mouse press Post\n", "mouse move 20\n"}) {
        r = play(bad);
        EXPECT_FALSE(r.passed) << bad;
        EXPECT_EQ(fed, 0) << bad;
    }
}

TEST_F(ScriptTap, FailsWithoutInputForWhatAPlayerCouldNotTap) {
    level(lamp("Far", {40, 1.5f}) + "," + lamp("Near", {1, 1.5f}) +
          R"(, {"name": "Hidden", "active": false})");
    // `says` is only a part of the expected message, searched for within the failure.
    struct Case {
        const char* script;
        const char* says;
    };
    // Far stands at x = 40, outside the camera's view. The bare "tap" fails on its number of
    // words, before any object is looked for.
    for (Case c : {Case{"tap Nowhere\n", "no object Nowhere"}, Case{"tap Hidden\n", "Hidden is not active"},
                   Case{"tap Far\n", "Far is off the screen"}, Case{"tap\n", "needs 1 words"}}) {
        SCOPED_TRACE(c.script);
        app::ScriptResult r = play(c.script);
        EXPECT_FALSE(r.passed);
        EXPECT_NE(r.failure.find(c.says), std::string::npos) << r.failure;
        EXPECT_EQ(fed, 0);
    }
    // A press pushed back to the screen's edge or sent to the lamp directly would light it; being
    // off the screen must stop the tap altogether.
    EXPECT_FALSE(find("Far").find("Lit")->activeSelf());
}

TEST_F(ScriptTap, AFingerTapsTheNamedObjectWhereTheCameraShowsIt) {
    level(lamp("Left", {-2, 1.5f}) + "," + lamp("Right", {2.5f, 1.5f}));
    // The first number is the finger, the name comes after it. A finger needs no move to the place
    // beforehand, hence one frame fewer than the mouse's tap.
    app::ScriptResult r = play("touch tap 2 Right\nexpect active Right/Lit\nexpect not active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    EXPECT_EQ(r.frames, 2) << "press and release, a frame each";
    // The same tap in two halves: finger 4 stays down for five frames, and the object is named
    // again for the release.
    r = play("touch down 4 Left\nwait 5\ntouch up 4 Left\nexpect active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // A missing object, no object, a finger that is not a number, and a press without a goal: all
    // must fail before a finger touches the screen.
    for (const char* bad :
         {"touch tap 2 Nowhere\n", "touch tap 2\n", "touch tap two Left\n", "touch down 2 Nowhere\n"}) {
        r = play(bad);
        EXPECT_FALSE(r.passed) << bad;
        EXPECT_EQ(fed, 0) << bad;
    }
}

TEST_F(ScriptTap, ThePadsPointerIsSteeredOntoTheObjectAndTheStickLetGo) {
    level(lamp("Left", {-2, 1.5f}) + "," + lamp("Right", {2.5f, 1.5f}));
    // Run before the pad is plugged in: steering must give up with a reason instead of waiting for
    // a pointer that never appears.
    app::ScriptResult r = play("pad point Right\n");
    EXPECT_FALSE(r.passed) << "no pad, no pointer";
    EXPECT_NE(r.failure.find("does not show"), std::string::npos) << r.failure;

    plugPad();
    // plugPad() gives the world its pad, and this flag lets the callbacks in play() through to it.
    // With only one of them the script's stick would move nothing.
    plugged = true;
    r = play("pad point Right\npad press x\nexpect active Right/Lit\nexpect not active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // The script must centre the stick itself when it arrives, or the pointer would drift on
    // during the frames played below.
    EXPECT_EQ(lastStick, glm::vec2(0));
    glm::vec2 rests = PlayerCursor::position;
    frames(10);
    EXPECT_EQ(glm::vec2(PlayerCursor::position), rests) << "the pointer stays where it arrived";
    // Measured in pixels on the screen, with an allowance that grows with its height: on one 720
    // high it would be 7.92 pixels.
    EXPECT_LT(glm::length(rests - screenOf({2.5f, 1.5f})), 0.011f * float(height));

    // This time the pointer starts from Right, where the last script left it, so it is steered the
    // other way across the screen.
    r = play("pad point Left\npad press x\nexpect active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
}

TEST_F(ScriptTap, TextHoldsWhileTheShownLabelReadsTheWords) {
    level(R"({"name": "Bowl", "components": {"RectTransform": {}, "Text": {"text": "2/5"}}},
             {"name": "Hidden", "active": false, "components": {"RectTransform": {}, "Text": {"text": "2/5"}}},
             {"name": "Plain"})");
    EXPECT_TRUE(play("expect text Bowl 2/5\n").passed);
    get<Text>("Bowl").setText("Two of five");
    // All words after the object's name belong to the text, spaces included.
    EXPECT_TRUE(play("expect text Bowl Two of five\n").passed);
    // The label's former text, an inactive label, an object without a Text, a missing object, and
    // no words to compare. Hidden carries the very text asked for, so only its being inactive can
    // fail it.
    for (const char* fails : {"expect text Bowl 2/5\n", "expect text Hidden 2/5\n", "expect text Plain 2/5\n",
                              "expect text Nowhere 2/5\n", "expect text Bowl\n"})
        EXPECT_FALSE(play(fails).passed) << fails;
}

TEST_F(ScriptTap, FocusHoldsForTheSelectedObjectOnly) {
    level(lamp("Left", {-2, 1.5f}) + "," + lamp("Right", {2.5f, 1.5f}));
    // Selected directly, without a tap, so that only the condition itself is tested.
    world->module<PointerEvents>().setSelected(world->findObject("Left"));
    // A missing object simply does not have the focus: the negated condition holds and is no
    // error.
    app::ScriptResult r = play("expect focus Left\nexpect not focus Right\nexpect not focus Nowhere\n");
    EXPECT_TRUE(r.passed) << r.failure;
    // Left is still selected here, yet the condition needs a name to compare with.
    EXPECT_FALSE(play("expect focus\n").passed);
}

} // namespace
} // namespace touch_test
