/*
 * Runs the interface's work at the end of a frame: root canvases are fitted to the screen or their
 * camera, then the layout trees marked dirty since the last pass are rebuilt, then listeners are
 * told. Changes reach the queue through markLayoutDirty, which stores the top of the affected
 * tree, and layoutNow empties it. The rebuilding flags keep a pass from queueing or starting
 * another one.
 */
#include "engine/render/graphics.h"
#include "engine/ui/ui_internal.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool hasLayoutGroup(const Object& o) {
    auto* g = o.component<LayoutGroup>();
    return g && g->enabled();
}

bool controlsLayout(const Object& o) {
    if (hasLayoutGroup(o)) return true;
    auto* f = o.component<ContentSizeFitter>();
    return f && f->enabled();
}

/// The objects of a layout tree, parents before children; inactive ones and their children left out.
void collectLayoutTree(Object& o, std::vector<Object*>& out) {
    if (!o.alive() || !o.activeInHierarchy() || !o.component<RectTransform>()) return;
    out.push_back(&o);
    for (Object* child : o.children())
        collectLayoutTree(*child, out);
}

template <class F> void forGroups(const std::vector<Object*>& objects, bool childrenFirst, F call) {
    auto visit = [&](Object* o) {
        if (auto* g = o->component<LayoutGroup>(); g && g->enabled()) call(*g);
    };
    // The list has parents before children, so walking it backwards meets every child before its
    // parent.
    if (childrenFirst)
        std::for_each(objects.rbegin(), objects.rend(), visit);
    else
        std::for_each(objects.begin(), objects.end(), visit);
}

void fitAll(const std::vector<Object*>& objects, int axis) {
    for (Object* o : objects) {
        // An object settles its own size before its group shares that size out among the children.
        // As parents come first in the list, the size a parent hands down is there when the
        // child's turn comes.
        if (auto* f = o->component<ContentSizeFitter>(); f && f->enabled()) f->fit(axis);
        if (auto* g = o->component<LayoutGroup>(); g && g->enabled())
            axis == 0 ? g->placeHorizontal() : g->placeVertical();
    }
}

void notifySizes(Object& o) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    if (auto* r = o.component<RectTransform>()) r->onSizeChanged.raise();
    for (Object* child : o.children())
        notifySizes(*child);
}

} // namespace

void installUi(World& world) {
    if (!world.findModule<Ui>()) world.addModule(typeid(Ui), std::make_unique<Ui>(world));
}

Ui::Ui(World& world) : impl_(std::make_unique<Impl>(world, *this)) {}

Ui::~Ui() = default;

glm::vec2 Ui::screenSize() const {
    if (auto* g = impl_->world.findModule<Graphics>()) return {float(g->width()), float(g->height())};
    return screenSize_;
}

glm::vec2 Ui::Impl::screenSize() const {
    return ui.screenSize();
}

void Ui::Impl::markLayoutDirty(RectTransform& rect) {
    // Size changes made by the layout pass itself must not queue the same tree again.
    if (rebuilding) return;
    Object* top = controlsLayout(rect.object()) ? &rect.object() : nullptr;
    // Climbs while the parents have enabled groups, since a changed child can resize each of them.
    // For a label in a row in a column on a plain panel, the column is queued; the panel ends the
    // climb.
    for (Object* p = rect.object().parent(); p && p->component<RectTransform>() && hasLayoutGroup(*p);
         p = p->parent())
        top = p;
    if (!top) return;
    auto* topRect = top->component<RectTransform>();
    for (auto& r : dirtyLayout)
        if (r.get() == topRect) return;
    dirtyLayout.emplace_back(topRect);
}

void Ui::layoutNow() {
    if (rebuilding_) return;
    // The queue is emptied before the work starts, so trees marked after this pass wait for the
    // next one. Entries whose rectangle is gone give null and are skipped.
    auto dirty = std::move(impl_->dirtyLayout);
    impl_->dirtyLayout.clear();
    for (auto& r : dirty)
        if (RectTransform* rect = r.get()) layoutNow(*rect);
}

