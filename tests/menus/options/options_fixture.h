#pragma once
// The game's own options screen, opened through the switcher in a world over the game's content with a
// fake host, so that saves land in its preference store. Any error logged that a test did not expect fails
// it.

#include "game_content.h"

#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "core/screens/screen_control.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/content/localisation.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zubo::testing {

class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() : host(std::make_shared<engine::FakeHost>()), world({gameContent(), host}) {
        previousSink = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Message) messages.emplace_back(text);
        });
        world.addModule(typeid(engine::Localisation),
                        std::make_unique<engine::Localisation>(&world.resources()));
        engine::installInput(world);
        engine::installUi(world);
        engine::installAnimation(world);
        engine::installAudio(world, engine::AudioOutput::Loopback);
    }
    ~OptionsTest() override { engine::log::setSink(previousSink); }
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    CanvasSwitcher& switcher() { return *CanvasSwitcher::instance(); }
    void frame(double seconds = 1.0 / 60) {
        host->advance(seconds);
        world.frame(seconds);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    /// Opens the options screen by one of its ids and lets it settle on its page.
    engine::Object& openOptions(const char* id) {
        switcher().showScreenNow(id, true);
        frames(3);
        ScreenControl* screen = CanvasSwitcher::getActiveScreen("SETTINGS");
        if (!screen) throw std::runtime_error("the options screen did not open");
        return screen->object();
    }
    template <class T> T& on(engine::Object& screen, const char* path) {
        engine::Object* o = screen.find(path);
        if (!o) throw std::runtime_error(std::string("no ") + path);
        T* c = o->component<T>();
        if (!c) throw std::runtime_error(std::string(path) + " lacks the component");
        return *c;
    }
    engine::Object* selected() { return world.module<engine::PointerEvents>().selected(); }
    bool logged(std::string_view text) const {
        for (auto& m : messages)
            if (m == text) return true;
        return false;
    }

    std::shared_ptr<engine::FakeHost> host;
    engine::World world;
    std::vector<std::string> errors, messages;

private:
    engine::log::Sink previousSink;
};

} // namespace zubo::testing
