// What the level's rebuilt-every-frame meshes cost in the game's logic: a water surface of 200 visible
// nodes, ten crackling ropes and a swarm of 500 fireflies, under the level camera, drawing left out.

#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/zbo_renderer.h"
#include "level/ropes/animated_rope.h"
#include "level/swarm/interactive_mesh_swarm_control.h"
#include "level/water/water_animator.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

// Gives a bare run of object literals joined by commas, with no brackets around them; the caller
// wraps it in an "objects" list. 15.92 / 0.08 makes 199 segments, and closing the last one takes
// the 200th node, so size and segment size must change together to keep that count.
std::string levelObjects() {
    // The water spans 15.92 units at a node every 0.08: 200 nodes, all inside the camera's 17.8-unit view.
    std::string objects = R"({"name": "Water", "template": "Level/Water/Water", "position": [0, -2],
        "set": {"WaterAnimator": {"size": [15.92, 3], "segmentSize": [0.08, 0.08]}}},
        {"name": "Fireflies", "template": "Level/Swarm/Fireflies", "position": [0, 1],
         "set": {"InteractiveMeshSwarmControl": {"swarmSize": 500, "react": false}}})";
    // Each rope brings its own leading comma, which works because two objects already stand before
    // it. The heights run from -3.5 for Rope0 to -3.5 + 0.7 * 9 = 2.8 for Rope9. The doubled
    // braces are fmt's escape for a single one in the JSON.
    for (int i = 0; i < 10; ++i)
        objects +=
            fmt::format(R"(, {{"name": "Rope{}", "template": "Level/Ropes/ElectricRope", "position": [0, {}],
            "set": {{"Start": {{"position": [-6, 0]}}, "End": {{"position": [6, 0.5]}}}}}})",
                        i, -3.5f + 0.7f * float(i));
    return objects;
}

/// Zubo as the camera follows him: standing still at the origin, his look left out.
void spawnHero(engine::World& world) {
    engine::Object& hero = world.create("Zubo");
    // The object stays inactive until the trigger, renderer and controller refer to each other; it
    // is switched on as the last step, when no link is still empty.
    hero.setActive(false);
    hero.add<engine::Body>().setGravityScale(0);
    hero.add<engine::PolygonCollider>();
    engine::Object& trigger = world.create("Trigger", hero);
    auto& circle = trigger.add<engine::CircleCollider>();
    circle.isTrigger = true;
    engine::Object& look = world.create("Renderer", hero);
    auto& renderer = look.add<zubo::ZBORenderer>();
    renderer._sharedMaterial = std::make_shared<engine::Material>();
    renderer.setEnabled(false);
    auto& controller = hero.add<zubo::ZBOCharacterController>();
    controller.trigger = &circle;
    controller.zboRenderer = &renderer;
    controller.simulate = false;
    renderer.characterController = &controller;
    hero.setActive(true);
}

void waterRopesAndSwarm(benchmark::State& state) {
    auto resources = std::make_shared<engine::Resources>(std::string(ZUBOTALE_SOURCE_DIR) + "/content");
    engine::World world({resources, nullptr});
    engine::installPhysics(world);
    engine::installAudio(world, engine::AudioOutput::Silent);
    engine::installInput(world);
    spawnHero(world);
    world.instantiate("CameraRig");
    world.loadSceneFromText("meshes", "{\"objects\": [" + levelObjects() + "]}");
    // The names must match those levelObjects hands out, Rope0 to Rope9, since the lookups here
    // and below are dereferenced directly.
    for (int i = 0; i < 10; ++i) {
        // Ropes 12 units across the view.
        engine::Object& rope = *world.findObject(fmt::format("Rope{}", i));
        rope.find("Start")->transform().setLocalPosition({-6, 0, 0});
        rope.find("End")->transform().setLocalPosition({6, 0.5f, 0});
    }
    // These frames run before the timed loop, so what the objects do only in their first frames
    // stays out of the result.
    world.runFrames(3);
    auto& water = *world.findObject("Water")->component<zubo::WaterAnimator>();
    auto& rope = *world.findObject("Rope0")->component<zubo::AnimatedRope>();
    auto& swarm = *world.findObject("Fireflies")->component<zubo::InteractiveMeshSwarmControl>();
    for (auto _ : state)
        world.frame(1.0 / 60);
    // Nodes are one more than segments: 199 visible segments give 200 columns. The counters are
    // read after the loop and so describe its last frame.
    state.counters["water_columns"] = double(water.visibleSegmentsX + 1);
    state.counters["rope_samples"] = double(rope.fullPositions().size());
    // Zero here shows that the particle system was not playing, which would make the timing one
    // without fireflies.
    state.counters["fireflies_in_view"] =
        swarm.pSystem->isPlaying() ? double(swarm.pSystem->particleCount()) : 0.0;
    state.SetLabel("one frame of logic, drawing left out");
}
BENCHMARK(waterRopesAndSwarm)->Unit(benchmark::kMillisecond);

} // namespace
