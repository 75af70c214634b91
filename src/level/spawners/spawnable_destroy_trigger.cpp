/*
 * Despawns spawned objects that enter the volume, once the collider passes the layer mask and then
 * the tag list, where an empty list accepts any tag.
 */
#include "level/spawners/spawnable_destroy_trigger.h"

#include "engine/physics/body.h"
#include "level/spawners/spawnable.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(SpawnableDestroyTrigger, engine::Component) {
    type.field("approveLayers", &SpawnableDestroyTrigger::approveLayers);
    type.field("approveTags", &SpawnableDestroyTrigger::approveTags);
}

bool SpawnableDestroyTrigger::approved(const engine::Collider& other) const {
    // Wraps the layer into 0..31 to keep the shift defined: 33 becomes 1, and -1 becomes 31.
    int layer = ((other.object().layer() % 32) + 32) % 32;
    if (!((approveLayers >> layer) & 1u)) return false;
    if (approveTags.empty()) return true;
    return std::any_of(approveTags.begin(), approveTags.end(),
                       [&](const std::string& tag) { return other.object().compareTag(tag); });
}

void SpawnableDestroyTrigger::triggerEnter(engine::Collider& other) {
    if (!activeAndEnabled() || !approved(other)) return;
    engine::Body* body = other.body();
    if (!body) return;
    // Looked up on the body, since the collider may sit on another object.
    if (Spawnable* spawned = body->component<Spawnable>()) spawned->Destroy();
}

} // namespace zubo