void Ui::layoutNow(RectTransform& root) {
    if (rebuilding_) return;
    std::vector<Object*> tree;
    collectLayoutTree(root.object(), tree);
    rebuilding_ = impl_->rebuilding = true;
    try {
        // Sizes are asked for children first, and handed out parents first; widths before heights, since
        // a wrapped text's height depends on the width it was given.
        forGroups(tree, true, [](LayoutGroup& g) { g.calculateHorizontal(); });
        fitAll(tree, 0);
        forGroups(tree, true, [](LayoutGroup& g) { g.calculateVertical(); });
        fitAll(tree, 1);
    } catch (...) {
        // Without this reset an exception would leave both flags set, and every later layout call
        // or dirty mark would be ignored.
        rebuilding_ = impl_->rebuilding = false;
        throw;
    }
    rebuilding_ = impl_->rebuilding = false;
}

void Ui::Impl::addCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps its first place, which decides the drawing order among equal
    // sorting orders.
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void Ui::Impl::removeCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void Ui::Impl::updateCanvas(Canvas& canvas) {
    if (!canvas.isRoot()) return;
    RectTransform& rect = canvas.rect();
    Camera* camera = canvas.eventCamera();
    glm::vec2 pixels = camera ? camera->pixelSize() : screenSize();
    float scale = canvasScaleFactor(pixels, canvas.referenceResolution, canvas.matchWidthOrHeight);
    canvas.scaleFactor_ = scale;
    // At 1920 x 1080 pixels and a scale of 2, the canvas measures 960 x 540 units.
    glm::vec2 size = pixels / scale;
    if (rect.pivot() != glm::vec2(0.5f)) rect.setPivot(glm::vec2(0.5f));
    if (rect.sizeDelta() != size) rect.setSizeDelta(size);

    // Overlay canvases live in screen pixels; camera canvases fill the camera's view at their plane.
    glm::vec3 position{pixels / 2.0f, 0};
    glm::quat rotation{1, 0, 0, 0};
    float worldScale = scale;
    if (camera) {
        const Transform& eye = camera->transform();
        rotation = eye.rotation();
        position = eye.position() + eye.forward() * canvas.planeDistance;
        float viewHeight = camera->orthographic
                               ? 2 * camera->orthographicSize
                               : 2 * canvas.planeDistance * std::tan(glm::radians(camera->fieldOfView) / 2);
        // The canvas height must span the view height. With a plane distance of 10 and a 90 degree
        // field of view the view is 20 high, so 540 units need a scale of 20 / 540, about 0.037.
        worldScale = viewHeight / size.y;
    }
    Transform& t = canvas.transform();
    if (t.position() != position) t.setPosition(position);
    if (t.rotation() != rotation) t.setRotation(rotation);
    glm::vec3 parentScale =
        canvas.object().parent() ? canvas.object().parent()->transform().lossyScale() : glm::vec3(1);
    // The parent's scale is divided out so that the world scale comes out as wanted: 2 under a
    // parent scaled by 4 needs a local 0.5.
    glm::vec3 local{worldScale / parentScale.x, worldScale / parentScale.y, 1};
    if (t.localScale() != local) t.setLocalScale(local);
}

FontLibrary& Ui::Impl::fonts() {
    if (!fontLibrary) fontLibrary = std::make_unique<FontLibrary>();
    return *fontLibrary;
}

void Ui::afterLateFrame() {
    // Tried every frame, because the renderer may be added after the interface; once connected,
    // the call returns early.
    impl_->connectRenderer();
    // A copy, so that canvases added or removed by a handler do not disturb the loops.
    auto canvases = impl_->canvases;
    for (Canvas* c : canvases)
        if (c->alive()) impl_->updateCanvas(*c);
    layoutNow();
    // A root canvas announces its sizes once, after the layout pass, so that listeners see the
    // final rectangles and not those from before the first layout.
    for (Canvas* c : canvases)
        if (c->alive() && c->isRoot() && !c->sized_) {
            c->sized_ = true;
            notifySizes(c->object());
        }
    onLayoutDone.raise();
}

void Ui::forget(Object& object) {
    std::erase_if(impl_->canvases, [&](Canvas* c) { return &c->object() == &object; });
}

} // namespace engine
