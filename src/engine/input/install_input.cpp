/*
 * Adds the Input and PointerEvents modules to a world, then loads the action bindings from its
 * resources; when the file is absent or yields no value, both modules stay and the step that
 * restores rebindings is skipped too.
 */
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

namespace engine {
namespace {
constexpr const char* bindingsFile = "input.json";
}

void installInput(World& world) {
    world.addModule(typeid(Input), std::make_unique<Input>(world));
    // After Input: pointer events read the input of the same frame.
    world.addModule(typeid(PointerEvents), std::make_unique<PointerEvents>(world));
    if (!world.hasResources() || !world.resources().exists(bindingsFile)) return;
    auto bindings = world.resources().readValue(bindingsFile);
    if (!bindings) return;
    Input& input = world.module<Input>();
    input.loadBindings(*bindings, bindingsFile);
    input.restoreRebindings();
}

} // namespace engine
