/*
 * Works out how much room an element asks for and gives layout groups their shared tools. A size
 * comes from an enabled LayoutElement if it states one, otherwise from the group, text or picture
 * on the same object. Groups store their totals with setTotals() in the calculate passes, and a
 * parent group or a ContentSizeFitter reads them through the size functions, so inner groups must
 * be calculated before outer ones. Changes are not laid out on the spot: they mark the rectangle
 * dirty in the Ui module.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_internal.h"

#include <algorithm>

namespace engine {

void Padding::describe(StructFields<Padding>& f) {
    f("left", &Padding::left)("right", &Padding::right)("top", &Padding::top)("bottom", &Padding::bottom);
}

ENGINE_TYPE(LayoutElement, engine::Component) {
    type.field("minWidth", &LayoutElement::minWidth);
    type.field("minHeight", &LayoutElement::minHeight);
    type.field("preferredWidth", &LayoutElement::preferredWidth);
    type.field("preferredHeight", &LayoutElement::preferredHeight);
    type.field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.field("flexibleHeight", &LayoutElement::flexibleHeight);
    type.field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.operation("markDirty", &LayoutElement::markDirty);
}

ENGINE_TYPE(LayoutGroup, engine::Component) {
    type.field("padding", &LayoutGroup::padding);
    type.field("childAlignment", &LayoutGroup::childAlignment);
    type.operation("markDirty", &LayoutGroup::markDirty);
}

ENGINE_TYPE(ContentSizeFitter, engine::Component) {
    type.field("fitWidth", &ContentSizeFitter::fitWidth);
    type.field("fitHeight", &ContentSizeFitter::fitHeight);
}

namespace {

RectTransform& rectOf(const Component& c) {
    if (auto* r = c.component<RectTransform>()) return *r;
    throw MissingReference(c.describe() + " needs a RectTransform");
}

// A disabled element counts as absent, both for its sizes and for ignoreLayout.
const LayoutElement* activeElement(const Object& o) {
    auto* e = o.component<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

enum class SizeKind { Min, Preferred, Flexible };

// A negative result means the element states nothing for this size; zero is a real request.
float explicitSize(const LayoutElement& e, int axis, SizeKind kind) {
    switch (kind) {
    case SizeKind::Min:
        return axis == 0 ? e.minWidth : e.minHeight;
    case SizeKind::Preferred:
        return axis == 0 ? e.preferredWidth : e.preferredHeight;
    case SizeKind::Flexible:
        return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

/// What the object's own components (group, text, image) ask for, when no layout element says otherwise.
float naturalSize(const RectTransform& r, int axis, SizeKind kind) {
    const Object& o = r.object();
    float size = 0;
    // A group reports the totals of its last calculate pass, so they are only as fresh as that
    // pass.
    if (auto* g = o.component<LayoutGroup>(); g && g->enabled()) {
        if (kind == SizeKind::Min) size = std::max(size, g->totalMin(axis));
        if (kind == SizeKind::Preferred) size = std::max(size, g->totalPreferred(axis));
        if (kind == SizeKind::Flexible) size = std::max(size, g->totalFlexible(axis));
    }
    // Text and pictures have a preferred size only; without a group, their minimum and flexible
    // sizes are 0.
    if (kind != SizeKind::Preferred) return size;
    // Text height is measured for the current width, so the width must be settled before vertical
    // sizes are asked for.
    if (auto* t = o.component<Text>(); t && t->enabled())
        size = std::max(size, axis == 0 ? t->preferredSize().x : t->preferredHeight(r.rect().width));
    if (auto* image = o.component<Image>(); image && image->enabled() && image->picture) {
        Canvas* canvas = Canvas::of(o);
        float unitsPerPicture = canvas ? canvas->referencePixelsPerUnit : 100;
        size = std::max(size, image->picture->size[axis] * unitsPerPicture);
    }
    return size;
}

// Each kind falls back separately: an element that sets only minWidth still gets its preferred
// width from its contents.
float layoutSize(const RectTransform& r, int axis, SizeKind kind) {
    if (const LayoutElement* e = activeElement(r.object()))
        if (float given = explicitSize(*e, axis, kind); given >= 0) return given;
    return naturalSize(r, axis, kind);
}

} // namespace

float minSize(const RectTransform& r, int axis) {
    return layoutSize(r, axis, SizeKind::Min);
}

float preferredSize(const RectTransform& r, int axis) {
    // Never below the minimum: a minimum of 80 with a preferred size of 50 gives 80.
    return std::max(minSize(r, axis), layoutSize(r, axis, SizeKind::Preferred));
}

float flexibleSize(const RectTransform& r, int axis) {
    return layoutSize(r, axis, SizeKind::Flexible);
}

// The size fields are plain data, so writing one from code marks nothing by itself. Without a Ui
// module or a RectTransform this does nothing.
void LayoutElement::markDirty() {
    if (Ui* ui = uiOf(world()))
        if (auto* r = component<RectTransform>()) ui->impl().markLayoutDirty(*r);
}

RectTransform& LayoutGroup::rectTransform() const {
    return rectOf(*this);
}

// Keeps the order of the object's children, which is the order groups place them in. Calculate and
// place passes each call this afresh, so the set of children should not change between them.
std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (Object* child : object().children()) {
        if (!child->alive() || !child->activeInHierarchy()) continue;
        auto* r = child->component<RectTransform>();
        if (!r) continue;
        if (const LayoutElement* e = activeElement(*child); e && e->ignoreLayout) continue;
        out.push_back(r);
    }
    return out;
}

void LayoutGroup::markDirty() {
    if (Ui* ui = uiOf(world()))
        if (auto* r = component<RectTransform>()) ui->impl().markLayoutDirty(*r);
}

// Switching the group on or off changes what naturalSize() reports for this object, so the layout
// is marked in both cases.
void LayoutGroup::enable() {
    markDirty();
}
void LayoutGroup::disable() {
    markDirty();
}

void LayoutGroup::setTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    int index = static_cast<int>(childAlignment);
    // TextAlign runs row by row from the top left: the column gives x, the row gives y (top first).
    int step = axis == 0 ? index % 3 : index / 3;
    return step * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + paddingOnAxis(axis);
    float available = rectTransform().rect().size()[axis];
    // With 300 available, 10 of padding on each side and 180 of content, the surplus is 100, so
    // centred content starts at 10 + 50 = 60. Content too large gives a negative surplus: left or
    // top alignment still starts at the padding, while the others move it back past that.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

// Pins the child to the left or top edge, replacing its own anchors on this axis.
void LayoutGroup::placeChild(RectTransform& child, int axis, float position, float size) {
    child.setInsetAndSize(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::placeChild(RectTransform& child, int axis, float position) {
    // The size is read before the anchors are replaced, so a stretched child keeps the size it has
    // at this moment.
    placeChild(child, axis, position, child.rect().size()[axis]);
}

void ContentSizeFitter::fit(int axis) {
    if (!(axis == 0 ? fitWidth : fitHeight)) return;
    RectTransform& r = rectOf(*this);
    // The preferred size takes in the totals of a group on this same object, so that group has to
    // be calculated first.
    r.setSize(axis, preferredSize(r, axis));
}

void ContentSizeFitter::enable() {
    if (Ui* ui = uiOf(world()))
        if (auto* r = component<RectTransform>()) ui->impl().markLayoutDirty(*r);
}

void ContentSizeFitter::disable() {
    // Turning the fitter off needs the same marking as turning it on.
    enable();
}

} // namespace engine
