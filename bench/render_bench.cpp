// What drawing costs: many pictures from one atlas, sorted, culled and batched, on the software rasteriser.

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

/// Small flat shapes of one size, so their rasters share an atlas page.
std::string shapeSvg(int i) {
    const char* fills[] = {"#e8743b", "#f6d8ae", "#2a9d8f", "#7a5c3e"};
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">)") +
           (i % 2 ? R"(<circle cx="20" cy="20" r="18" fill=")"
                  : R"(<rect x="4" y="8" width="32" height="24" rx="8" fill=")") +
           fills[i % 4] + R"("/></svg>)";
}

void picturesFromOneAtlas(benchmark::State& state) {
    // A real GL context without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Window window;
    if (!window.open({"bench", 1280, 720, false, false})) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    {
        engine::World world;
        engine::installGraphics(world, 1280, 720);
        auto& graphics = world.module<engine::Graphics>();
        engine::Object& cameraObject = world.create("Camera");
        cameraObject.transform().setPosition({0, 0, -10});
        cameraObject.add<engine::Camera>().orthographicSize = 3.6f;

        std::vector<std::shared_ptr<engine::Picture>> pictures;
        for (int i = 0; i < 8; ++i) {
            pictures.push_back(std::make_shared<engine::Picture>());
            pictures.back()->load(shapeSvg(i), "shape" + std::to_string(i) + ".svg");
        }
        const int count = int(state.range(0));
        for (int i = 0; i < count; ++i) {
            engine::Object& o = world.create("Picture");
            o.transform().setPosition({-6.2f + float(i % 50) * 0.25f, -3.4f + float(i / 50) * 0.17f, 0});
            auto& sprite = o.add<engine::SpriteRenderer>();
            sprite.picture = pictures[size_t(i) % pictures.size()].get();
            sprite.sortingOrder = i % 3;
        }
        world.frame(1.0 / 60);
        for (auto _ : state) {
            world.frame(1.0 / 60);
            // Waits for the GPU (here the CPU rasteriser), so the time is the whole frame's.
            glm::ivec4 corner{0, 0, 1, 1};
            graphics.readScreen(corner, [](std::shared_ptr<engine::Texture>) {});
        }
        state.counters["draw_calls"] = graphics.lastFrame().drawCalls;
        state.counters["overdraw"] = graphics.lastFrame().overdraw;
    }
    state.SetLabel("pictures from one atlas at 1280x720");
}
BENCHMARK(picturesFromOneAtlas)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
