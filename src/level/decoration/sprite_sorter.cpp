/*
 * `Sort` without arguments resets the shared counter, and the recursive overload hands out its
 * values. Since all sorters use that one counter, a walk has to finish before another sorter
 * starts.
 */
#include "level/decoration/sprite_sorter.h"

#include "engine/render/renderer.h"

namespace zubo {

ENGINE_TYPE(SpriteSorter, engine::Component) {
    type.field("layerIndexStart", &SpriteSorter::layerIndexStart);
    type.field("sort", &SpriteSorter::sort);
    type.operation("Sort", static_cast<void (SpriteSorter::*)()>(&SpriteSorter::Sort));
}

engine::Global<int> SpriteSorter::LayerIndex(0);

void SpriteSorter::Sort() {
    if (!sort) return;
    LayerIndex = layerIndexStart;
    Sort(object());
}

void SpriteSorter::Sort(engine::Object& parent) {
    for (engine::Object* child : parent.children()) {
        auto* renderer = child->component<engine::Renderer>();
        // Skipping takes both a renderer and a sorter; a child with a sorter but no renderer is
        // still walked.
        if (renderer && child->component<SpriteSorter>()) continue;
        // Numbered before the descent, so a parent gets the lower order: from a start of 10, a
        // parent and its two children get 10, 11 and 12.
        if (renderer) renderer->sortingOrder = LayerIndex.get()++;
        Sort(*child);
    }
}

} // namespace zubo
