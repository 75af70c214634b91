// Drawing of the canvases, called by the renderer: camera canvases after their camera's renderers, overlay
// canvases over everything. Canvases go in sorting order (then the order they were enabled), graphics in
// hierarchy order; the renderer joins neighbours that share a texture and a clip into one draw call.

#include "engine/render/graphics.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Where a mask's rectangle lies on the target, in whole pixels from the bottom left.
glm::ivec4 maskPixels(RectMask& mask, Camera* camera) {
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (glm::vec3 corner : mask.rectTransform().worldCorners()) {
        glm::vec2 p = camera ? glm::vec2(camera->worldToScreen(corner)) : glm::vec2(corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::ivec2 a(std::lround(low.x), std::lround(low.y)), b(std::lround(high.x), std::lround(high.y));
    return {a, b - a};
}

glm::ivec4 intersect(glm::ivec4 a, glm::ivec4 b) {
    glm::ivec2 low = glm::max(glm::ivec2(a), glm::ivec2(b));
    glm::ivec2 high = glm::min(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
    return {low, glm::max(high - low, glm::ivec2(0))};
}

void drawCanvas(Graphics& g, Canvas& canvas, Camera* camera) {
    CanvasWalk::each(canvas, [&](Graphic& graphic, const std::vector<RectMask*>& masks) {
        float alpha = CanvasGroup::alphaOf(graphic.object());
        glm::vec4 tint = graphic.tint();
        tint.a *= alpha;
        // A clear graphic only catches the pointer (a swipe surface, a blocker): it costs no pixels.
        if (tint.a <= 0 || graphic.colour.a <= 0) return;
        const UiMesh& mesh = graphic.mesh();
        if (mesh.indices.empty()) return;
        glm::ivec4 clip{0};
        for (size_t i = 0; i < masks.size(); ++i) {
            glm::ivec4 r = maskPixels(*masks[i], camera);
            clip = i == 0 ? r : intersect(clip, r);
        }
        if (!masks.empty() && (clip.z <= 0 || clip.w <= 0)) return;
        g.drawMesh(graphic.transform().localToWorld(), mesh.positions, mesh.colours, mesh.uv, mesh.indices,
                   graphic.mainTexture(), nullptr, masks.empty() ? nullptr : &clip, tint);
    });
}

} // namespace

void Ui::Impl::drawCanvases(Graphics& g, Camera* camera) {
    std::vector<Canvas*> order;
    for (Canvas* c : canvases)
        if (c->showing() && c->rootCanvas().eventCamera() == camera) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : order)
        drawCanvas(g, *c, camera);
}

void Ui::Impl::connectRenderer() {
    Graphics* g = world.findModule<Graphics>();
    if (!g || g->drawOverlays) return;
    // Looked up at each call, so a world that drops its interface simply draws none.
    World* w = &world;
    g->drawOverlays = [w] {
        if (Ui* ui = uiOf(*w)) ui->impl().drawCanvases(w->module<Graphics>(), nullptr);
    };
    g->drawCameraCanvases = [w](Camera& camera) {
        if (Ui* ui = uiOf(*w)) ui->impl().drawCanvases(w->module<Graphics>(), &camera);
    };
}

} // namespace engine
