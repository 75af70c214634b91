/*
 * Works out which canvas governs an object and whether it shows, and tells the world's Ui, if
 * there is one, when a canvas is enabled or disabled. A nested canvas finds its root by climbing
 * from parent to parent and takes the event camera from there, while showing() needs each canvas
 * on the way up to be on. The CanvasGroup queries share one upward walk and fold the groups they
 * meet into a single answer.
 */
#include "engine/ui/canvas.h"

#include "engine/base/mathf.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_internal.h"

#include <cmath>

namespace engine {

ENGINE_TYPE(Canvas, engine::Component) {
    type.field("mode", &Canvas::mode);
    type.field("worldCamera", &Canvas::worldCamera);
    type.field("planeDistance", &Canvas::planeDistance);
    type.field("sortingOrder", &Canvas::sortingOrder);
    type.field("referenceResolution", &Canvas::referenceResolution);
    type.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    type.field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    type.property("visible", &Canvas::visible, &Canvas::setVisible);
    type.operation("setVisible", &Canvas::setVisible);
}

ENGINE_TYPE(CanvasGroup, engine::Component) {
    type.field("alpha", &CanvasGroup::alpha);
    type.field("interactable", &CanvasGroup::interactable);
    type.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float canvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight) {
    // A size of zero or less would break the division or the logarithm, so it gives the neutral
    // factor 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // A 3840x1080 screen against 1920x1080 gives logs 1 and 0; at weight 0.5 they mix to 0.5, a
    // factor of about 1.41.
    float widthLog = std::log2(screen.x / reference.x), heightLog = std::log2(screen.y / reference.y);
    return std::exp2(mathf::lerp(widthLog, heightLog, matchWidthOrHeight));
}

RectTransform& Canvas::rect() const {
    if (auto* r = component<RectTransform>()) return *r;
    throw MissingReference(describe() + " has no RectTransform");
}

Canvas* Canvas::of(const Object& o) {
    return o.componentInParent<Canvas>();
}

bool Canvas::isRoot() const {
    return !(object().parent() && of(*object().parent()));
}

bool Canvas::showing() const {
    // The step up runs only after isRoot() returned false, so the parent and a canvas at or above
    // it exist.
    for (const Canvas* c = this;; c = of(*c->object().parent())) {
        if (!c->alive() || !c->activeAndEnabled() || !c->visible()) return false;
        if (c->isRoot()) return true;
    }
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (!root->isRoot())
        root = of(*root->object().parent());
    return *root;
}

Camera* Canvas::eventCamera() const {
    // A nested canvas shows through its root's camera, whatever its own mode says.
    const Canvas* root = this;
    while (!root->isRoot())
        root = of(*root->object().parent());
    if (root->mode != CanvasMode::Camera) return nullptr;
    Camera* c = root->worldCamera.get();
    return c && c->activeAndEnabled() ? c : nullptr;
}

void Canvas::wake() {
    // Adds the RectTransform without which rect() throws; a component that is already there is
    // kept.
    if (!component<RectTransform>()) object().add<RectTransform>();
    if (!component<CanvasRaycaster>()) object().add<CanvasRaycaster>();
}

void Canvas::enable() {
    // Cleared before the Ui is told, as the flag covers only the time since the latest enable.
    sized_ = false;
    if (Ui* ui = uiOf(world())) {
        ui->impl().addCanvas(*this);
        ui->impl().updateCanvas(*this);
    }
}

void Canvas::disable() {
    if (Ui* ui = uiOf(world())) ui->impl().removeCanvas(*this);
}

namespace {

/// Walks the enabled groups from an object up, stopping after one that ignores its parents.
template <class F> void forGroups(const Object& o, F visit) {
    for (const Object* at = &o; at; at = at->parent())
        for (CanvasGroup* g : at->components<CanvasGroup>()) {
            // A disabled group is skipped before its ignoreParentGroups is read, so it neither
            // counts nor ends the walk.
            if (!g->enabled()) continue;
            if (!visit(*g) || g->ignoreParentGroups) return;
        }
}

} // namespace

float CanvasGroup::alphaOf(const Object& o) {
    float alpha = 1;
    forGroups(o, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; an alpha of 1.5 counts as 1.
        alpha *= mathf::clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::interactableAt(const Object& o) {
    bool result = true;
    // The assigned value is also what the walk receives, so the first group set to false ends it
    // and no group further up can turn the result back to true. Without enabled groups it stays
    // true.
    forGroups(o, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::blocksRaycastsAt(const Object& o) {
    bool result = true;
    forGroups(o, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

} // namespace engine
