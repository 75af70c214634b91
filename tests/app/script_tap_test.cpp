// The script's tap on a world object: the mouse goes where the game camera shows the object, and the press
// reaches it through the real input, raycaster and pointer events.

#include "app/script.h"
#include "level/touch/touch_fixture.h"

namespace touch_test {
namespace {

/// Plays the fixture's world: each script frame is a fixture frame, and events go to its input.
class FixtureTarget : public app::ScriptTarget {
public:
    FixtureTarget(World& world, glm::ivec2 screen, std::function<void()> frame)
        : world_(world), screen_(screen), frame_(std::move(frame)) {}

    int fed = 0;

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
    void padButton(const std::string&, bool) override {}
    void padAxis(const std::string&, float) override {}

private:
    World& world_;
    glm::ivec2 screen_;
    std::function<void()> frame_;
};

/// A tappable box that shows its "Lit" child when tapped.
std::string lamp(const char* name, glm::vec2 at) {
    return fmt::format(R"({{"name": "{}", "layer": "TouchColliders", "position": [{}, {}], "components": {{
        "BoxCollider": {{"isTrigger": true, "size": [0.8, 0.8]}},
        "ClickPlatform": {{"onTap": [{{"target": "Lit", "call": "Object.setActive", "arg": true}}]}}}},
        "children": [{{"name": "Lit", "active": false}}]}})",
                       name, at.x, at.y);
}

class ScriptTap : public TouchObjectsTest {
protected:
    app::ScriptResult play(const std::string& script) {
        FixtureTarget target(*world, {width, height}, [this] { frame(); });
        app::ScriptConditions conditions;
        conditions.addEngineConditions();
        app::ScriptResult result = app::playScript(script, target, conditions);
        fed = target.fed;
        return result;
    }
    int fed = 0;
};

TEST_F(ScriptTap, PressesTheNamedObjectWhereTheCameraShowsIt) {
    level(lamp("Left", {-2, 1.5f}) + "," + lamp("Right", {2.5f, 1.5f}));
    app::ScriptResult r = play("tap Right\nexpect active Right/Lit\nexpect not active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
    EXPECT_EQ(r.frames, 3) << "move, press and release, a frame each";
    r = play("tap Left\nexpect active Left/Lit\n");
    EXPECT_TRUE(r.passed) << r.failure;
}

TEST_F(ScriptTap, FailsWithoutInputForWhatAPlayerCouldNotTap) {
    level(lamp("Far", {40, 1.5f}) + "," + lamp("Near", {1, 1.5f}) +
          R"(, {"name": "Hidden", "active": false})");
    struct Case {
        const char* script;
        const char* says;
    };
    for (Case c : {Case{"tap Nowhere\n", "no object Nowhere"}, Case{"tap Hidden\n", "Hidden is not active"},
                   Case{"tap Far\n", "Far is off the screen"}, Case{"tap\n", "needs 1 words"}}) {
        SCOPED_TRACE(c.script);
        app::ScriptResult r = play(c.script);
        EXPECT_FALSE(r.passed);
        EXPECT_NE(r.failure.find(c.says), std::string::npos) << r.failure;
        EXPECT_EQ(fed, 0);
    }
    EXPECT_FALSE(find("Far").find("Lit")->activeSelf());
}

TEST_F(ScriptTap, FocusHoldsForTheSelectedObjectOnly) {
    level(lamp("Left", {-2, 1.5f}) + "," + lamp("Right", {2.5f, 1.5f}));
    world->module<PointerEvents>().setSelected(world->findObject("Left"));
    app::ScriptResult r = play("expect focus Left\nexpect not focus Right\nexpect not focus Nowhere\n");
    EXPECT_TRUE(r.passed) << r.failure;
    EXPECT_FALSE(play("expect focus\n").passed);
}

} // namespace
} // namespace touch_test
