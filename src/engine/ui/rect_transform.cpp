/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position on
 * the Transform. Most setters first take over a move made directly on the Transform, then change
 * their value and call apply(). That writes the position and, through sizeMayHaveChanged(), places
 * the children again when the rectangle differs, so a change travels down the tree. A later change
 * of size also marks the layout and raises onSizeChanged.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_internal.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

void Rect::describe(StructFields<Rect>& f) {
    f("x", &Rect::x)("y", &Rect::y)("width", &Rect::width)("height", &Rect::height);
}

// Geometry is exposed through setters rather than fields, so a write by name also moves the
// Transform and the children.
ENGINE_TYPE(RectTransform, engine::Component) {
    type.property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin);
    type.property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax);
    type.property("pivot", &RectTransform::pivot, &RectTransform::setPivot);
    type.property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
    type.property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
    type.field("onSizeChanged", &RectTransform::onSizeChanged);
}

namespace {

RectTransform* parentRectTransform(const Object& o) {
    return o.parent() ? o.parent()->component<RectTransform>() : nullptr;
}

// A canvas with no other canvas above it. apply() leaves the position of such an object alone.
bool isRootCanvas(const Object& o) {
    return o.component<Canvas>() && !(o.parent() && Canvas::of(*o.parent()));
}

} // namespace

Rect RectTransform::parentRect() const {
    if (RectTransform* parent = parentRectTransform(object())) return parent->rect();
    return {};
}

// Given in local space with the pivot as origin. In a parent 400 wide, anchors 0 and 1 with a size
// delta of -20 give a width of 380, and a pivot of 0.5 puts x at -190. Nothing is cached: each
// call walks up through the parent rectangles.
Rect RectTransform::rect() const {
    Rect parent = parentRect();
    glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space that anchoredPosition is measured from: the pivot's fraction of
// the way between the two anchors.
glm::vec2 RectTransform::anchorReference() const {
    Rect parent = parentRect();
    glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

// If the Transform is no longer where apply() left it, something else moved it, and the anchored
// position is worked out again from there. The reference stored with that write is used, as the
// parent may have changed since. It must run before apply(), which would overwrite the move.
void RectTransform::adoptTransformPosition() const {
    if (!written_) return;
    glm::vec2 local(transform().localPosition());
    if (local != writtenLocal_) {
        anchoredPosition_ = local - writtenReference_;
        writtenLocal_ = local;
    }
}

glm::vec2 RectTransform::anchoredPosition() const {
    adoptTransformPosition();
    return anchoredPosition_;
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    adoptTransformPosition();
    anchorMin_ = v;
    apply();
}

void RectTransform::setAnchorMax(glm::vec2 v) {
    adoptTransformPosition();
    anchorMax_ = v;
    apply();
}

void RectTransform::setPivot(glm::vec2 v) {
    adoptTransformPosition();
    pivot_ = v;
    apply();
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
    // Nothing to take over from the Transform here, since the new value replaces the position
    // entirely.
    anchoredPosition_ = v;
    apply();
}

void RectTransform::setSizeDelta(glm::vec2 v) {
    adoptTransformPosition();
    sizeDelta_ = v;
    apply();
}

// Distance of the lower left corner from the lower left anchor point; offsetMax() is the same for
// the upper right corner.
glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_);
}

void RectTransform::setOffsetMin(glm::vec2 v) {
    // offsetMin() goes through anchoredPosition(), so a direct move of the Transform is already
    // taken in here.
    glm::vec2 change = v - offsetMin();
    sizeDelta_ -= change;
    // Keeps the opposite corner still: moving the lower corner by 10 with a pivot of 0.5 shrinks
    // the size by 10 and shifts the position by 5.
    anchoredPosition_ += change * (glm::vec2(1) - pivot_);
    apply();
}

void RectTransform::setOffsetMax(glm::vec2 v) {
    glm::vec2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    apply();
}

void RectTransform::setSize(int axis, float size) {
    adoptTransformPosition();
    float parentSize = parentRect().size()[axis];
    // The reverse of rect(): a size of 300 in a parent of 400 with anchors 0 and 1 needs a delta
    // of -100.
    sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    apply();
}

void RectTransform::setInsetAndSize(Edge edge, float inset, float size) {
    adoptTransformPosition();
    int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    // With y up, the top edge is at anchor 1 and the right edge too.
    bool farEdge = edge == Edge::Right || edge == Edge::Top;
    float anchor = farEdge ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The position is that of the pivot, so the part of the size between pivot and edge is added
    // to the inset. From the top, an inset of 10 with size 40 and pivot 0.5 gives -10 - 20 = -30;
    // from the left it gives 30.
    anchoredPosition_[axis] = farEdge ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    apply();
}

