// What a physics step costs with a level's worth of resting triggers and one body moving through them.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>

namespace {

/// Sweeps its body back and forth along the row of triggers, by moves, as a platform or the hero does.
class Sweeper : public engine::Component {
public:
    int steps = 0;
    void step() override {
        float x = 50 * std::sin(0.01f * float(++steps)) + 50;
        component<engine::Body>()->moveTo({x, 0.5f});
    }
};

ENGINE_TYPE(Sweeper, engine::Component) {}

void restingTriggersAndAMovingBody(benchmark::State& state) {
    engine::World world;
    engine::installPhysics(world);
    const int triggers = int(state.range(0));
    for (int i = 0; i < triggers; ++i) {
        auto& o = world.create(fmt::format("Trigger{}", i));
        o.transform().setPosition2D({float(i % 100), float(i / 100) * 2});
        auto& c = o.add<engine::BoxCollider>();
        c.isTrigger = true;
        c.setSize({0.8f, 0.8f});
    }
    auto& mover = world.create("Mover");
    mover.add<engine::Body>().setKind(engine::BodyKind::Kinematic);
    mover.add<engine::CircleCollider>().setRadius(0.5f);
    mover.add<Sweeper>();
    world.frame(engine::Time::fixedStep);
    for (auto _ : state)
        world.frame(engine::Time::fixedStep);
    state.SetLabel("one step a frame");
}
BENCHMARK(restingTriggersAndAMovingBody)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
