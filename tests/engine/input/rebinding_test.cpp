// A player's own keys and buttons: what a rebinding changes and keeps, listening for the press that makes
// one, and the store that brings them back at the next start.
#include "input_fixture.h"

#include "engine/host/host.h"
#include "engine/host/preference_store.h"

using namespace input_test;

namespace {

constexpr const char* bindings = R"({
    "Jump": {"keys": ["Space", "Up"], "buttons": ["a"]},
    "Move": {"keys": ["D"], "negativeKeys": ["A"]},
    "Back": {"keys": ["Escape"], "buttons": ["b"]}
})";

class RebindingTest : public InputFixture {
protected:
    RebindingTest() { bind(bindings); }

    /// Whether a tap of the key presses the action.
    bool tapPresses(SDL_Scancode code, const char* action) {
        key(code, true);
        frame();
        bool pressed = in->down(action);
        key(code, false);
        frame();
        return pressed;
    }

    void padPress(SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = uint8_t(button);
        send(e);
    }
};

TEST_F(RebindingTest, ARebindingReplacesOnlyTheFirstBindingOfItsSide) {
    EXPECT_EQ(in->boundName("Jump", false, false), "Space");
    EXPECT_EQ(in->boundName("Jump", false, true), "a");
    EXPECT_EQ(in->boundName("Move", true, true), "");

    ASSERT_TRUE(in->rebind({"Jump", false, false, "J"}));
    EXPECT_EQ(in->boundName("Jump", false, false), "J");
    EXPECT_TRUE(tapPresses(SDL_SCANCODE_J, "Jump"));
    EXPECT_FALSE(tapPresses(SDL_SCANCODE_SPACE, "Jump"));
    EXPECT_TRUE(tapPresses(SDL_SCANCODE_UP, "Jump")) << "the second key stays";

    // A side with nothing bound gets its first binding.
    ASSERT_TRUE(in->rebind({"Move", true, true, "dpleft"}));
    EXPECT_EQ(in->boundName("Move", true, true), "dpleft");

    EXPECT_FALSE(in->rebind({"Fly", false, false, "F"}));
    EXPECT_FALSE(in->rebind({"Jump", false, false, "NoSuchKey"}));
    EXPECT_EQ(warnings.size(), 2u);

    in->resetRebindings();
    EXPECT_EQ(in->boundName("Jump", false, false), "Space");
    EXPECT_EQ(in->boundName("Move", true, true), "");
    EXPECT_TRUE(tapPresses(SDL_SCANCODE_SPACE, "Jump"));
}

TEST_F(RebindingTest, TheHeardPressReachesNoActionAndIsGivenOnce) {
    in->listenForPress(false);
    key(SDL_SCANCODE_K, true);
    key(SDL_SCANCODE_SPACE, true);
    frame();
    EXPECT_EQ(in->heardPress(), "K");
    EXPECT_EQ(in->heardPress(), std::nullopt);
    EXPECT_FALSE(in->listening());
    // Only the first press is taken; the next one acts as usual.
    EXPECT_TRUE(in->down("Jump"));

    struct Case {
        bool gamepad;
        SDL_Scancode key; ///< or a gamepad press when unknown
        const char* heard;
    } cases[] = {
        {false, SDL_SCANCODE_ESCAPE, ""},  // cancels, and is no "Back"
        {false, SDL_SCANCODE_UNKNOWN, ""}, // a gamepad while listening for a key
        {true, SDL_SCANCODE_UNKNOWN, "b"}, // and its "Back" button is taken as a binding
        {true, SDL_SCANCODE_RETURN, ""},   // a key while listening for a gamepad
    };
    for (const Case& c : cases) {
        in->listenForPress(c.gamepad);
        if (c.key == SDL_SCANCODE_UNKNOWN)
            padPress(SDL_CONTROLLER_BUTTON_B);
        else
            key(c.key, true);
        frame();
        EXPECT_EQ(in->heardPress(), c.heard);
        EXPECT_FALSE(in->down("Back"));
        if (c.key != SDL_SCANCODE_UNKNOWN) key(c.key, false);
        frame();
    }

    in->listenForPress(false);
    in->stopListening();
    EXPECT_TRUE(tapPresses(SDL_SCANCODE_ESCAPE, "Back"));
    EXPECT_EQ(in->heardPress(), std::nullopt);
}

TEST_F(RebindingTest, KeptRebindingsComeBackInTheNextStart) {
    ASSERT_TRUE(in->rebind({"Move", true, false, "Left"}));
    ASSERT_TRUE(in->rebind({"Jump", false, true, "x"}));
    in->keepRebindings();

    // The next start: a fresh store read from the same file, and the bindings of content again.
    PreferenceStore reread(world.host().dataFolder());
    world.host().preferences() = reread;
    bind(bindings);
    EXPECT_EQ(in->boundName("Move", true, false), "A");
    in->restoreRebindings();
    EXPECT_EQ(in->boundName("Move", true, false), "Left");
    EXPECT_EQ(in->boundName("Jump", false, true), "x");

    // Going back to the defaults leaves nothing stored.
    in->resetRebindings();
    in->keepRebindings();
    EXPECT_FALSE(PreferenceStore(world.host().dataFolder()).hasKey("input.rebindings"));
}

} // namespace
