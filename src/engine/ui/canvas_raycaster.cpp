/*
 * Collects the graphics of a showing canvas that lie under a screen point and appends them to out,
 * topmost first. CanvasWalk hands them over in drawing order with their masks, and a graphic must
 * pass the target, group, rectangle, mask and own-shape tests in turn.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

#include <glm/geometric.hpp>

namespace engine {

ENGINE_TYPE(CanvasRaycaster, engine::Raycaster) {}

void CanvasRaycaster::raycast(glm::vec2 screen, std::vector<RaycastResult>& out) {
    Canvas* canvas = component<Canvas>();
    // A canvas inside a hidden one is hidden too, as it is when drawn.
    if (!canvas || !canvas->showing()) return;
    Camera* camera = canvas->eventCamera();
    std::vector<RaycastResult> hits;
    int depth = 0;
    CanvasWalk::each(*canvas, [&](Graphic& g, const std::vector<RectMask*>& masks) {
        // Counted before the tests, so depth is the place in drawing order: if only the third
        // graphic is hit, its depth is still 3.
        ++depth;
        if (!g.raycastTarget || !CanvasGroup::blocksRaycastsAt(g.object())) return;
        glm::vec2 local;
        RectTransform& rect = g.rectTransform();
        if (!rect.screenToLocal(screen, camera, local) || !rect.rect().contains(local)) return;
        for (RectMask* m : masks)
            if (!m->rectTransform().containsScreenPoint(screen, camera)) return;
        if (!g.raycastHit(local)) return;
        RaycastResult r;
        r.object.reset(&g.object());
        r.camera.reset(camera);
        r.sortingOrder = canvas->sortingOrder;
        r.depth = float(depth);
        r.worldPosition = g.transform().transformPoint({local, 0});
        // Without a camera the distance keeps its default.
        if (camera) r.distance = glm::distance(camera->transform().position(), r.worldPosition);
        r.module = 0;
        hits.push_back(r);
    });
    // Drawn last is on top: the deepest hit first.
    out.insert(out.end(), hits.rbegin(), hits.rend());
}

} // namespace engine