void RectTransform::apply() {
    if (!alive()) return;
    if (!isRootCanvas(object())) {
        glm::vec2 reference = anchorReference();
        glm::vec3 local = transform().localPosition();
        glm::vec2 wanted = reference + anchoredPosition_;
        // Writes only on a real difference and keeps the z the Transform already has.
        if (glm::vec2(local) != wanted) transform().setLocalPosition({wanted, local.z});
        // Recorded even when nothing was written, so that adoptTransformPosition() compares with
        // the latest wanted position.
        writtenLocal_ = wanted;
        writtenReference_ = reference;
        written_ = true;
    }
    sizeMayHaveChanged();
}

void RectTransform::sizeMayHaveChanged() {
    Rect now = rect();
    // An unchanged rectangle ends the walk down the tree. The corner is compared as well as the
    // size, because a new pivot moves the children's reference without resizing anything.
    if (now.size() == lastSize_ && now.min() == lastMin_) return;
    bool first = lastSize_.x < 0;
    bool resized = now.size() != lastSize_;
    // Stored before the children and listeners run, so a nested call that finds the same rectangle
    // returns at once.
    lastSize_ = now.size();
    lastMin_ = now.min();
    // The children's rectangles hang on this one: place them again before anyone hears of the change.
    for (Object* child : object().children())
        if (auto* r = child->component<RectTransform>()) r->apply();
    // The first measurement and a mere shift of the corner place the children but are not
    // announced as a resize.
    if (first || !resized) return;
    if (Ui* ui = uiOf(world())) ui->impl().markLayoutDirty(*this);
    onSizeChanged.raise();
}

void RectTransform::wake() {
    // A setter may already have applied the rectangle before this point.
    if (!written_) apply();
}

void RectTransform::enable() {
    if (Ui* ui = uiOf(world())) ui->impl().markLayoutDirty(*this);
}

void RectTransform::disable() {
    if (Ui* ui = uiOf(world())) ui->impl().markLayoutDirty(*this);
}

// In order: lower left, upper left, upper right, lower right.
std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.y + r.height, 0}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0}), t.transformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::screenToLocal(glm::vec2 screen, Camera* camera, glm::vec2& local) const {
    // A ray from the screen point: straight along z over an overlay canvas (whose world space is screen
    // pixels), or out of the camera.
    glm::vec3 origin{screen, 0}, direction{0, 0, 1};
    if (camera) {
        origin = camera->screenToWorld({screen, 0});
        // The direction need not have length 1: the distance below is counted in multiples of it.
        direction = camera->screenToWorld({screen, 1}) - origin;
    }
    const Transform& t = transform();
    glm::vec3 normal = t.forward();
    float facing = glm::dot(direction, normal);
    // The ray runs parallel to the rectangle's plane and meets no single point; local is left
    // untouched.
    if (std::abs(facing) < 1e-6f) return false;
    float distance = glm::dot(t.position() - origin, normal) / facing;
    local = glm::vec2(t.inverseTransformPoint(origin + direction * distance));
    return true;
}

bool RectTransform::containsScreenPoint(glm::vec2 screen, Camera* camera) const {
    glm::vec2 local;
    // The order matters: local has a value only once screenToLocal() has succeeded.
    return screenToLocal(screen, camera, local) && rect().contains(local);
}

Rect RectTransform::pixelAdjustedRect() const {
    Rect r = rect();
    Canvas* canvas = Canvas::of(object());
    if (!canvas || canvas->mode != CanvasMode::Overlay) return r;
    // Over an overlay canvas world units are screen pixels.
    const Transform& t = transform();
    glm::vec3 low = t.transformPoint({r.x, r.y, 0}),
              high = t.transformPoint({r.x + r.width, r.y + r.height, 0});
    // Corners are rounded in pixels and brought back to local space, so edges at 10.4 and 50.6
    // land on 10 and 51. Rounding the size instead could leave the edges between pixels.
    glm::vec2 lowLocal(t.inverseTransformPoint({std::round(low.x), std::round(low.y), low.z}));
    glm::vec2 highLocal(t.inverseTransformPoint({std::round(high.x), std::round(high.y), high.z}));
    return {lowLocal.x, lowLocal.y, highLocal.x - lowLocal.x, highLocal.y - lowLocal.y};
}

} // namespace engine
