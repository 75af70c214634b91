#pragma once
// The graphics of one canvas in drawing order: depth first in hierarchy order, later ones on top. Nested
// canvases are left to themselves; inactive objects and disabled graphics are skipped. Each graphic comes
// with the masks that clip it, those above a nested canvas included.

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace engine {

struct CanvasWalk {
    /// Calls `visit(Graphic&, const std::vector<RectMask*>& masks)` for each graphic.
    template <class F> static void each(Canvas& canvas, F&& visit) {
        std::vector<RectMask*> masks;
        if (!canvas.isRoot()) enclosingMasks(canvas, masks);
        walk(canvas.object(), canvas, masks, visit);
    }

private:
    /// The enabled masks between a nested canvas and its root canvas, which clip it as they clip any other
    /// child.
    static void enclosingMasks(Canvas& canvas, std::vector<RectMask*>& masks) {
        Object& root = canvas.rootCanvas().object();
        for (Object* at = canvas.object().parent(); at; at = at->parent()) {
            if (auto* mask = at->component<RectMask>(); mask && mask->enabled()) masks.push_back(mask);
            if (at == &root) return;
        }
    }

    template <class F> static void walk(Object& o, Canvas& canvas, std::vector<RectMask*>& masks, F& visit) {
        if (!o.alive() || !o.activeInHierarchy()) return;
        if (&o != &canvas.object())
            if (auto* nested = o.component<Canvas>(); nested && nested->enabled()) return;
        auto* mask = o.component<RectMask>();
        bool masking = mask && mask->enabled();
        if (masking) masks.push_back(mask);
        for (Graphic* g : o.components<Graphic>())
            if (g->enabled()) visit(*g, masks);
        for (Object* child : o.children())
            walk(*child, canvas, masks, visit);
        if (masking) masks.pop_back();
    }
};

} // namespace engine
