#pragma once
// Numbers the sorting order of every renderer below its object in hierarchy order (depth first, a parent
// before its children), each frame. A child that carries its own sorter is left, with its subtree, to it.

#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace zubo {

class SpriteSorter : public engine::Component {
public:
    int layerIndexStart = 0;
    bool sort = true;
    /// The next order to hand out, shared by all sorters.
    static engine::Global<int> LayerIndex;

    void Sort();
    void Sort(engine::Object& parent);

    void frame() override { Sort(); }
};

} // namespace zubo
