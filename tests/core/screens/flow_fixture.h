#pragma once
// A world over the small content folder tests/data/flow: a switcher template with plain screens, a message
// box, two scenes, and "Back" on the Escape key. Any error logged that a test did not expect fails it.

#include "core/screens/canvas_switcher.h"
#include "core/screens/screen_control.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "menus/screens/canvas_control.h"
#include "menus/screens/dialog_control.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flow_test {

class FlowTest : public ::testing::Test {
protected:
    FlowTest()
        : host(std::make_shared<engine::FakeHost>()),
          world({std::make_shared<engine::Resources>(ZUBOTALE_SOURCE_DIR "/tests/data/flow"), host}) {
        previousSink = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Message) messages.emplace_back(text);
        });
        engine::installInput(world);
    }
    ~FlowTest() override { engine::log::setSink(previousSink); }
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    zubo::CanvasSwitcher& switcher() { return *zubo::CanvasSwitcher::instance(); }
    void frame(double seconds = 1.0 / 60) {
        host->advance(seconds);
        world.frame(seconds);
    }

    /// Presses and releases Escape within the next frame.
    void pressBack() {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            engine::input().queueEvent(&e);
        }
        frame();
    }

    /// The ids of the stack, top first.
    std::vector<std::string> stack() {
        std::vector<std::string> ids;
        for (auto& s : switcher().activeCanvases)
            ids.push_back(s ? s->screenID : "(gone)");
        return ids;
    }
    static zubo::ScreenControl* open(const char* id) { return zubo::CanvasSwitcher::getActiveScreen(id); }
    static bool shown(const char* id) { return open(id) && open(id)->canvas->visible(); }

    std::shared_ptr<engine::FakeHost> host;
    engine::World world;
    std::vector<std::string> errors, messages;

private:
    engine::log::Sink previousSink;
};

} // namespace flow_test
