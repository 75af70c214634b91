/*
 * Walks the hierarchy depth first and marks each mesh it meets as changed; an object without a
 * mesh is passed over, but its children are still visited.
 */
#include "level/decoration/recalculate_bounds_children.h"

#include "engine/render/renderer.h"

namespace zubo {

ENGINE_TYPE(RecalculateBoundsChildren, engine::Component) {}

void RecalculateBoundsChildren::RecalculateBounds(engine::Object& root) {
    if (auto* filter = root.component<engine::MeshFilter>())
        if (filter->sharedMesh) filter->sharedMesh->markChanged();
    for (engine::Object* child : root.children())
        RecalculateBounds(*child);
}

} // namespace zubo
