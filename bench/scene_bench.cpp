// What the scene layer costs: per-frame hooks and building a large scene from content.

#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// A component with an empty frame hook: the cost measured is the layer's, not the game's.
class Idle : public engine::Component {
public:
    int frames = 0;
    void frame() override { ++frames; }
};

ENGINE_TYPE(Idle, engine::Component) {
    type.field("frames", &Idle::frames);
}

void frameHooks(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i)
        world.create(fmt::format("o{}", i)).add<Idle>();
    world.frame(1.0 / 60);
    for (auto _ : state)
        world.frame(1.0 / 60);
    state.SetLabel("objects with an empty frame hook");
}
BENCHMARK(frameHooks)->Arg(10000)->Unit(benchmark::kMillisecond);

std::string sceneText(int objects) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < objects; ++i)
        text += fmt::format(
            R"({}{{"name": "o{}", "position": [{}, 1], "components": {{"Idle": {{"frames": 1}}}}}})",
            i ? "," : "", i, i);
    return text + "]}";
}

void buildScene(benchmark::State& state) {
    std::string text = sceneText(int(state.range(0)));
    for (auto _ : state) {
        engine::World world;
        world.loadSceneFromText("big", text);
        benchmark::DoNotOptimize(world.objectCount());
    }
    state.SetLabel("objects created from one scene file");
}
BENCHMARK(buildScene)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
