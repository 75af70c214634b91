#pragma once
// A world with the game's content (its sounds, clips and templates), physics, animation and the loopback mix,
// so a test hears what the level's sound players play. Scenes come from inline JSON; a test fails on any
// logged error it did not expect.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

#include "game_content.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace content_test {

class ContentFixture : public ::testing::Test {
protected:
    engine::World world{{zubo::testing::gameContent(), nullptr}};
    engine::Audio& audio = engine::installAudio(world, engine::AudioOutput::Loopback);
    std::vector<std::string> errors, warnings;

    ContentFixture() {
        engine::installPhysics(world);
        engine::installAnimation(world);
        previousSink_ = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~ContentFixture() override {
        engine::log::setSink(previousSink_);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void load(const std::string& objects) {
        world.loadSceneFromText("level", R"({"objects": [)" + objects + "]}");
    }
    template <class T> T& find(const char* name) {
        engine::Object* o = world.findObject(name);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        T* c = o->component<T>();
        if (!c) throw std::runtime_error(std::string("no such component on ") + name);
        return *c;
    }
    void frame(double seconds = 1.0 / 60) {
        static_cast<engine::FakeHost&>(world.host()).advance(seconds);
        world.frame(seconds);
    }
    void run(float seconds, double frameLength = 1.0 / 60) {
        for (int i = 0, n = int(std::lround(seconds / frameLength)); i < n; ++i)
            frame(frameLength);
    }
    /// Loudness of the next stretch of the mix.
    float heard(float seconds = 0.1f) {
        std::vector<float> samples = audio.listen(seconds);
        double sum = 0;
        for (float s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
    }

private:
    engine::log::Sink previousSink_;
};

} // namespace content_test
